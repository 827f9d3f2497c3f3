// Base of every screen: id, rectangle, draw-enabled word, active flag and a
// fixed number of widget layers, drawn bottom-up and hit-tested top-down.
// The screen owns its widgets.
#pragma once

#include <vector>

#include "platform/window.h"

class CApplication;
class CWidget;
class CDrawSurface;

class CScreen {
 public:
  CScreen(UINT layers, int id, int x, int y, int w, int h);
  CScreen(UINT layers, int x, int y, int w, int h);
  explicit CScreen(UINT layers);
  CScreen(UINT layers, int id);
  virtual ~CScreen();

  // Every visible widget, layer by layer, in one drawing bracket; then the
  // main window is validated. 1.
  virtual int Draw(CDrawSurface* surface);
  // The visible widgets of one layer, without a bracket. 1; 0 for a layer
  // that does not exist.
  virtual int DrawLayer(CDrawSurface* surface, UINT layer);
  virtual void SetId(int id);
  virtual void SetRect(int left, int top, int right, int bottom);
  virtual void SetRect(const RECT* rect);
  virtual void SetVisible(uint32_t drawEnabled);
  // Makes this the current screen: the old one's widget timers stop, it gets
  // UIM_HIDDEN, and this one UIM_SHOWN (the old one in LPARAM) and WM_PAINT. 1.
  virtual int Activate();
  virtual LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) = 0;

  int GetId() const { return m_id; }
  const RECT* GetRect() const { return &m_rect; }
  uint32_t GetVisible() const { return m_drawEnabled; }
  BYTE IsActive() const { return m_active; }
  UINT GetLayerCount() const { return m_layerCount; }

  // Moves the widget's rectangles by the screen's origin and appends it to
  // the layer; the screen owns it from then on. 1, or 0 for a layer that
  // does not exist (the widget is then kept, undrawn, until the screen goes).
  int AddWidget(UINT layer, CWidget* widget);
  CWidget* FindWidget(int id) const;
  // The focusable, visible, enabled widget under the point, top layer first.
  CWidget* WidgetAt(const POINT* point) const;

 protected:
  int m_id;
  RECT m_rect;
  uint32_t m_drawEnabled;
  BYTE m_active;
  UINT m_layerCount;
  std::vector<std::vector<CWidget*>> m_layers;

 private:
  // A caret or repeat timer must not tick on into the next screen.
  void StopWidgetTimers();

  std::vector<CWidget*> m_refused;
};
