/*
 * Turns focus, stylus and Return messages into a pressed and a focused byte, from which
 * CurrentImage picks the picture that Draw blits. Handled messages go through SetLook, which
 * stores both bytes and redraws at once instead of waiting for a paint message. The click is
 * reported through code on release, not on press.
 */
#include "framework/ui/PushButton.h"

#include "framework/app/Application.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/ui/Messages.h"
#include "framework/ui/StylusInput.h"

CPushButton::CPushButton(int id) : CPushButton(id, RECT{0, 0, 1, 1}) {}

CPushButton::CPushButton(int id, int x, int y, int w, int h) : CPushButton(id, RectFromExtent(x, y, w, h)) {}

CPushButton::CPushButton(int id, const RECT& rect)
    : m_pressedImage(nullptr),
      m_normalImage(nullptr),
      m_disabledImage(nullptr),
      m_focusedImage(nullptr),
      m_colourKey(-1),
      m_pressed(0),
      m_focused(0) {
  SetId(id);
  SetFocusable(1);
  // Forwards to the four-value form, so the draw and hit rectangles start out equal.
  CPushButton::SetRect(&rect);
}

CPushButton::~CPushButton() = default;

void CPushButton::SetRect(int left, int top, int right, int bottom) {
  CWidget::SetRect(left, top, right, bottom);
  // Overwrites any hit rectangle set earlier, so a differing one has to be set after the last
  // SetRect, including the one CScreen::AddWidget makes.
  CWidget::SetHitRect(left, top, right, bottom);
}

void CPushButton::SetRect(const RECT* rect) {
  if (rect) SetRect(rect->left, rect->top, rect->right, rect->bottom);
}

void CPushButton::SetDisabled(BYTE disabled) {
  CWidget::SetDisabled(disabled);
  // Otherwise the button would show as held when enabled again. Nothing is redrawn here.
  if (disabled) m_pressed = 0;
}

void CPushButton::SetNormalImage(CRasterImage* image) { m_normalImage = image; }
void CPushButton::SetPressedImage(CRasterImage* image) { m_pressedImage = image; }
void CPushButton::SetDisabledImage(CRasterImage* image) { m_disabledImage = image; }
void CPushButton::SetFocusedImage(CRasterImage* image) { m_focusedImage = image; }
void CPushButton::SetColourKey(int key) { m_colourKey = key; }

// Disabled outranks pressed, and pressed outranks focused. Only the focused state has a
// substitute, the pressed picture; a null result makes Draw leave the surface as it is.
CRasterImage* CPushButton::CurrentImage() const {
  if (m_disabled) return m_disabledImage;
  if (m_pressed) return m_pressedImage;
  if (m_focused) return m_focusedImage ? m_focusedImage : m_pressedImage;
  return m_normalImage;
}

int CPushButton::Draw(CDrawSurface* surface) {
  if (!m_visible) return 0;
  CRasterImage* image = CurrentImage();
  if (!surface || !image) return 1;
  if (m_colourKey != -1) {
    surface->BlitKeyed(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom, image, 0, 0,
                       static_cast<DWORD>(m_colourKey), 1);
  } else {
    surface->Blit(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom, image, 0, 0, 1);
  }
  return 1;
}

void CPushButton::Redraw(CApplication* app) {
  if (app && app->GetSurface()) Draw(app->GetSurface());
}

void CPushButton::SetLook(CApplication* app, BYTE pressed, BYTE focused) {
  m_pressed = pressed;
  m_focused = focused;
  Redraw(app);
}

LRESULT CPushButton::OnMessage(CApplication* app, CScreen*, UINT message, WPARAM wParam, LPARAM, uint16_t* code,
                               uint32_t* consumed) {
  if (message == UIM_FOCUS_IN || message == UIM_FOCUS_OUT) {
    // Tested ahead of m_disabled, so a disabled button still tracks focus. Either message drops
    // the pressed look, which is how a stylus sliding off releases the button.
    SetLook(app, 0, message == UIM_FOCUS_IN ? 1 : 0);
    *consumed = 1;
  } else if (m_disabled) {
    // A disabled button takes neither stylus nor keys.
  } else if (IsStylusDown(message)) {
    SetLook(app, 1, 0);
    *consumed = 1;
  } else if (IsStylusUp(message)) {
    SetLook(app, 0, 0);
    *code = UIN_CLICKED;
  } else if (IsReturnDown(message, wParam)) {
    SetLook(app, 1, m_focused);
    *consumed = 1;
  } else if (IsReturnUp(message, wParam)) {
    // Return keeps the focused look through press and release, unlike the stylus, which clears it.
    SetLook(app, 0, m_focusable ? m_focused : 0);
    *code = UIN_CLICKED;
  }
  return 0;
}
