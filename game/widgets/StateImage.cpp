/*
 * Shows one of two borrowed pictures by state and answers a few messages. The pictures are not
 * deleted here, so they must outlive their use in Draw.
 */
#include "game/widgets/StateImage.h"

#include "framework/gfx/DrawSurface.h"
#include "framework/ui/Messages.h"
#include "platform/window.h"

CStateImage::CStateImage() : CBoardWidget(0, 0, 0, 0), nState(0), pStateImage0(nullptr), pStateImage1(nullptr) {}

CStateImage::~CStateImage() = default;

void CStateImage::SetStateImage(int state, CRasterImage* image) {
  if (state == 0) pStateImage0 = image;
  if (state == 1) pStateImage1 = image;
}

int CStateImage::Draw(CDrawSurface* surface) {
  if (!IsVisible()) return 0;
  // A state other than 0 or 1 selects no picture, yet Draw still returns 1.
  CRasterImage* image = nState == 1 ? pStateImage1 : nState == 0 ? pStateImage0 : nullptr;
  if (surface && image) surface->Blit(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom, image, 0, 0, 1);
  return 1;
}

LRESULT CStateImage::OnMessage(CApplication*, CScreen*, UINT message, WPARAM, LPARAM, uint16_t* code,
                               uint32_t* consumed) {
  // Presses set consumed but report no code; the echo message does the reverse.
  if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN) {
    if (consumed) *consumed = 1;
  } else if (message == UIM_STATE_ECHO) {
    if (code) *code = UIN_STATE_ECHO;
  }
  return 0;
}
