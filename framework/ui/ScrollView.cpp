/*
 * Shows the part of an image that starts at the scroll position inside a fixed view rectangle.
 * Scrolling changes only that position, by the full step or not at all, and leaves the redraw to
 * the caller.
 */
#include "framework/ui/ScrollView.h"

#include <algorithm>

#include "framework/gfx/DrawSurface.h"

// SetViewRect and SetScrollPos are needed before the first draw; from -1, ScrollUp refuses every
// step.
CScrollView::CScrollView() : m_colourKey(-1), m_image(nullptr), m_scrollPos{-1, -1}, m_viewRect{-1, -1, -1, -1} {}

CScrollView::~CScrollView() = default;

CRasterImage* CScrollView::SetImage(CRasterImage* image) {
  CRasterImage* previous = m_image;
  m_image = image;
  return previous;
}

int CScrollView::SetColourKey(int key) {
  int previous = m_colourKey;
  m_colourKey = key;
  return previous;
}

void CScrollView::SetViewRect(const RECT* rect) {
  if (rect) m_viewRect = *rect;
}

void CScrollView::SetScrollPos(const POINT* pos) {
  if (pos) m_scrollPos = *pos;
}

bool CScrollView::ScrollUp(int n) {
  if (n < 0) return false;
  LONG y = m_scrollPos.y - n;
  // Refused, not clamped: at row 10, a step of 20 leaves the position at 10.
  if (y < 0) return false;
  m_scrollPos.y = y;
  return true;
}

bool CScrollView::ScrollDown(int n) {
  if (n < 0 || !m_image) return false;
  LONG y = m_scrollPos.y + n;
  // With an image 500 high and a view from 20 to 220, the last allowed row is 300.
  if (y > m_image->GetLogicalHeight() - (m_viewRect.bottom - m_viewRect.top)) return false;
  m_scrollPos.y = y;
  return true;
}

int CScrollView::Draw(CDrawSurface* surface) {
  if (!m_visible) return 0;
  if (!surface || !m_image) return 1;
  // Keeps the target within a smaller image: left 10 and width 100 give a right edge of 109 at
  // most.
  LONG right = std::min(m_viewRect.right, m_viewRect.left + m_image->GetLogicalWidth() - 1);
  LONG bottom = std::min(m_viewRect.bottom, m_viewRect.top + m_image->GetLogicalHeight() - 1);
  if (m_colourKey != -1) {
    surface->BlitKeyed(m_viewRect.left, m_viewRect.top, right, bottom, m_image, m_scrollPos.x, m_scrollPos.y,
                       static_cast<DWORD>(m_colourKey), 1);
  } else {
    surface->Blit(m_viewRect.left, m_viewRect.top, right, bottom, m_image, m_scrollPos.x, m_scrollPos.y, 1);
  }
  return 1;
}
