// Bomber's rules on the game model: a cluster cleared with the runs (and,
// while the holder has room, a bomb and its bonus won), and the explosion
// of a bomb dropped on an empty cell.
#pragma once

class CBall;
class CBombStock;
class CGameModel;
class CMoveRecord;

// Searches one cluster pattern around the landed cell. On a match appends
// the shape's pieces to list, adds their number to count and, when the
// stock holds fewer than six bombs, wins the pattern's bomb and bonus.
// Returns the pattern, or -1 when no anchor matches. The list must have
// room for CLUSTER_MAX_CELLS more entries behind count.
int FindAndWinCluster(CGameModel* model, CBombStock* stock, int pattern, int cell, CBall** list, int* count);

// The explosion of a bomb of the kind dropped on the cell: false, with
// nothing changed, when the cell is off the board or holds a piece. Clears
// the selection and the undo record, and places the next balls when the
// board ends up empty. Bombs score nothing.
bool ExplodeBombOn(CGameModel* model, CMoveRecord* move, int cell, int kind);
