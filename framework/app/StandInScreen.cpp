/*
 * Paints a full-screen background straight into the frame buffer and draws a square mark at the
 * last tap. A pen-down counts the tap, stores its point and repaints at once, without waiting for
 * WM_PAINT.
 */
#include "framework/app/StandInScreen.h"

#include "framework/app/Application.h"
#include "framework/gfx/Display.h"

namespace {
constexpr int kWidth = KOLVA_DISPLAY_WIDTH;
constexpr int kHeight = KOLVA_DISPLAY_HEIGHT;
constexpr int kMarkRadius = 5;
// RGB565 colours: two backgrounds taking turns, and the mark.
constexpr WORD kBackgrounds[] = {0x0410, 0x8010};
constexpr WORD kMark = 0xFFFF;
}  // namespace

CStandInScreen::CStandInScreen() : CScreen(1, kId) {}

void CStandInScreen::Paint(CApplication* app) {
  // The frame buffer is left alone while the window is minimised or the display suspended.
  if (!app || app->IsMinimized() || !app->IsDisplayActive()) return;
  WORD* pixels = static_cast<WORD*>(GetFrameBuffer());
  if (!pixels) return;
  WORD background = kBackgrounds[m_taps % 2];
  for (int i = 0; i < kWidth * kHeight; ++i) pixels[i] = background;
  for (int y = m_lastTap.y - kMarkRadius; y <= m_lastTap.y + kMarkRadius; ++y) {
    for (int x = m_lastTap.x - kMarkRadius; x <= m_lastTap.x + kMarkRadius; ++x) {
      // Clips the 11 by 11 mark to the display. The starting point (-100, -100) reaches only -95,
      // so no mark shows before the first tap.
      if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) pixels[y * kWidth + x] = kMark;
    }
  }
  ReleaseFrameBuffer();
}

LRESULT CStandInScreen::OnMessage(CApplication* app, UINT message, WPARAM, LPARAM lParam, BOOL* handled) {
  switch (message) {
    case WM_PAINT:
    case WM_ERASEBKGND:
      Paint(app);
      // Without this the window would stay invalid and WM_PAINT would keep coming, even when Paint
      // returned early.
      if (app) ValidateRect(app->GetWindow(), nullptr);
      *handled = 1;
      return 0;
    case WM_LBUTTONDOWN:
      ++m_taps;
      m_lastTap = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      Paint(app);
      *handled = 1;
      return 0;
    default:
      return 0;
  }
}
