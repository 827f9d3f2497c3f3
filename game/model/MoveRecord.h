// The selection of a game screen: the tapped cell and the cell of the
// selected ball, -1 when unset.
#pragma once

class CMoveRecord {
 public:
  CMoveRecord() = default;
  virtual ~CMoveRecord() = default;

  int GetTarget() const { return nTarget; }
  void SetTarget(int cell) { nTarget = cell; }
  int GetSelected() const { return nSelected; }
  void SetSelected(int cell) { nSelected = cell; }

 private:
  int nTarget = -1;
  int nSelected = -1;
};
