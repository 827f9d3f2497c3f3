/*
 * Turns left and middle button presses into a notification code for the screen.
 */
#include "game/widgets/ClickArea.h"

#include "framework/ui/Messages.h"
#include "platform/window.h"

CClickArea::CClickArea(int x, int y, int width, int height) : CBoardWidget(x, y, width, height), nCellIndex(-1) {}

CClickArea::~CClickArea() = default;

LRESULT CClickArea::OnMessage(CApplication*, CScreen*, UINT message, WPARAM, LPARAM, uint16_t* code, uint32_t*) {
  // Right presses report nothing, and consumed is left untouched.
  if ((message == WM_LBUTTONDOWN || message == WM_MBUTTONDOWN) && code) *code = UIN_TAPPED;
  return 0;
}
