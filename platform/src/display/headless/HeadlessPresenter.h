// The headless backend's presenter: the frame stays in memory for the test
// driver; presenting is paced on the (virtual) tick counter.
#pragma once

#include "display/Presenter.h"
#include "platform/time.h"

namespace kolva {

class CHeadlessPresenter : public CDisplayPresenter {
 public:
  DWORD Now() override { return GetTickCount(); }
  void Show(const WORD*) override {}
  // Waking up would only run the virtual clock on for nothing.
  bool WakesForFrames() const override { return false; }
};

}  // namespace kolva
