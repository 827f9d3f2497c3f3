// The score of the game in play and the best scores per level.
#pragma once

constexpr int SKILL_LEVELS = 3;

// Base of the records the model owns.
class CRecord {
 public:
  virtual ~CRecord() = default;
};

class CScoreRecord : public CRecord {
 public:
  CScoreRecord();
  ~CScoreRecord() override = default;

  int GetScore() const { return nScore; }
  void SetScore(int score) { nScore = score; }
  // A level outside 0 to 2 reads 0 and writes nothing.
  int GetBest(int level) const;
  void SetBest(int level, int value);
  int GetChampionshipBest(int level) const;
  void SetChampionshipBest(int level, int value);
  int GetTournamentBest() const { return nTournamentBest; }

  // The points for n balls removed by one clearing.
  static int PointsForBalls(int n);

 private:
  int nScore;
  int anBest[SKILL_LEVELS];
  int anChampionshipBest[SKILL_LEVELS];
  int nTournamentBest;
};
