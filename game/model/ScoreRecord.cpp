#include "game/model/ScoreRecord.h"

namespace {

bool IsLevel(int level) { return level >= 0 && level < SKILL_LEVELS; }

// Points for 0 to 33 balls. 20, 24, 28 and 33 are fixed by the game; the
// counts between them rise in even steps from one fixed value to the next.
constexpr int kPoints[] = {
    0,    0,    0,    0,    0,   10,  30,  50,  80,   120,   // 0-9
    150,  200,  250,  300,  350, 400, 450, 500, 550,  600,   // 10-19
    700,  737,  775,  812,  850, 887, 925, 962, 1000, 1040,  // 20-29
    1080, 1120, 1160, 1200,                                  // 30-33
};
constexpr int kTableSize = sizeof(kPoints) / sizeof(kPoints[0]);
// One clearing through one cell holds at most 33 balls; Bomber's clusters
// can add a few more, which keep the last step.
constexpr int kPointsPerExtraBall = 40;

}  // namespace

CScoreRecord::CScoreRecord() : nScore(0), anBest(), anChampionshipBest(), nTournamentBest(0) {}

int CScoreRecord::GetBest(int level) const { return IsLevel(level) ? anBest[level] : 0; }

void CScoreRecord::SetBest(int level, int value) {
  if (IsLevel(level)) anBest[level] = value;
}

int CScoreRecord::GetChampionshipBest(int level) const { return IsLevel(level) ? anChampionshipBest[level] : 0; }

void CScoreRecord::SetChampionshipBest(int level, int value) {
  if (IsLevel(level)) anChampionshipBest[level] = value;
}

int CScoreRecord::PointsForBalls(int n) {
  if (n < 0) return 0;
  if (n < kTableSize) return kPoints[n];
  return kPoints[kTableSize - 1] + (n - (kTableSize - 1)) * kPointsPerExtraBall;
}
