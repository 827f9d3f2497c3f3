#include "online/ChampionshipScreen.h"

#include "framework/ui/Messages.h"
#include "framework/ui/Widget.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"

namespace {
constexpr UINT kLayers = 4;
const char* const kLevelTitles[] = {"scoreboardChampBeginner", "scoreboardChampAdvanced", "scoreboardChampExpert"};
}  // namespace

CChampionshipScreen::CChampionshipScreen(const WCHAR* listText, int level)
    : CTopListScreen(kLayers, listText),
      nLevel(level >= 0 && level < 3 ? level : 0),
      abKnown{},
      titleFont(u"CENSCBK.TTF") {
  asLevelText[nLevel] = listText ? listText : u"";
  abKnown[nLevel] = true;
  AddSkinImage(this, 0, TOPLIST_BG, "scoreboardChampBG");
  AddCups(1);
  AddSkinImage(this, 1, CHAMPIONSHIP_LEVEL_TITLE, kLevelTitles[nLevel], kLevelTitles[0]);
  AddSkinButton(this, 1, TOPLIST_BACK, "scoreboardBack", "scoreboardBackPushed", "scoreboardBackPushed", nullptr);
  AddSkinButton(this, 1, CHAMPIONSHIP_LEFT, "scoreboardChampLeft", "scoreboardChampLeftPushed", "scoreboardChampLeft",
                "scoreboardChampLeft");
  AddSkinButton(this, 1, CHAMPIONSHIP_RIGHT, "scoreboardChampRight", "scoreboardChampRightPushed",
                "scoreboardChampRight", "scoreboardChampRight");
  AddLabel(this, 2, CHAMPIONSHIP_STATUS, RECT{28, 266, 230, 278}, u"Century Old Style Std", 12, 600, RGB(74, 0, 0),
           DT_CENTER);
}

CChampionshipScreen::~CChampionshipScreen() = default;

void CChampionshipScreen::ShowLevelList(int level) {
  if (!IsLevelKnown(level)) return;
  // A list that breaks off keeps the club values; they must not be the
  // previous level's.
  list.clubRank = 0;
  list.clubScore = 0;
  ShowList(asLevelText[level].c_str());
  SetSkinImage(this, CHAMPIONSHIP_LEVEL_TITLE, kLevelTitles[level]);
}

void CChampionshipScreen::EnableArrows(BYTE disabled) {
  for (int id : {CHAMPIONSHIP_LEFT, CHAMPIONSHIP_RIGHT})
    if (CWidget* arrow = FindWidget(id)) arrow->SetDisabled(disabled);
}

void CChampionshipScreen::StepLevel(int level) {
  nLevel = level;
  if (IsLevelKnown(level)) {
    ShowLevelList(level);
    RedrawScreen(this);
  }
}

void CChampionshipScreen::GoBack() {
  // After a game over the way back is the main menu.
  ActivateOrMainMenu(pPrevious != g_appState.gameOver.GetScreen() ? pPrevious : nullptr);
}

LRESULT CChampionshipScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam,
                                       BOOL* handled) {
  if (HandleScreenStart(this, app, message, wParam, lParam, handled, &pPrevious)) return 0;
  if (message != UIM_NOTIFY || HIWORD(wParam) != UIN_CLICKED) return 0;
  switch (LOWORD(wParam)) {
    case TOPLIST_BACK:
      if (handled) *handled = 1;
      GoBack();
      break;
    case CHAMPIONSHIP_RIGHT:
      if (handled) *handled = 1;
      StepLevel((nLevel + 1) % 3);
      break;
    case CHAMPIONSHIP_LEFT:
      if (handled) *handled = 1;
      StepLevel(nLevel == 0 ? 2 : nLevel - 1);
      break;
    default:
      break;
  }
  return 0;
}
