/*
 * Implements the three kinds of piece, which differ in how they match colours, whether they can
 * move and how they are drawn. A piece stores its cell number but does not touch the board, so
 * whoever moves it must update both. Drawing goes through the shared board painter and is skipped
 * when there is none.
 */
#include "game/model/Ball.h"

#include "game/board/BoardPainter.h"

CBall::CBall() : CBall(0) {}

CBall::CBall(int colour) : nColour(colour), nTag(0), nCell(-1), bSelected(false) {}

CBall::~CBall() = default;

bool CBall::MatchesColour(int colour) const { return nColour == colour; }

// A plain ball of colour 3 compared with a joker tests 3 against -2 and fails; a null piece never
// matches.
bool CBall::SameColourAs(const CBall* other) const { return other != nullptr && nColour == other->GetColour(); }

void CBall::SetColour(int colour) { nColour = colour; }
int CBall::GetColour() const { return nColour; }
void CBall::SetCell(int cell) { nCell = cell; }
int CBall::GetCell() const { return nCell; }
bool CBall::IsSelected() const { return bSelected; }
void CBall::SetSelected(bool selected) { bSelected = selected; }
int CBall::GetTag() const { return nTag; }
void CBall::SetTag(int tag) { nTag = tag; }
bool CBall::CanMove() const { return true; }
bool CBall::IsJumping() const { return false; }

void CBall::Draw(CDrawSurface* surface) {
  if (CBoardPainter* painter = GetBoardPainter()) painter->DrawBallAtCell(surface, nColour, nTag, nCell, bSelected);
}

void CBall::Erase(CDrawSurface* surface) {
  if (CBoardPainter* painter = GetBoardPainter()) painter->EraseCell(surface, nCell);
}

CBlackBall::CBlackBall() : CBall(COLOUR_BLACK) {}
CBlackBall::~CBlackBall() = default;
// False even for another black ball, although both carry the same colour value.
bool CBlackBall::SameColourAs(const CBall*) const { return false; }
bool CBlackBall::CanMove() const { return false; }

void CBlackBall::Draw(CDrawSurface* surface) {
  if (CBoardPainter* painter = GetBoardPainter()) painter->DrawBlackBallAtCell(surface, nCell);
}

CJumpingBall::CJumpingBall() : CBall(COLOUR_JUMPING) {}
CJumpingBall::~CJumpingBall() = default;
bool CJumpingBall::MatchesColour(int) const { return true; }
// Also true for null, unlike the plain ball's version.
bool CJumpingBall::SameColourAs(const CBall*) const { return true; }
bool CJumpingBall::IsJumping() const { return true; }

void CJumpingBall::Draw(CDrawSurface* surface) {
  if (CBoardPainter* painter = GetBoardPainter()) painter->DrawJumpingBallAtCell(surface, nCell, bSelected);
}
