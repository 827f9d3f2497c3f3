// A push button that clicks when pressed and again every 200 ms while the
// stylus holds it down over the button.
#pragma once

#include "framework/ui/PushButton.h"

class CRepeatButton : public CPushButton {
 public:
  static constexpr UINT kRepeatMs = 200;
  static constexpr UINT kRepeatTimer = 1;

  explicit CRepeatButton(int id);
  CRepeatButton(int id, int x, int y, int w, int h);
  CRepeatButton(int id, const RECT& rect);
  ~CRepeatButton() override;

  // Down: UIN_CLICKED and the repeat timer starts; up: the timer stops. The
  // stylus sliding off (UIM_FOCUS_OUT) also stops it, so the button repeats
  // only while it is pressed.
  LRESULT OnMessage(CApplication* app, CScreen* screen, UINT message, WPARAM wParam, LPARAM lParam, uint16_t* code,
                    uint32_t* consumed) override;
};
