/*
 * Loads a skin of its own, lays out the picture and an optional logo as widgets, and starts the
 * screen timer. Drawing puts the progress bar over those widgets inside one BeginDraw and EndDraw
 * pair. A timer message or pen-up that the common handler leaves over leads to Finish, which draws
 * the full bar, stops the timer and then either destroys the window or activates the main menu.
 */
#include "game/screens/SplashScreen.h"

#include <new>

#include "framework/app/AppTimers.h"
#include "framework/app/Application.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/skin/Skin.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/ImageWidget.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "game/sound/TitleMusic.h"

namespace {

const char kPicture[] = "splash";
const char kLogo[] = "Tarvix";
const char kFrame[] = "wndSplashProgressFrame";
const char kBar[] = "wndSplashProgress";

HMODULE Instance() { return g_pApplication ? g_pApplication->GetInstance() : nullptr; }

}  // namespace

CSplashScreen::CSplashScreen(BYTE exitMode)
    : CScreen(2, SCREEN_SPLASH, 0, 0, 240, 320),
      pSplashSkin(new (std::nothrow) CSkin()),
      bExitMode(exitMode),
      nProgress(0) {
  if (pSplashSkin) pSplashSkin->LoadFromResource(Instance(), SKIN_SPLASH);
  CRasterImage* picture = pSplashSkin ? pSplashSkin->GetImage(kPicture) : nullptr;
  AddWidget(0, new CImageWidget(WIDGET_SPLASH_PICTURE, 0, 0, 240, 320, picture));
  CSettingsFile* settings = GetSettingsFile();
  // Without a settings object the logo is shown, as it is when the settings file cannot be opened.
  if (pSplashSkin && (!settings || settings->IsLogoShown())) {
    CRasterImage* logo = pSplashSkin->GetImage(kLogo);
    POINT at{0, 0};
    pSplashSkin->GetItemPosition(kLogo, &at);
    // A skin without the logo leaves it out rather than drawing nothing.
    if (logo) AddWidget(1, new CImageWidget(WIDGET_SPLASH_LOGO, at.x, at.y, logo->width, logo->height, logo));
  }
  StartScreenTimer(g_pApplication, this, SPLASH_TIMER, SPLASH_PERIOD_MS);
}

// The timer is not stopped here: an exit-mode splash replacing this one
// has already started its own under the same id.
CSplashScreen::~CSplashScreen() { delete pSplashSkin; }

int CSplashScreen::Draw(CDrawSurface* surface) {
  if (!surface) return 1;
  surface->BeginDraw();
  CScreen::Draw(surface);
  DrawProgress(surface);
  surface->EndDraw();
  return 1;
}

void CSplashScreen::DrawProgress(CDrawSurface* surface) {
  // At 0 percent even the empty frame is left out, so a splash whose progress was never set shows
  // no bar.
  if (nProgress <= 0 || !pSplashSkin) return;
  CRasterImage* frame = pSplashSkin->GetImage(kFrame);
  POINT at{0, 0};
  if (frame) {
    pSplashSkin->GetItemPosition(kFrame, &at);
    surface->DrawImage(at.x, at.y, frame->width - 1, frame->height - 1, frame, 0, 0, 100, -1, 0);
  }
  CRasterImage* bar = pSplashSkin->GetImage(kBar);
  if (!bar) return;
  const int percent = nProgress > 100 ? 100 : nProgress;
  // Integer division rounds down: a bar 50 pixels wide gets 18 at 37 percent and 0 at 1 percent,
  // which the next line skips.
  const LONG width = percent * bar->width / 100;
  if (width <= 0) return;
  DWORD key = CRasterImage::kNoColourKey;
  pSplashSkin->GetItemColourKey(kBar, &key);
  // The point still holds the frame's position here, so it is reset before the bar's own is looked
  // up.
  at = POINT{0, 0};
  pSplashSkin->GetItemPosition(kBar, &at);
  surface->DrawImage(at.x, at.y, width - 1, bar->height - 1, bar, 0, 0, 100,
                     key <= 0x00FFFFFF ? static_cast<LONG>(key) : -1, 0);
}

LRESULT CSplashScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) {
  if (HandleCommonMessage(this, app, message, wParam, lParam, handled, COMMON_REPAINT | COMMON_VOLUME_KEYS))
    return 0;
  if (message == WM_TIMER || message == WM_LBUTTONUP) Finish(app);
  return 0;
}

void CSplashScreen::Finish(CApplication* app) {
  if (!app) app = g_pApplication;
  nProgress = 100;
  if (app) Draw(app->GetSurface());
  StopScreenTimer(app, this, SPLASH_TIMER);
  // Exit mode returns after destroying the window, so the main menu is never created on the way
  // out.
  if (bExitMode) {
    StopMusic(false);
    FlushInput();
    if (app) DestroyWindow(app->GetWindow());
    return;
  }
  CScreen* menu = g_appState.mainMenu.NewScreen();
  if (menu) menu->Activate();
}
