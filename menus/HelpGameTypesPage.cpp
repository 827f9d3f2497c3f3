/*
 * Shows the rules of one of three game types on top of the paging and scrolling of CHelpPage.
 * nGameType picks the texts, the title picture and the sub-page count, while nSubPage picks the
 * list being shown. The constructor sets the counts and the type before the first rendering, which
 * reads them; SwitchType later repeats the same steps for another type.
 */
#include "menus/HelpGameTypesPage.h"

#include "framework/skin/Skin.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/SkinPicture.h"
#include "game/app/AppState.h"
#include "game/model/GameModel.h"
#include "menus/HelpTexts.h"
#include "platform/strings.h"

namespace {

// Both names must stand in the style table of CHelpPage, as RegisterStyles passes over unknown
// ones.
constexpr const char* kStyles[] = {"HelpText", "HelpTextBold"};
constexpr int kTypeCount = 3;

// The page's own game type: championship and tournament games follow the
// Classic rules.
int TypeInPlay() {
  CGameModel* model = GetGameModel();
  const int type = model ? model->GetGameType() : 0;
  return type >= 0 && type < kTypeCount ? type : 0;
}

const char* TypePicture(int type) {
  switch (type) {
    case 1:
      return "scoreboardGTBomber";
    case 2:
      return "scoreboardGTJumper";
    default:
      return "scoreboardGTClassic";
  }
}

}  // namespace

CHelpGameTypesPage::CHelpGameTypesPage() {
  for (int type = 0; type < kTypeCount; ++type) anSubPageCount[type] = static_cast<int>(RulesRows(type).size());
  AddBackground("helpRulesBG");
  nGameType = TypeInPlay();
  SetButtonDisabled(IDC_HELP_RIGHT, anSubPageCount[nGameType] <= 1);

  CSkin* skin = g_appState.menuSkin.Get();
  // The title of each type takes the place of the Classic one, moved 4 left and 3 up with its size
  // kept.
  const SSkinPicture title = LookUpPicture(skin, "helpGTClassic");
  const RECT titleRect{title.x - 4, title.y - 3, title.x + title.w - 4, title.y + title.h - 3};
  // Added without an image, because ShowGameTypePicture finds the widget by its id and fills it.
  AddWidget(1, new CImageWidget(IDC_HELP_TYPE_PICTURE, titleRect, nullptr));
  ShowGameTypePicture(nGameType);

  const SSkinPicture left = LookUpPicture(skin, "helpGameTypeLeft");
  auto* prev = new CPushButton(IDC_HELP_TYPE_PREV);
  prev->SetRect(left.x, left.y, left.x + left.w, left.y + left.h);
  SetButtonPictures(prev, skin, "helpGameTypeLeft", "helpGameTypeLeftPushed", "helpGameTypeLeft", nullptr);
  AddWidget(2, prev);
  const SSkinPicture right = LookUpPicture(skin, "helpGameTypeRight");
  auto* next = new CPushButton(IDC_HELP_TYPE_NEXT);
  next->SetRect(right.x, right.y, right.x + right.w, right.y + right.h);
  SetButtonPictures(next, skin, "helpGameTypeRight", "helpGameTypeRightPushed", "helpGameTypeRight",
                    "helpGameTypeRight");
  AddWidget(2, next);

  // Called from this constructor's body, so the virtual FillText already reaches the override
  // below.
  ShowFirstRendering();
}

void CHelpGameTypesPage::ShowGameTypePicture(int type) {
  nGameType = type;
  if (auto* picture = static_cast<CImageWidget*>(FindWidget(IDC_HELP_TYPE_PICTURE)))
    picture->SetImage(g_appState.menuSkin ? g_appState.menuSkin->GetImage(TypePicture(type)) : nullptr);
}

void CHelpGameTypesPage::FillText() {
  RegisterStyles(kStyles);
  // The lists are emptied first, or the rows of a type with more sub-pages would remain behind
  // those of a shorter one.
  for (std::vector<CTextRow>& rows : aRows) rows.clear();
  AppendSubPages(RulesRows(nGameType));
}

void CHelpGameTypesPage::SwitchType(CApplication* app, int type) {
  ShowGameTypePicture(type);
  FillText();
  // Set before ResetView, which renders the list that nSubPage names. ResetScrollButtons comes
  // last because it redraws the page with the final button states.
  nSubPage = 0;
  ResetView(app);
  SetButtonDisabled(IDC_HELP_LEFT, true);
  SetButtonDisabled(IDC_HELP_RIGHT, anSubPageCount[nGameType] <= 1);
  ResetScrollButtons(app);
}

bool CHelpGameTypesPage::OnOwnButton(CApplication* app, int id) {
  switch (id) {
    case IDC_HELP_TYPE_NEXT:
      // The types form a ring: next from 2 gives 3 % 3 = 0, and previous from 0 gives 2.
      SwitchType(app, (nGameType + 1) % kTypeCount);
      return true;
    case IDC_HELP_TYPE_PREV:
      SwitchType(app, nGameType == 0 ? kTypeCount - 1 : nGameType - 1);
      return true;
    default:
      return false;
  }
}

int CHelpGameTypesPage::Draw(CDrawSurface* surface) {
  WCHAR mark[16];
  // nSubPage counts from 0, so the first of three sub-pages shows "1/3".
  swprintf(mark, 16, u"%d/%d", nSubPage + 1, anSubPageCount[nGameType]);
  return DrawWithMark(surface, mark);
}

LRESULT CHelpGameTypesPage::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam,
                                      BOOL* handled) {
  HandlePageMessage(app, message, wParam, lParam, handled);
  return 0;
}
