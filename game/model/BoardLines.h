// The cells of one straight line of the board through a cell, shared by the
// run collection and the hint's rating.
#pragma once

#include "game/model/Board.h"

// Direction 0 the column, 1 the row, 2 the rising and 3 the falling
// diagonal; the cells from the line's upper end down. Returns the count.
int LineThrough(int cell, int direction, int out[BOARD_ROWS]);
