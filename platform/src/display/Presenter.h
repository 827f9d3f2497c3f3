// Showing the frame buffer on the host: the backend's part of presenting and
// the rules shared by both backends (at most 60 times a second, only a
// changed frame, never while suspended).
#pragma once

#include "platform/types.h"

namespace kolva {

class CDisplayPresenter {
 public:
  virtual ~CDisplayPresenter() = default;
  // Milliseconds on the clock that paces presenting.
  virtual DWORD Now() = 0;
  // Shows a whole 240 by 320 RGB565 frame; must not wait for vsync.
  virtual void Show(const WORD* pixels) = 0;
  // Whether an idle loop should wake up to show a frame held back by the
  // pacing (a host that shows nothing need not).
  virtual bool WakesForFrames() const { return true; }
};

// The running backend's presenter (null before one runs).
CDisplayPresenter* Presenter();

// Presents the frame when it changed and the last presentation is old enough.
void DisplayPresentIfDue();
// Milliseconds until a changed frame may be presented, 0xFFFFFFFF when the
// shown frame is current or presenting is suspended.
DWORD DisplayPresentPendingMs();
// The host lost what it showed (exposed window): present again when due.
void DisplayForgetShown();

}  // namespace kolva
