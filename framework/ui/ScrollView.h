// A window onto an image larger than the view (help pages, tournament
// descriptions), scrolled by the screen in steps. The view rectangle is in
// screen coordinates; CScreen::AddWidget does not move it.
#pragma once

#include "framework/ui/Widget.h"

class CRasterImage;

class CScrollView : public CWidget {
 public:
  // View rectangle and scroll position -1; the widget's own rectangles stay
  // empty.
  CScrollView();
  ~CScrollView() override;

  CRasterImage* SetImage(CRasterImage* image);
  // -1 = none. Returns the previous key.
  int SetColourKey(int key);
  void SetViewRect(const RECT* rect);
  const RECT* GetViewRect() const { return &m_viewRect; }
  void SetScrollPos(const POINT* pos);
  const POINT* GetScrollPos() const { return &m_scrollPos; }

  // Moves up by n rows while the position stays at 0 or more: true;
  // otherwise nothing changes: false.
  bool ScrollUp(int n);
  // Moves down by n rows while the position stays at most the image height
  // less the view's (bottom - top): true; otherwise false, unchanged. False
  // without an image.
  bool ScrollDown(int n);

  // 0 when hidden; the image from the scroll position into the view,
  // nothing without an image. 1 otherwise.
  int Draw(CDrawSurface* surface) override;

 private:
  int m_colourKey;
  CRasterImage* m_image;
  POINT m_scrollPos;
  RECT m_viewRect;
};
