// A toggle button whose taps count only inside or on a polygon (screen
// coordinates; CScreen::AddWidget does not move it). Taps elsewhere in its
// rectangle are left to the screen.
#pragma once

#include <vector>

#include "framework/ui/ToggleButton.h"

class CPolygonToggleButton : public CToggleButton {
 public:
  CPolygonToggleButton();
  CPolygonToggleButton(int x, int y, int w, int h);
  explicit CPolygonToggleButton(const RECT& rect);
  ~CPolygonToggleButton() override;

  // Copies count points, given closed (the last repeats the first). The
  // buffer is sized by the first call; a later call with more points than
  // that keeps only as many.
  void SetPolygon(const POINT* points, int count);
  int GetPointCount() const { return m_pointCount; }

  LRESULT OnMessage(CApplication* app, CScreen* screen, UINT message, WPARAM wParam, LPARAM lParam, uint16_t* code,
                    uint32_t* consumed) override;

 private:
  std::vector<POINT> m_polygon;
  int m_pointCount;
};
