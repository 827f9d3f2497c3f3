// The start picture with a progress bar while start-up loads the skins; it
// opens the main menu after 1.5 seconds or at the first tap. In exit mode
// the same picture is shown for 1.5 seconds before the window closes.
#pragma once

#include "framework/ui/Screen.h"

class CSkin;

constexpr int SCREEN_SPLASH = 1001;
constexpr int WIDGET_SPLASH_PICTURE = 1034;
constexpr int WIDGET_SPLASH_LOGO = 1036;
constexpr UINT SPLASH_TIMER = 1;
constexpr UINT SPLASH_PERIOD_MS = 1500;
constexpr UINT SKIN_SPLASH = 204;

class CSplashScreen : public CScreen {
 public:
  explicit CSplashScreen(BYTE exitMode);
  ~CSplashScreen() override;

  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

  void SetProgress(int percent) { nProgress = percent; }
  int GetProgress() const { return nProgress; }
  BYTE IsExitMode() const { return bExitMode; }

 private:
  void DrawProgress(CDrawSurface* surface);
  void Finish(CApplication* app);

  CSkin* pSplashSkin;
  BYTE bExitMode;
  int nProgress;
};
