// Steps the Bomber and Jumper screens share around a tap on a board cell
// and the Menu button.
#pragma once

class CGameModel;
class CMoveRecord;

// What TapSelection left to the screen: a selected ball and an empty target.
constexpr int TAP_MOVE_WANTED = -1;

// The selection part of a cell tap: selecting a ball, deselecting it, or
// moving the selection to another ball (1); a tap on an empty cell with
// nothing selected (0); TAP_MOVE_WANTED when a selected ball is to move to
// the empty target. A selection whose ball has gone meanwhile (a timed
// placement or a bomb cleared it) is dropped first, so the tap counts as
// one with nothing selected.
int TapSelection(CGameModel* model, CMoveRecord* move);

// Effect 10, a new main menu with its Resume button enabled, made current;
// the game screen stays alive behind it.
void OpenMainMenuToResume();
