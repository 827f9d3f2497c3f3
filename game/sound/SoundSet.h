// The sound set of one game type: plays effects by id. This base class is
// the silent set; the per-type sets override both operations with their
// table of WAVE resources.
#pragma once

class CSoundSet {
 public:
  CSoundSet() = default;
  virtual ~CSoundSet();
  // Plays the effect and returns at once.
  virtual void Play(int effect);
  // Plays the effect and returns when it has ended.
  virtual void PlaySync(int effect);
};
