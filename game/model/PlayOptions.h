// The four play flags the model consults, filled from the settings file.
#pragma once

class CPlayOptions {
 public:
  CPlayOptions() = default;
  virtual ~CPlayOptions() = default;

  bool bSound = false;              // sound effects
  bool bAnimation = false;          // slides, vanish and explosion
  bool bShowNextBalls = false;      // the next-balls bar shows the queued colours
  bool bShowNextPositions = false;  // the planned cells show preview marks
};
