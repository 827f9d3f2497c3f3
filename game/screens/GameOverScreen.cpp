#include "game/screens/GameOverScreen.h"

#include <new>

#include "framework/app/Application.h"
#include "framework/skin/Skin.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/Messages.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/SkinPicture.h"
#include "framework/ui/TextLabel.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "game/kits/GameKit.h"
#include "game/model/GameModel.h"
#include "game/screens/GameScreen.h"

namespace {

constexpr RECT kStatusRect{20, 254, 238, 267};
constexpr COLORREF kStatusColour = RGB(255, 254, 254);
constexpr LONG kStatusFontHeight = 12;
constexpr LONG kStatusFontWeight = 600;
constexpr BYTE kDefaultCharSet = 1;

// Handlers 1, 2, 4, 7 and 8: no volume keys (they minimise here too) and no
// focus messages, so the clicks stay silenced when the game loses focus.
constexpr unsigned kCommonSet =
    COMMON_REPAINT | COMMON_TALK_KEY | COMMON_OTHER_KEY | COMMON_KILL_FOCUS | COMMON_DEACTIVATE;

}  // namespace

CGameOverScreen::CGameOverScreen(BYTE online) : CScreen(4, SCREEN_GAME_OVER, 0, 0, 240, 320), bOnline(online) {
  CSkin* skin = g_appState.menuSkin.Get();
  AddWidget(0, new CImageWidget(WIDGET_GAME_OVER_BG, 0, 0, 240, 320, skin ? skin->GetImage("gameOverBG") : nullptr));
  if (!bOnline) {
    AddImage(skin, 1, WIDGET_GAME_OVER_NEW_GAME, "gameOverNewGame");
    AddButton(skin, WIDGET_GAME_OVER_YES, "gameOverYes", "gameOverYesPushed", nullptr);
    AddButton(skin, WIDGET_GAME_OVER_NO, "gameOverNo", "gameOverNoPushed", nullptr);
    return;
  }
  AddButton(skin, WIDGET_GAME_OVER_RETRY, "gameOverRetry", "gameOverRetryPushed", "gameOverRetryDisabled");
  if (CWidget* retry = FindWidget(WIDGET_GAME_OVER_RETRY)) retry->SetDisabled(1);
  AddButton(skin, WIDGET_GAME_OVER_CANCEL, "gameOverCancel", "gameOverCancelPushed", nullptr);
  AddImage(skin, 3, WIDGET_GAME_OVER_TEXT, "GameOverText");
  CTextLabel* status = new CTextLabel(kStatusRect);
  status->SetId(WIDGET_GAME_OVER_STATUS);
  status->CreateFont(u"Arial", kStatusFontHeight, 0, kStatusFontWeight, 0, 0, 0, 0, 0, kDefaultCharSet, 0, 0, 0, 0);
  status->SetTextColour(kStatusColour);
  status->SetFormat(DT_CENTER);
  status->SetTextRect(kStatusRect);
  status->SetText(u"");
  AddWidget(3, status);
}

CGameOverScreen::~CGameOverScreen() = default;

void CGameOverScreen::AddImage(CSkin* skin, UINT layer, int id, const char* item) {
  const SSkinPicture picture = LookUpPicture(skin, item);
  AddWidget(layer, new CImageWidget(id, picture.x, picture.y, picture.w, picture.h, picture.image));
}

void CGameOverScreen::AddButton(CSkin* skin, int id, const char* item, const char* pushed, const char* disabled) {
  const SSkinPicture picture = LookUpPicture(skin, item);
  CPushButton* button = new CPushButton(id, picture.x, picture.y, picture.w, picture.h);
  SetButtonPictures(button, skin, item, pushed, pushed, disabled);
  AddWidget(2, button);
}

int CGameOverScreen::Draw(CDrawSurface* surface) {
  CScreen::Draw(surface);
  return 1;
}

LRESULT CGameOverScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) {
  if (HandleCommonMessage(this, app, message, wParam, lParam, handled, kCommonSet)) return 0;
  if (message != UIM_NOTIFY || HIWORD(wParam) != UIN_CLICKED) return 0;
  if (handled) *handled = 1;
  switch (LOWORD(wParam)) {
    case WIDGET_GAME_OVER_YES:
      if (!bOnline) PlayAgain();
      break;
    case WIDGET_GAME_OVER_NO:
    case WIDGET_GAME_OVER_CANCEL:
      BackToMenu();
      break;
    default:
      break;
  }
  return 0;
}

void CGameOverScreen::PlayAgain() {
  CGameKit* kit = GetCurrentKit();
  if (!kit) return;
  delete GetGameModel();
  SetGameModel(nullptr);
  CGameModel* model = kit->CreateModel();
  SetGameModel(model);
  if (!model) return;
  CSettingsFile& settings = g_appState.settingsFile;
  const int type = model->GetGameType();
  settings.LoadModeOptions(type);
  settings.LoadCommonOptions();
  settings.LoadScores(type);
  CGameScreen* screen = kit->CreateScreen();
  g_appState.gameScreen.Replace(screen);
  if (!screen) return;
  model->SetGameScreen(screen->GetView());
  screen->BeginGame();
  screen->Activate();
}

void CGameOverScreen::BackToMenu() {
  CScreen* menu = g_appState.mainMenu.NewScreen();
  if (menu) menu->Activate();
}
