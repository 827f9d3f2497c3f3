/*
 * Tests how a number of cleared balls becomes points and how the current and best scores follow
 * from it. AddScore takes a ball count, not points, and compares the new total with the best of
 * the kit's level; a new best is shown and, outside the championship, saved. The tournament id and
 * label kept by the model are tested at the end.
 */
#include "ModelFixture.h"
#include "game/kits/GameType.h"
#include "game/model/ScoreRecord.h"
#include "game/sound/SoundEffects.h"

namespace {

TEST(PointsForBallsTest, Table) {
  // Every count from 0 to 33, then one extra ball past the table.
  const int points[] = {0,   0,   0,   0,   0,   10,  30,  50,  80,  120, 150, 200,  250,  300,  350,  400,  450,
                        500, 550, 600, 700, 737, 775, 812, 850, 887, 925, 962, 1000, 1040, 1080, 1120, 1160, 1200};
  for (int n = 0; n <= 33; ++n) EXPECT_EQ(CScoreRecord::PointsForBalls(n), points[n]) << n << " balls";
  // A negative count gives 0 points, and past the table each extra ball adds 40: 1200 for 33, so
  // 1240 for 34.
  EXPECT_EQ(CScoreRecord::PointsForBalls(-1), 0);
  EXPECT_EQ(CScoreRecord::PointsForBalls(34), 1240);
  // The counts the game leaves open keep the points rising.
  for (int n = 5; n < 40; ++n) EXPECT_LT(CScoreRecord::PointsForBalls(n), CScoreRecord::PointsForBalls(n + 1)) << n;
}

TEST(ScoreRecordTest, LevelsOutsideTheTableAreIgnored) {
  CScoreRecord record;
  record.SetBest(3, 99);
  record.SetBest(-1, 99);
  record.SetChampionshipBest(7, 99);
  EXPECT_EQ(record.GetBest(3), 0);
  EXPECT_EQ(record.GetBest(-1), 0);
  EXPECT_EQ(record.GetChampionshipBest(7), 0);
  // Confirms that the out-of-range writes did not land on one of the three real levels.
  for (int level = 0; level < 3; ++level) EXPECT_EQ(record.GetBest(level), 0);
}

TEST_F(ModelTest, AddScoreKeepsTheBestOfTheKitsLevel) {
  kit.SetLevel(LEVEL_ADVANCED);
  model->SetSoundOn(true);
  model->SetBestScore(LEVEL_ADVANCED, 20);
  model->AddScore(5);  // 10: below the best
  // Five balls give 10, below the best of 20, so the view keeps its initial -1 for the best score.
  // Six more add 30, and the total of 40 beats it.
  EXPECT_EQ(model->GetScore(), 10);
  EXPECT_EQ(view.score, 10);
  EXPECT_EQ(view.best, -1);
  model->AddScore(6);  // 40: a new best
  EXPECT_EQ(model->GetBestScore(LEVEL_ADVANCED), 40);
  EXPECT_EQ(model->GetBestScore(LEVEL_BEGINNER), 0);
  EXPECT_EQ(view.best, 40);
  EXPECT_EQ(view.score, 40);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"SaveLast 0", "SaveLast 0", "SaveBest 0"}));
  EXPECT_EQ(kit.played, (std::vector<std::string>{std::to_string(EFFECT_RECORD)}));
}

TEST_F(ModelTest, ChampionshipKeepsItsOwnBestWithoutWriting) {
  model->SetGameType(GAME_CHAMPIONSHIP);
  model->AddScore(7);
  EXPECT_EQ(model->GetChampionshipBest(LEVEL_BEGINNER), 50);
  EXPECT_EQ(model->GetBestScore(LEVEL_BEGINNER), 0);
  EXPECT_EQ(view.best, 50);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"SaveLast 3"}));
}

TEST_F(ModelTest, BestScoresCompareUnsigned) {
  // A best read as negative is above any score when compared unsigned.
  model->SetBestScore(LEVEL_BEGINNER, -5);
  // With 32-bit integers -5 compares as 4294967291, so a score of 10 is no new best and the stored
  // value stays.
  model->AddScore(5);
  EXPECT_EQ(model->GetBestScore(LEVEL_BEGINNER), -5);
  EXPECT_EQ(view.best, -1);
}

}  // namespace

namespace {

TEST_F(ModelTest, TournamentChoiceIsKeptWithItsLabelCut) {
  EXPECT_EQ(model->GetTournamentId(), -1);
  EXPECT_EQ(model->GetTournamentName()[0], 0);
  model->SetTournamentId(17);
  model->SetTournamentName(u"A label far longer than twenty-one");
  EXPECT_EQ(model->GetTournamentId(), 17);
  // The label is cut to its first 21 characters; a null name clears it.
  EXPECT_EQ(std::u16string(model->GetTournamentName()), u"A label far longer th");
  model->SetTournamentName(nullptr);
  EXPECT_EQ(model->GetTournamentName()[0], 0);
}

}  // namespace
