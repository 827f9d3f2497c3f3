#include "framework/ui/OptionSelector.h"

#include "framework/app/Application.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/ui/Messages.h"
#include "framework/ui/StylusInput.h"

COptionSelector::COptionSelector(int id, int count, int left, int top, int right, int bottom)
    : nSelection(0),
      nCount(count < 0                    ? 0
             : count > kOptionSelectorMax ? kOptionSelectorMax
                                          : count),
      apImages{},
      apDisabledImages{},
      arcDraw{},
      arcHit{},
      ptLastPen{-1, -1} {
  SetFocusable(1);
  SetId(id);
  COptionSelector::SetRect(left, top, right, bottom);
}

COptionSelector::~COptionSelector() = default;

void COptionSelector::SetRect(int left, int top, int right, int bottom) {
  CWidget::SetRect(left, top, right, bottom);
  CWidget::SetHitRect(left, top, right, bottom);
}

void COptionSelector::SetOption(int index, CRasterImage* image, int left, int top, int right, int bottom) {
  if (!IsOption(index)) return;
  apImages[index] = image;
  arcDraw[index] = RECT{left, top, right, bottom};
  arcHit[index] = arcDraw[index];
}

void COptionSelector::SetDisabledImage(int index, CRasterImage* image) {
  if (IsOption(index)) apDisabledImages[index] = image;
}

void COptionSelector::SetOptionHitRect(int index, int left, int top, int right, int bottom) {
  if (IsOption(index)) arcHit[index] = RECT{left, top, right, bottom};
}

int COptionSelector::Draw(CDrawSurface* surface) {
  if (!surface || !m_visible || !IsOption(nSelection)) return 1;
  CRasterImage* image = m_disabled ? apDisabledImages[nSelection] : apImages[nSelection];
  if (image) surface->Blit(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom, image, 0, 0, 1);
  return 1;
}

LRESULT COptionSelector::OnMessage(CApplication* app, CScreen*, UINT message, WPARAM, LPARAM lParam, uint16_t* code,
                                   uint32_t* consumed) {
  if (IsStylusDown(message)) {
    *consumed = 1;
  } else if (IsStylusUp(message)) {
    ptLastPen = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    for (int i = 0; i < nCount; ++i) {
      if (!PtInRect(&arcHit[i], ptLastPen)) continue;
      nSelection = i;
      if (app && app->GetSurface()) Draw(app->GetSurface());
      break;
    }
    *code = UIN_OPTION_CHANGED;
  }
  return 0;
}
