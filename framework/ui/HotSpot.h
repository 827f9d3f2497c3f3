// An invisible tap area: reports presses, releases and the stylus moving
// onto and off it, and draws nothing.
#pragma once

#include "framework/ui/Widget.h"

class CHotSpot : public CWidget {
 public:
  CHotSpot(int id, int x, int y, int w, int h);
  CHotSpot(int id, const RECT& rect);
  ~CHotSpot() override;

  // Stylus or Return down: UIN_PRESSED; up: UIN_RELEASED; UIM_FOCUS_IN and
  // UIM_FOCUS_OUT: UIN_FOCUS_IN and UIN_FOCUS_OUT. All of them are consumed.
  LRESULT OnMessage(CApplication* app, CScreen* screen, UINT message, WPARAM wParam, LPARAM lParam, uint16_t* code,
                    uint32_t* consumed) override;
};
