// The pieces on the board: the plain ball, Bomber's immovable black ball and
// Jumper's joker, which matches every colour and jumps to any free cell.
#pragma once

class CDrawSurface;

// Ball colours are 0 to 6; the two special pieces carry these instead.
constexpr int COLOUR_BLACK = -1;
constexpr int COLOUR_JUMPING = -2;
constexpr int BALL_COLOURS = 7;

class CBall {
 public:
  CBall();
  explicit CBall(int colour);
  virtual ~CBall();

  // Runs test each cell's piece with MatchesColour; the hint compares pieces
  // with SameColourAs, the moved piece as the argument. Matching is
  // asymmetric: a plain ball is not the same colour as a joker, while a joker
  // is the same colour as anything.
  virtual bool MatchesColour(int colour) const;
  virtual bool SameColourAs(const CBall* other) const;

  virtual void SetColour(int colour);
  virtual int GetColour() const;
  virtual void SetCell(int cell);
  virtual int GetCell() const;
  virtual bool IsSelected() const;
  virtual void SetSelected(bool selected);
  // A spare value that copies of a piece carry along; no rule reads it.
  virtual int GetTag() const;
  virtual void SetTag(int tag);

  virtual bool CanMove() const;
  virtual bool IsJumping() const;

  virtual void Draw(CDrawSurface* surface);
  // Repaints the empty board under the piece's cell.
  virtual void Erase(CDrawSurface* surface);

 protected:
  int nColour;
  int nTag;
  int nCell;
  bool bSelected;
};

class CBlackBall : public CBall {
 public:
  CBlackBall();
  ~CBlackBall() override;
  bool SameColourAs(const CBall* other) const override;
  bool CanMove() const override;
  void Draw(CDrawSurface* surface) override;
};

class CJumpingBall : public CBall {
 public:
  CJumpingBall();
  ~CJumpingBall() override;
  bool MatchesColour(int colour) const override;
  bool SameColourAs(const CBall* other) const override;
  bool IsJumping() const override;
  void Draw(CDrawSurface* surface) override;
};
