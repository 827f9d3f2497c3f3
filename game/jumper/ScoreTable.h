// Jumper's score table: after every clearing move the row that holds the
// score sets the play timer's period, the level (how many colours new
// balls take) and, from 2000 and from 3500 points, purges colours 6 and 5
// and grows the next-balls bar by one ball.
#pragma once

class CBallQueue;
class CGameKit;
class CGameModel;

constexpr int SCORE_ROWS = 37;
// Period and level of a row that leaves them as they were.
constexpr int ROW_UNCHANGED = -1;
// The upper bound of the last row, which has none.
constexpr int ROW_NO_BOUND = 0x7fffffff;

struct SScoreRow {
  int atLeast;
  int below;
  int period;
  int level;
  int effect;    // 0 for none
  int growFrom;  // bar size that grows by one ball, 0 for none; also purges
};

const SScoreRow& GetScoreRow(int index);
// The row whose range holds the score; null for a negative score.
const SScoreRow* FindScoreRow(int score);

// Applies the row of the model's score, in this order: effect (when sound
// is on), the kit's level, purge of colours 6 then 5, growth of the queue,
// period. The period is written only when the row sets one. Returns the
// row, or null when none applies.
const SScoreRow* ApplyScoreRow(CGameModel* model, CGameKit* kit, CBallQueue* queue, int* period);
