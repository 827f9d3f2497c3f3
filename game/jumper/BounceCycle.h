// The frames of a selected joker's bounce: 0, 1, 2, 1, 0, 1, 2 ... The
// program keeps one cycle for its whole life, so a bounce goes on from the
// frame where the previous one stopped.
#pragma once

constexpr int BOUNCE_FRAMES = 3;

class CBounceCycle {
 public:
  CBounceCycle() = default;
  virtual ~CBounceCycle() = default;

  int GetFrame() const { return nFrame; }
  // Steps to the next frame, turning at either end.
  void Next() {
    nFrame = (nFrame + nStep) % BOUNCE_FRAMES;
    if (nFrame == BOUNCE_FRAMES - 1) nStep = -1;
    if (nFrame == 0) nStep = 1;
  }

 private:
  int nFrame = 0;
  int nStep = 1;
};

// The one cycle of the program.
CBounceCycle& TheBounceCycle();
