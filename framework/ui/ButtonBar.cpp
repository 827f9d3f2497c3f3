#include "framework/ui/ButtonBar.h"

#include <string>

#include "framework/app/Application.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/skin/Skin.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/Messages.h"
#include "framework/ui/PushButton.h"
#include "platform/time.h"

CButtonBar::CButtonBar(int id, int x, int y, int w, int h)
    : m_skin(nullptr), m_backgroundImage(nullptr), m_origin{x, y}, m_colourKey(-1), m_alpha(100) {
  SetId(id);
  SetFocusable(1);
  CWidget::SetRect(x, y, x + w, y + h);
  CWidget::SetHitRect(x, y, x + w, y + h);
}

CButtonBar::~CButtonBar() { ClearButtons(); }

int CButtonBar::SetSkin(CSkin* skin) {
  if (m_skin) ClearButtons();
  m_skin = skin;
  return 1;
}

void CButtonBar::SetBackgroundImage(CRasterImage* image) { m_backgroundImage = image; }
void CButtonBar::SetColourKey(int key) { m_colourKey = key; }

int CButtonBar::AddButton(const char* itemName, UINT keyCode) {
  POINT at{0, 0};
  LONG w = 0, h = 0;
  CRasterImage* normal = nullptr;
  CRasterImage* pressed = nullptr;
  if (m_skin && itemName) {
    m_skin->GetItemPosition(itemName, &at);
    m_skin->GetItemPixels(itemName, &w, &h);
    normal = m_skin->GetImage(itemName);
    pressed = m_skin->GetImage((std::string(itemName) + "Pushed").c_str());
  }
  CPushButton* button = new CPushButton(static_cast<int>(keyCode), m_origin.x + at.x, m_origin.y + at.y, w, h);
  button->SetNormalImage(normal);
  button->SetPressedImage(pressed);
  m_buttons.push_back(Key{button, keyCode});
  return 1;
}

int CButtonBar::ClearButtons() {
  for (Key& k : m_buttons) delete k.button;
  m_buttons.clear();
  return 1;
}

const CButtonBar::Key* CButtonBar::KeyAt(LPARAM lParam) const {
  POINT p{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
  for (const Key& k : m_buttons) {
    if (PtInRect(k.button->GetRect(), p)) return &k;
  }
  return nullptr;
}

int CButtonBar::Draw(CDrawSurface* surface) {
  if (!m_visible) return 0;
  if (!surface) return 1;
  surface->BeginDraw();
  if (m_backgroundImage) {
    const LONG right = m_origin.x + m_backgroundImage->GetLogicalWidth() - 1;
    const LONG bottom = m_origin.y + m_backgroundImage->GetLogicalHeight() - 1;
    if (m_colourKey != -1) {
      surface->BlitKeyedAlpha(m_origin.x, m_origin.y, right, bottom, m_backgroundImage, 0, 0,
                              static_cast<DWORD>(m_colourKey), m_alpha);
    } else {
      surface->BlitAlpha(m_origin.x, m_origin.y, right, bottom, m_backgroundImage, 0, 0, m_alpha, 1);
    }
  }
  for (Key& k : m_buttons) k.button->Draw(surface);
  surface->EndDraw();
  return 1;
}

LRESULT CButtonBar::OnMessage(CApplication* app, CScreen* screen, UINT message, WPARAM, LPARAM lParam, uint16_t*,
                              uint32_t* consumed) {
  if (message == WM_LBUTTONDOWN) {
    *consumed = 1;
    const Key* key = KeyAt(lParam);
    if (!key) return 0;
    // The pressed look shows while the UI thread pauses; the key is handled
    // once this tap has returned.
    DeliverToWidget(key->button, screen, UIM_FOCUS_IN, 0, 0, nullptr, nullptr);
    PostToMainWindow(UIM_KEY, key->keyCode, 0);
    Sleep(kPressedMs);
    DeliverToWidget(key->button, screen, UIM_FOCUS_OUT, 0, 0, nullptr, nullptr);
  } else if (message == WM_LBUTTONUP) {
    *consumed = 1;
    if (const Key* key = KeyAt(lParam)) DeliverToWidget(key->button, screen, UIM_FOCUS_OUT, 0, 0, nullptr, nullptr);
  } else if (message == WM_MOUSEMOVE) {
    *consumed = 1;
    const Key* under = KeyAt(lParam);
    for (Key& k : m_buttons) {
      if (&k == under) {
        DeliverToWidget(k.button, screen, UIM_FOCUS_IN, 0, 0, nullptr, nullptr);
        break;
      }
      DeliverToWidget(k.button, screen, UIM_FOCUS_OUT, 0, 0, nullptr, nullptr);
    }
  } else if (message == WM_PAINT) {
    *consumed = static_cast<uint32_t>(Draw(app ? app->GetSurface() : nullptr));
  }
  return 0;
}
