// Base of everything that sits on a screen: id, draw and hit rectangles,
// layer and the focusable, visible and disabled flags.
#pragma once

#include <cstdint>

#include "platform/window.h"

class CApplication;
class CScreen;
class CDrawSurface;

class CWidget {
 public:
  CWidget();
  // Gives up the stylus capture when this widget holds it, and stops its
  // timers.
  virtual ~CWidget();
  virtual void SetLayer(int layer);
  virtual void SetId(int id);
  virtual void SetRect(int left, int top, int right, int bottom);
  virtual void SetRect(const RECT* rect);
  virtual void SetHitRect(int left, int top, int right, int bottom);
  virtual void SetHitRect(const RECT* rect);
  virtual void SetFocusable(BYTE focusable);
  virtual void SetVisible(BYTE visible);
  virtual void SetDisabled(BYTE disabled);
  // Draws nothing; 1.
  virtual int Draw(CDrawSurface* surface);
  // 0, outputs untouched. A non-zero code becomes UIM_NOTIFY to the screen;
  // consumed alone ends the message.
  virtual LRESULT OnMessage(CApplication* app, CScreen* screen, UINT message, WPARAM wParam, LPARAM lParam,
                            uint16_t* code, uint32_t* consumed);

  int GetId() const { return m_id; }
  const RECT* GetRect() const { return &m_rect; }
  const RECT* GetHitRect() const { return &m_hitRect; }
  int GetLayer() const { return m_layer; }
  BYTE IsFocusable() const { return m_focusable; }
  BYTE IsVisible() const { return m_visible; }
  BYTE IsDisabled() const { return m_disabled; }

 protected:
  int m_id;
  RECT m_rect;
  RECT m_hitRect;
  int m_layer;
  BYTE m_focusable;
  BYTE m_visible;
  BYTE m_disabled;
};
