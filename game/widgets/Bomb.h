// One Bomber bomb; its kind (game/bomber/BombKind.h) says what it destroys
// around its drop cell.
#pragma once

class CBomb {
 public:
  explicit CBomb(int kind = 0) : nKind(kind) {}
  virtual ~CBomb();

  int GetKind() const { return nKind; }
  void SetKind(int kind) { nKind = kind; }

 private:
  int nKind;
};
