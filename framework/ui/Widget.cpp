#include "framework/ui/Widget.h"

#include "framework/app/AppTimers.h"
#include "framework/app/Application.h"

CWidget::CWidget()
    : m_id(-1),
      m_rect{-1, -1, -1, -1},
      m_hitRect{-1, -1, -1, -1},
      m_layer(-1),
      m_focusable(0),
      m_visible(1),
      m_disabled(0) {}

CWidget::~CWidget() {
  if (g_pApplication && g_pApplication->GetCapturedWidget() == this) g_pApplication->ReleaseInput();
  StopAllWidgetTimers(g_pApplication, this);
}

void CWidget::SetLayer(int layer) { m_layer = layer; }
void CWidget::SetId(int id) { m_id = id; }
void CWidget::SetRect(int left, int top, int right, int bottom) { m_rect = RECT{left, top, right, bottom}; }
void CWidget::SetRect(const RECT* rect) {
  if (rect) m_rect = *rect;
}
void CWidget::SetHitRect(int left, int top, int right, int bottom) { m_hitRect = RECT{left, top, right, bottom}; }
void CWidget::SetHitRect(const RECT* rect) {
  if (rect) m_hitRect = *rect;
}
void CWidget::SetFocusable(BYTE focusable) { m_focusable = focusable; }
void CWidget::SetVisible(BYTE visible) { m_visible = visible; }
void CWidget::SetDisabled(BYTE disabled) { m_disabled = disabled; }
int CWidget::Draw(CDrawSurface*) { return 1; }
LRESULT CWidget::OnMessage(CApplication*, CScreen*, UINT, WPARAM, LPARAM, uint16_t*, uint32_t*) { return 0; }
