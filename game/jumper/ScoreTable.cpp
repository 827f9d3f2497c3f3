/*
 * Turns the model's score into changes of pace, level and queue size through one constant table.
 * ApplyScoreRow finds the row with FindScoreRow, then acts on the model, the kit, the queue and
 * the caller's period. Nothing records which row was applied last, so a row acts again on each
 * call while the score stays within its range, effect and purges included.
 */
#include "game/jumper/ScoreTable.h"

#include "game/kits/GameKit.h"
#include "game/model/BallQueue.h"
#include "game/model/GameModel.h"
#include "game/model/QueuedBall.h"
#include "game/sound/SoundEffects.h"
#include "platform/random.h"

// Tables below are laid out by hand.
// clang-format off

namespace {
constexpr int U = ROW_UNCHANGED;
constexpr int C = EFFECT_MORE_COLOURS;
constexpr int B = EFFECT_MORE_BALLS;

// Ranges include atLeast but not below, and each row starts where the one before it ends: a score
// of 1050 skips the row 1000 to 1050 and takes the next, with period 10 and level 1.
constexpr SScoreRow kRows[SCORE_ROWS] = {
    {0, 100, U, 0, 0, 0},         {100, 150, 10, U, 0, 0},     {150, 250, 9, U, 0, 0},
    {250, 350, 8, U, 0, 0},       {350, 400, 7, U, 0, 0},      {400, 600, 6, U, 0, 0},
    {600, 1000, 5, U, 0, 0},      {1000, 1050, 15, 1, C, 0},   {1050, 1100, 10, 1, C, 0},
    {1100, 1250, 9, 1, C, 0},     {1250, 1300, 8, 1, C, 0},    {1300, 1350, 7, 1, C, 0},
    {1350, 1500, 6, 1, C, 0},     {1500, 1550, 15, 2, C, 0},   {1550, 1600, 10, 2, C, 0},
    {1600, 1650, 9, 2, C, 0},     {1650, 1700, 8, 2, C, 0},    {1700, 2000, 7, 2, C, 0},
    {2000, 2050, 15, 0, B, 3},    {2050, 2100, 11, 0, B, 3},   {2100, 2150, 10, 0, B, 3},
    {2150, 2200, 9, 0, B, 3},     {2200, 2250, 8, 0, B, 3},    {2250, 2300, 7, 0, B, 3},
    {2300, 2500, 6, 0, B, 3},     {2500, 2550, 15, 1, C, 0},   {2550, 2600, 11, 1, C, 0},
    {2600, 2650, 10, 1, C, 0},    {2650, 2700, 9, 1, C, 0},    {2700, 2800, 8, 1, C, 0},
    {2800, 3000, 7, 1, C, 0},     {3000, 3050, 15, 2, C, 0},   {3050, 3100, 11, 2, C, 0},
    {3100, 3200, 10, 2, C, 0},    {3200, 3300, 9, 2, C, 0},    {3300, 3500, 8, 2, C, 0},
    {3500, ROW_NO_BOUND, U, 0, B, 4},
};

constexpr int PURGED_FIRST = 6;
constexpr int PURGED_SECOND = 5;

void GrowQueue(CBallQueue* queue, CGameKit* kit, int from) {
  // This check makes repeated calls grow the bar once: after 3 became 4, a further call with 3
  // returns here.
  if (!queue || queue->GetBallCount() != from) return;
  // The count must rise first, because SetQueuedBall refuses an index outside the positions in
  // use.
  queue->SetBallCount(from + 1);
  CQueuedBall* queued = kit ? kit->CreateQueuedBall() : new CQueuedBall();
  if (!queued) return;
  queued->SetCell(rand() % 81);
  if (!queue->SetQueuedBall(queued, from)) delete queued;
}
}  // namespace

const SScoreRow& GetScoreRow(int index) {
  if (index < 0) index = 0;
  if (index >= SCORE_ROWS) index = SCORE_ROWS - 1;
  return kRows[index];
}

const SScoreRow* FindScoreRow(int score) {
  for (const SScoreRow& row : kRows)
    if (score >= row.atLeast && score < row.below) return &row;
  // A score equal to ROW_NO_BOUND is not below it, so the loop misses it and the last row is
  // returned here.
  return score >= kRows[SCORE_ROWS - 1].atLeast ? &kRows[SCORE_ROWS - 1] : nullptr;
}

const SScoreRow* ApplyScoreRow(CGameModel* model, CGameKit* kit, CBallQueue* queue, int* period) {
  if (!model) return nullptr;
  const SScoreRow* row = FindScoreRow(model->GetScore());
  if (!row) return nullptr;
  if (row->effect && model->IsSoundOn()) model->PlayEffect(row->effect);
  if (row->level != ROW_UNCHANGED && kit) kit->SetLevel(row->level);
  if (row->growFrom) {
    // Colour 6 must go first: a queued 6 is redrawn from 0 to 5 and may become a 5, which the
    // second purge then redraws from 0 to 4.
    model->PurgeColour(PURGED_FIRST);
    model->PurgeColour(PURGED_SECOND);
    GrowQueue(queue, kit, row->growFrom);
  }
  if (row->period != ROW_UNCHANGED && period) *period = row->period;
  return row;
}
// clang-format on
