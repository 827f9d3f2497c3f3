#include "framework/ui/PolygonToggleButton.h"

#include <algorithm>

#include "framework/ui/PointInPolygon.h"
#include "framework/ui/StylusInput.h"

CPolygonToggleButton::CPolygonToggleButton() : m_pointCount(0) {}
CPolygonToggleButton::CPolygonToggleButton(int x, int y, int w, int h)
    : CToggleButton(x, y, w, h), m_pointCount(0) {}
CPolygonToggleButton::CPolygonToggleButton(const RECT& rect) : CToggleButton(rect), m_pointCount(0) {}
CPolygonToggleButton::~CPolygonToggleButton() = default;

void CPolygonToggleButton::SetPolygon(const POINT* points, int count) {
  if (!points || count <= 0) {
    m_pointCount = 0;
    return;
  }
  // The first call with points fixes the room: after 5 points, a call with 8 copies only the first
  // 5.
  if (m_polygon.empty()) m_polygon.resize(static_cast<size_t>(count));
  m_pointCount = std::min(count, static_cast<int>(m_polygon.size()));
  std::copy(points, points + m_pointCount, m_polygon.begin());
}

LRESULT CPolygonToggleButton::OnMessage(CApplication* app, CScreen* screen, UINT message, WPARAM wParam,
                                        LPARAM lParam, uint16_t* code, uint32_t* consumed) {
  if (IsStylusDown(message) || IsStylusUp(message)) {
    // An edge hit (2) counts like an inside one (1). Without a polygon the count is 0, so the
    // stylus has no effect.
    if (PointInPolygon(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), m_polygon.data(), m_pointCount) == 0) return 0;
  }
  return CToggleButton::OnMessage(app, screen, message, wParam, lParam, code, consumed);
}
