#include "online/OnlineModeScreen.h"

#include <new>

#include "framework/app/Application.h"
#include "framework/skin/Skin.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/MessageScreen.h"
#include "framework/ui/Messages.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/SkinPicture.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "game/app/CurrentGame.h"
#include "game/app/WayBack.h"
#include "menus/QuestionBox.h"
#include "online/ChampionshipLoginScreen.h"
#include "online/TournamentLoginScreen.h"

namespace {
constexpr UINT ONLINE_LAYERS = 3;

struct SOnlineButton {
  int id;
  const char* normal;
  const char* pressed;  // also the focused picture
};
constexpr SOnlineButton kButtons[] = {
    {ONLINE_BACK, "onlineModeBack", "onlineModeBackPushed"},
    {ONLINE_TOURNAMENT, "onlineTournament", "onlineTournamentPushed"},
    {ONLINE_CHAMPIONSHIP, "onlineChampionship", "onlineChampionshipPushed"},
};

void OpenLogin(CScreen* login) {
  if (CScreen* screen = g_appState.login.Replace(login)) screen->Activate();
}
}  // namespace

COnlineModeScreen::COnlineModeScreen() : CScreen(ONLINE_LAYERS, SCREEN_ONLINE_MODE, 0, 0, 240, 320) {
  CSkin* skin = g_appState.menuSkin.Get();
  const SSkinPicture back = LookUpPicture(skin, "onlineModeBG");
  if (auto* widget = new (std::nothrow) CImageWidget(ONLINE_BACKGROUND, 0, 0, 240, 320, back.image))
    AddWidget(0, widget);
  const SSkinPicture text = LookUpPicture(skin, "onlineModeText");
  if (auto* widget = new (std::nothrow) CImageWidget(ONLINE_TEXT, text.x, text.y, text.w, text.h, text.image))
    AddWidget(1, widget);
  for (const SOnlineButton& b : kButtons) {
    auto* button = new (std::nothrow) CPushButton(b.id);
    if (!button) continue;
    const SSkinPicture at = LookUpPicture(skin, b.normal);
    button->SetRect(at.x, at.y, at.x + at.w, at.y + at.h);
    SetButtonPictures(button, skin, b.normal, b.pressed, b.pressed, nullptr);
    AddWidget(1, button);
  }
}

COnlineModeScreen::~COnlineModeScreen() {
  // A notice still open refers to this screen as the one below it.
  CMessageScreen* box = pBox;
  pBox = nullptr;
  if (box && g_pApplication && g_pApplication->GetCurrentScreen() == box) g_pApplication->SetCurrentScreen(nullptr);
  delete box;
}

int COnlineModeScreen::Draw(CDrawSurface* surface) { return CScreen::Draw(surface); }

void COnlineModeScreen::OpenNotice() {
  const char* const answers[2][2] = {{"championshipContinue", "championshipContinuePushed"},
                                     {"championshipCancel", "championshipCancelPushed"}};
  delete pBox;
  pBox = OpenAnswerBox(BOX_CHAMPIONSHIP, "championshipBG", "championshipBG", answers);
}

void COnlineModeScreen::OnClicked(int id, LPARAM lParam) {
  switch (id) {
    case ONLINE_BACK:
      ReturnToMainMenu();
      break;
    case ONLINE_TOURNAMENT:
      OpenLogin(new (std::nothrow) CTournamentLoginScreen());
      break;
    case ONLINE_CHAMPIONSHIP:
      OpenNotice();
      break;
    case NOTICE_CONTINUE:
    case NOTICE_CANCEL: {
      // Only the answer of the notice this screen opened.
      if (!pBox || !CMessageScreen::AnswerOf(pBox, UIM_NOTIFY, NotifyParam(UIN_CLICKED, id), lParam)) break;
      CMessageScreen* box = pBox;
      pBox = nullptr;
      delete box;
      if (id == NOTICE_CONTINUE)
        OpenLogin(new (std::nothrow) CChampionshipLoginScreen());
      else
        StartNewGame(0);
      break;
    }
    default:
      break;
  }
}

LRESULT COnlineModeScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) {
  if (HandleCommonMessage(this, app, message, wParam, lParam, handled, COMMON_STANDARD)) return 0;
  if (message == UIM_NOTIFY && HIWORD(wParam) == UIN_CLICKED) {
    if (handled) *handled = 1;
    OnClicked(LOWORD(wParam), lParam);
  }
  return 0;
}
