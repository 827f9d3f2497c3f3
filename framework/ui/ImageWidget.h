// A picture on a screen: one image (a skin's, not owned) drawn at the draw
// rectangle, optionally with a colour key.
#pragma once

#include "framework/ui/Widget.h"
#include "platform/window.h"

class CRasterImage;

class CImageWidget : public CWidget {
 public:
  CImageWidget();
  CImageWidget(int x, int y, int w, int h, CRasterImage* image);
  CImageWidget(const RECT& rect, CRasterImage* image);
  CImageWidget(int id, int x, int y, int w, int h, CRasterImage* image);
  CImageWidget(int id, const RECT& rect, CRasterImage* image);
  ~CImageWidget() override;

  CRasterImage* SetImage(CRasterImage* image);
  // -1 = none. Returns the previous key.
  int SetColourKey(int key);
  CRasterImage* GetImage() const { return m_image; }

  // 0 when hidden; a missing image draws nothing. 1 otherwise.
  int Draw(CDrawSurface* surface) override;

 protected:
  int m_colourKey;
  CRasterImage* m_image;
};
