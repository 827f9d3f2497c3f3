/*
 * Shows a background with one back button and leads from there to the game or the menu. The
 * constructor looks both pictures up in the menu skin, so that skin should be loaded first.
 * UIM_SHOWN brings the previous screen, which OnMessage keeps until a click passes it on through
 * GoBack.
 */
#include "game/app/PlaceholderScreen.h"

#include <new>

#include "framework/ui/Delivery.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/Messages.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/SkinPicture.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"

namespace {
constexpr UINT PLACEHOLDER_LAYERS = 3;
}

void ReturnToMainMenu() {
  // NewScreen deletes the old menu before making the next. If none can be made, nothing is
  // activated.
  if (CScreen* menu = g_appState.mainMenu.NewScreen()) menu->Activate();
}

CPlaceholderScreen::CPlaceholderScreen(int id, const char* background, int backId, const char* back,
                                       const char* backPushed)
    : CScreen(PLACEHOLDER_LAYERS, id, 0, 0, 240, 320), nBackId(backId), pCameFrom(nullptr) {
  CSkin* skin = g_appState.menuSkin.Get();
  const SSkinPicture picture = LookUpPicture(skin, background);
  if (auto* widget = new (std::nothrow) CImageWidget(id, 0, 0, 240, 320, picture.image)) AddWidget(0, widget);
  const SSkinPicture at = LookUpPicture(skin, back);
  if (auto* button = new (std::nothrow) CPushButton(backId)) {
    // The button takes its place and size from the picture's entry in the skin.
    button->SetRect(at.x, at.y, at.x + at.w, at.y + at.h);
    SetButtonPictures(button, skin, back, backPushed, backPushed, nullptr);
    AddWidget(1, button);
  }
}

CPlaceholderScreen::~CPlaceholderScreen() = default;

void ReturnToGameOrMenu(CScreen* cameFrom) {
  FlushInput();
  CScreen* game = g_appState.gameScreen.Get();
  // cameFrom may be stale, so it is only compared; the screen activated is the one the slot holds
  // now.
  if (game && cameFrom == game) {
    game->Activate();
    return;
  }
  ReturnToMainMenu();
}

void CPlaceholderScreen::GoBack() { ReturnToGameOrMenu(pCameFrom); }

LRESULT CPlaceholderScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam,
                                      BOOL* handled) {
  if (HandleCommonMessage(this, app, message, wParam, lParam, handled, COMMON_STANDARD)) return 0;
  if (message == UIM_SHOWN) pCameFrom = reinterpret_cast<CScreen*>(lParam);
  if (message == UIM_NOTIFY && HIWORD(wParam) == UIN_CLICKED && LOWORD(wParam) == nBackId) {
    if (handled) *handled = 1;
    GoBack();
  }
  return 0;
}
