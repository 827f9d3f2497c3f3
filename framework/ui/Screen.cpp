#include "framework/ui/Screen.h"

#include "framework/app/AppTimers.h"
#include "framework/app/Application.h"
#include "framework/app/InputState.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Widget.h"

namespace {
// The default rectangle's right and bottom are 240 and 320.
constexpr RECT kFullScreen = {0, 0, 240, 320};

RECT FromExtent(int x, int y, int w, int h) { return RECT{x, y, x + w - 1, y + h - 1}; }

// False for the -1 rectangles a new CWidget has, so AddWidget leaves unset rectangles alone.
bool NonEmpty(const RECT& r) { return r.left < r.right && r.top < r.bottom; }
}  // namespace

CScreen::CScreen(UINT layers, int id, int x, int y, int w, int h)
    : m_id(id),
      m_rect(FromExtent(x, y, w, h)),
      m_drawEnabled(1),
      m_active(0),
      m_layerCount(layers),
      m_layers(layers) {}

CScreen::CScreen(UINT layers, int x, int y, int w, int h) : CScreen(layers, -1, x, y, w, h) {}

CScreen::CScreen(UINT layers) : CScreen(layers, -1) {}

CScreen::CScreen(UINT layers, int id)
    : m_id(id), m_rect(kFullScreen), m_drawEnabled(1), m_active(0), m_layerCount(layers), m_layers(layers) {}

CScreen::~CScreen() {
  ForgetHoverScreen(this);
  for (auto& layer : m_layers) {
    for (CWidget* w : layer) delete w;
  }
  for (CWidget* w : m_refused) delete w;
}

int CScreen::Draw(CDrawSurface* surface) {
  if (surface) surface->BeginDraw();
  for (UINT i = 0; i < m_layerCount; ++i) DrawLayer(surface, i);
  if (surface) surface->EndDraw();
  // Without this the window would stay marked invalid and WM_PAINT would keep coming.
  if (g_pApplication) ValidateRect(g_pApplication->GetWindow(), nullptr);
  return 1;
}

int CScreen::DrawLayer(CDrawSurface* surface, UINT layer) {
  if (layer >= m_layerCount) return 0;
  for (CWidget* w : m_layers[layer]) {
    if (w->IsVisible()) w->Draw(surface);
  }
  return 1;
}

void CScreen::SetId(int id) { m_id = id; }
void CScreen::SetRect(int left, int top, int right, int bottom) { m_rect = RECT{left, top, right, bottom}; }
void CScreen::SetRect(const RECT* rect) {
  if (rect) m_rect = *rect;
}
void CScreen::SetVisible(uint32_t drawEnabled) { m_drawEnabled = drawEnabled; }

int CScreen::Activate() {
  m_active = 1;
  if (!g_pApplication) return 1;
  CScreen* old = g_pApplication->GetCurrentScreen();
  g_pApplication->SetCurrentScreen(this);
  if (old && old != this) old->StopWidgetTimers();
  if (old) SendToScreen(old, UIM_HIDDEN, 0, 0, nullptr);
  SendToScreen(this, UIM_SHOWN, 0, reinterpret_cast<LPARAM>(old), nullptr);
  SendToScreen(this, WM_PAINT, 0, 0, nullptr);
  return 1;
}

void CScreen::StopWidgetTimers() {
  for (auto& layer : m_layers) {
    for (CWidget* w : layer) StopAllWidgetTimers(g_pApplication, w);
  }
}

int CScreen::AddWidget(UINT layer, CWidget* widget) {
  if (!widget) return 0;
  if (layer >= m_layerCount) {
    m_refused.push_back(widget);
    return 0;
  }
  // The hit rectangle must be moved first. A push button's SetRect writes both rectangles, so with
  // the draw rectangle first, the hit rectangle would be read already moved and shifted twice.
  RECT hit = *widget->GetHitRect();
  if (NonEmpty(hit)) {
    OffsetRect(&hit, m_rect.left, m_rect.top);
    widget->SetHitRect(&hit);
  }
  RECT draw = *widget->GetRect();
  if (NonEmpty(draw)) {
    OffsetRect(&draw, m_rect.left, m_rect.top);
    widget->SetRect(&draw);
  }
  widget->SetLayer(static_cast<int>(layer));
  m_layers[layer].push_back(widget);
  return 1;
}

// With duplicate ids the lowest layer wins, then the earliest added. Refused widgets are not
// searched.
CWidget* CScreen::FindWidget(int id) const {
  for (const auto& layer : m_layers) {
    for (CWidget* w : layer) {
      if (w->GetId() == id) return w;
    }
  }
  return nullptr;
}

CWidget* CScreen::WidgetAt(const POINT* point) const {
  if (!point || !PtInRect(&m_rect, *point)) return nullptr;
  for (UINT i = m_layerCount; i-- > 0;) {
    for (CWidget* w : m_layers[i]) {
      if (!PtInRect(w->GetHitRect(), *point)) continue;
      // The first widget of a layer that contains the point decides for that layer: if it is
      // hidden, disabled or not focusable, the search drops to the layer below.
      if (w->IsVisible() && !w->IsDisabled() && w->IsFocusable()) return w;
      break;
    }
  }
  return nullptr;
}
