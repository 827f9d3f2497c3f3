/*
 * Draws one borrowed image at the widget's rectangle, with the constructors funnelling into shared
 * ones that set the rectangle, image and id. The destructor does not free the image, so it must
 * outlive its use here.
 */
#include "framework/ui/ImageWidget.h"

#include "framework/gfx/DrawSurface.h"
#include "framework/ui/StylusInput.h"

CImageWidget::CImageWidget() : m_colourKey(-1), m_image(nullptr) {}

CImageWidget::CImageWidget(int x, int y, int w, int h, CRasterImage* image)
    : CImageWidget(RectFromExtent(x, y, w, h), image) {}

CImageWidget::CImageWidget(const RECT& rect, CRasterImage* image) : m_colourKey(-1), m_image(image) {
  CWidget::SetRect(&rect);
}

CImageWidget::CImageWidget(int id, int x, int y, int w, int h, CRasterImage* image)
    : CImageWidget(x, y, w, h, image) {
  SetId(id);
}

CImageWidget::CImageWidget(int id, const RECT& rect, CRasterImage* image) : CImageWidget(rect, image) { SetId(id); }

CImageWidget::~CImageWidget() = default;

// Hands back the old image, since the widget does not release it.
CRasterImage* CImageWidget::SetImage(CRasterImage* image) {
  CRasterImage* previous = m_image;
  m_image = image;
  return previous;
}

int CImageWidget::SetColourKey(int key) {
  int previous = m_colourKey;
  m_colourKey = key;
  return previous;
}

int CImageWidget::Draw(CDrawSurface* surface) {
  if (!m_visible) return 0;
  // Still returns 1: the result tells hidden from visible, not whether pixels were drawn.
  if (!surface || !m_image) return 1;
  surface->DrawImage(m_rect.left, m_rect.top, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top, m_image, 0, 0,
                     100, m_colourKey, 1);
  return 1;
}
