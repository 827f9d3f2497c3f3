/*
 * Uses the inherited pressed byte as a lasting on state instead of a held look. Presses and focus
 * changes therefore hand it back to SetLook unchanged, and a release flips it.
 */
#include "framework/ui/ToggleButton.h"

#include "framework/ui/Messages.h"
#include "framework/ui/StylusInput.h"

CToggleButton::CToggleButton() : CPushButton(kDefaultId) {}
CToggleButton::CToggleButton(int x, int y, int w, int h) : CPushButton(kDefaultId, x, y, w, h) {}
CToggleButton::CToggleButton(const RECT& rect) : CPushButton(kDefaultId, rect) {}
CToggleButton::~CToggleButton() = default;

// Does not redraw. Disabling the button also clears this byte, through CPushButton::SetDisabled.
void CToggleButton::SetChecked(BYTE checked) { m_pressed = checked ? 1 : 0; }

CRasterImage* CToggleButton::CurrentImage() const {
  if (m_disabled) return m_disabledImage;
  if (m_pressed) return m_pressedImage ? m_pressedImage : m_normalImage;
  return m_normalImage;
}

LRESULT CToggleButton::OnMessage(CApplication* app, CScreen*, UINT message, WPARAM wParam, LPARAM, uint16_t* code,
                                 uint32_t* consumed) {
  if (message == UIM_FOCUS_IN || message == UIM_FOCUS_OUT) {
    // Passing 0 here, as CPushButton does, would switch the button off whenever the stylus left
    // it.
    SetLook(app, m_pressed, message == UIM_FOCUS_IN ? 1 : 0);
    *consumed = 1;
  } else if (IsStylusDown(message) || IsReturnDown(message, wParam)) {
    SetLook(app, m_pressed, 0);
    *consumed = 1;
  } else if (IsStylusUp(message)) {
    // Flipped before UIN_TOGGLED is reported, so IsChecked then gives the new state.
    SetLook(app, m_pressed ? 0 : 1, m_focused);
    *code = UIN_TOGGLED;
  } else if (IsReturnUp(message, wParam)) {
    SetLook(app, m_pressed ? 0 : 1, 1);
    *code = UIN_TOGGLED;
  }
  return 0;
}
