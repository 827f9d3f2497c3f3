// Where won bombs go: the Bomber screen answers with its bomb holder.
#pragma once

class CBombStock {
 public:
  virtual ~CBombStock() = default;
  // Bombs held on every stack together.
  virtual int GetBombTotal() = 0;
  // Adds a bomb for a cluster pattern: 0 Crossfire, 1 and 2 a Dynamite
  // turned as the orientation indicator shows, 3 Fatman.
  virtual void AddBomb(int kind) = 0;
};
