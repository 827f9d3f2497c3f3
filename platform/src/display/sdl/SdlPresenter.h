// The SDL presenter: uploads the frame into the host window's texture.
#pragma once

#include "display/Presenter.h"

namespace kolva {

class CSdlPresenter : public CDisplayPresenter {
 public:
  DWORD Now() override;
  void Show(const WORD* pixels) override;
};

}  // namespace kolva
