// A skin button with an on state (the pressed byte) that each release flips,
// reported as UIN_TOGGLED.
#pragma once

#include "framework/ui/PushButton.h"

class CToggleButton : public CPushButton {
 public:
  static constexpr int kDefaultId = 251;

  // Id 251 until SetId; rectangle (0, 0, 1, 1).
  CToggleButton();
  CToggleButton(int x, int y, int w, int h);
  explicit CToggleButton(const RECT& rect);
  ~CToggleButton() override;

  void SetChecked(BYTE checked);
  BYTE IsChecked() const { return m_pressed; }

  LRESULT OnMessage(CApplication* app, CScreen* screen, UINT message, WPARAM wParam, LPARAM lParam, uint16_t* code,
                    uint32_t* consumed) override;

 protected:
  // On: the pressed picture (the normal one when there is none); the focused
  // picture is not used.
  CRasterImage* CurrentImage() const override;
};
