// A widget that shows one of up to six pictures, with a second set for its
// disabled state, and reports every pen-up on it as UIN_OPTION_CHANGED.
// A pen-up inside an option's hit rectangle selects that option first; the
// owner may instead map the last pen position itself (the volume bars).
#pragma once

#include "framework/ui/Widget.h"

class CRasterImage;

constexpr int kOptionSelectorMax = 6;

class COptionSelector : public CWidget {
 public:
  // The count is kept within 0 to 6.
  COptionSelector(int id, int count, int left, int top, int right, int bottom);
  ~COptionSelector() override;

  // The draw and the hit rectangle of the widget.
  void SetRect(int left, int top, int right, int bottom) override;
  using CWidget::SetRect;

  // No redraw. An index outside the options is kept, but draws nothing.
  void SetSelection(int index) { nSelection = index; }
  int GetSelection() const { return nSelection; }
  int GetCount() const { return nCount; }
  // Indexes outside 0 to count - 1 are ignored.
  void SetOption(int index, CRasterImage* image, int left, int top, int right, int bottom);
  void SetDisabledImage(int index, CRasterImage* image);
  void SetOptionHitRect(int index, int left, int top, int right, int bottom);
  POINT GetLastPenPos() const { return ptLastPen; }

  // The selected option's picture (its disabled one while disabled) at the
  // widget's rectangle. 1.
  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, CScreen* screen, UINT message, WPARAM wParam, LPARAM lParam, uint16_t* code,
                    uint32_t* consumed) override;

 private:
  bool IsOption(int index) const { return index >= 0 && index < nCount; }

  int nSelection;
  int nCount;
  CRasterImage* apImages[kOptionSelectorMax];
  CRasterImage* apDisabledImages[kOptionSelectorMax];
  RECT arcDraw[kOptionSelectorMax];
  RECT arcHit[kOptionSelectorMax];
  POINT ptLastPen;
};
