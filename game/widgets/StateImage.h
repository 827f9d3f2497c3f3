// A two-state picture (Bomber's Dynamite orientation indicator, widget
// 351). It echoes message 1800 as the notification UIN_STATE_ECHO, which
// the screen acts on, and swallows pen-downs.
#pragma once

#include "game/widgets/BoardWidget.h"

class CRasterImage;

// Delivered to the indicator when its rotate button is clicked.
constexpr UINT UIM_STATE_ECHO = 1800;

class CStateImage : public CBoardWidget {
 public:
  // State 0, no pictures; the screen sets the rectangle.
  CStateImage();
  ~CStateImage() override;

  void SetState(int state) { nState = state; }
  int GetState() const { return nState; }
  // The picture of state 0 or 1 (not owned); other states are ignored.
  void SetStateImage(int state, CRasterImage* image);

  // 0 when hidden; else the current state's picture, when it has one. 1.
  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, CScreen* screen, UINT message, WPARAM wParam, LPARAM lParam, uint16_t* code,
                    uint32_t* consumed) override;

 private:
  int nState;
  CRasterImage* pStateImage0;
  CRasterImage* pStateImage1;
};
