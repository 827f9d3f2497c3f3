// Steps the board screens share around a tap on a board cell, the Menu
// button and the making of their buttons and number labels.
#pragma once

#include "platform/types.h"

class CBall;
class CGameModel;
class CMoveRecord;
class CPushButton;
class CSkin;
class CTextLabel;

// What TapSelection left to the screen: a selected ball and an empty target.
constexpr int TAP_MOVE_WANTED = -1;

// The selection part of a cell tap: selecting a ball, deselecting it, or
// moving the selection to another ball (1); a tap on an empty cell with
// nothing selected (0); TAP_MOVE_WANTED when a selected ball is to move to
// the empty target. A selection whose ball has gone meanwhile (a timed
// placement or a bomb cleared it) is dropped first, so the tap counts as
// one with nothing selected.
int TapSelection(CGameModel* model, CMoveRecord* move);

// The move TapSelection asked for: the ball is deselected, the move sound
// plays, the ball slides, and the runs through the target are collected into
// `list`. False when the ball could not move.
bool MoveAndCollectRuns(CGameModel* model, CMoveRecord* move, CBall** list, int* count);

// Effect 10, a new main menu with its Resume button enabled, made current;
// the game screen stays alive behind it.
void OpenMainMenuToResume();

// A push button with the skin's pictures, placed where the normal item
// stands and sized by the pressed item (or by the normal one); null when
// out of memory.
CPushButton* MakeSkinButton(CSkin* skin, int id, const char* normal, const char* pressed, const char* disabled,
                            bool sizedByNormal);

// A label showing a number in its rectangle with the given font; null when
// out of memory.
CTextLabel* MakeNumberLabel(int id, const RECT& rect, const WCHAR* face, LONG height, LONG weight, int value);
