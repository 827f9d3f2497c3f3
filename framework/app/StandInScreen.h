// The first screen shown until the game's own start-up takes over: a plain
// colour that changes with every tap, with a mark where the stylus went down.
#pragma once

#include "framework/ui/Screen.h"

class CStandInScreen : public CScreen {
 public:
  static constexpr int kId = 1;
  CStandInScreen();
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;
  int GetTapCount() const { return m_taps; }

 private:
  void Paint(CApplication* app);
  int m_taps = 0;
  POINT m_lastTap = {-100, -100};
};
