/*
 * Drives the Classic game screen through its messages and checks what taps and buttons do to the
 * board, the queue, the score and the screens held in g_appState. Each test calls StartGame,
 * usually lays out a known board and queue, sends input, and then reads the model, the painter's
 * log or the application state. The board and queue must be set after StartGame, because that call
 * makes a new model and begins a game of its own.
 */
#include "ScreenFixture.h"
#include "game/screens/GameOverScreen.h"
#include "menus/MainMenuScreen.h"

namespace {

// Nine rows of nine cells: a digit is a ball's colour, a dot an empty cell. Cells count row by row
// from 0, so this board has colour 0 in cell 0 and colour 1 in cell 1, and cell 40 is row 4,
// column 4.
constexpr Rows kTwo = {"01.......", ".........", ".........", ".........", ".........",
                       ".........", ".........", ".........", "........."};

using ClassicScreenTest = ScreenTest;

TEST_F(ClassicScreenTest, TapsSelectDeselectAndMoveTheSelection) {
  StartGame();
  LoadBoard(*model, kTwo);
  struct Step {
    int cell;
    int selected;
  } steps[] = {
      {40, -1},          // an empty cell with nothing selected
      {0, 0},            // selects the ball
      {0, -1},           // the selected ball again deselects it
      {0, 0},   {1, 1},  // another ball takes the selection
  };
  // The steps build on each other, since the selection carries over from one tap to the next. A
  // selected value of -1 matches neither ball, so both must then be unselected.
  for (const Step& s : steps) {
    EXPECT_TRUE(Tap(s.cell));
    EXPECT_EQ(screen->GetMove()->GetSelected(), s.selected) << s.cell;
    for (int cell : {0, 1}) EXPECT_EQ(model->GetPiece(cell)->IsSelected(), cell == s.selected) << s.cell;
  }
}

TEST_F(ClassicScreenTest, MoveWithoutClearingPlacesTheQueue) {
  StartGame();
  // Two balls plus the three queued ones give the five counted below; the move itself makes no
  // run, so the score stays at 7.
  LoadBoard(*model, kTwo);
  SetQueue(0, 2, 50);
  SetQueue(1, 3, 60);
  SetQueue(2, 4, 70);
  model->SetScore(7);
  Tap(0);
  Tap(40);
  EXPECT_EQ(model->GetPiece(0), nullptr);
  ASSERT_NE(model->GetPiece(40), nullptr);
  EXPECT_EQ(model->GetPiece(40)->GetColour(), 0);
  EXPECT_EQ(model->GetPiece(50)->GetColour(), 2);
  EXPECT_EQ(model->GetPiece(60)->GetColour(), 3);
  EXPECT_EQ(model->GetPiece(70)->GetColour(), 4);
  EXPECT_EQ(model->CountBalls(), 5);
  EXPECT_EQ(screen->GetMove()->GetSelected(), -1);
  EXPECT_EQ(model->GetScore(), 7);
  EXPECT_TRUE(model->CanUndo());
}

TEST_F(ClassicScreenTest, MoveWithoutPathKeepsTheSelectedCell) {
  StartGame();
  // Cells 1 and 9 shut in the ball at cell 0. Cell 10 is empty but only touches it diagonally,
  // which does not count as a way out.
  LoadBoard(*model, {"01.......", "1........", ".........", ".........", ".........", ".........", ".........",
                     ".........", "........."});
  Tap(0);
  Tap(40);
  EXPECT_EQ(model->GetPiece(0)->GetColour(), 0);
  // The ball loses its selected mark while the move object still holds cell 0, so the two states
  // differ after a failed move. Three balls left means the queue was not placed either.
  EXPECT_FALSE(model->GetPiece(0)->IsSelected());
  EXPECT_EQ(screen->GetMove()->GetSelected(), 0);
  EXPECT_EQ(model->CountBalls(), 3);
}

TEST_F(ClassicScreenTest, ClearingMoveScoresAndPlacesNothing) {
  StartGame();
  // Cells 0 to 3 hold four balls of colour 0 and cell 9 a fifth. Moving 9 to 4 through the empty
  // second row completes a run of five, and only the other colour at cell 26 (2 * 9 + 8) remains.
  LoadBoard(*model, {"0000.....", "0........", "........1", ".........", ".........", ".........", ".........",
                     ".........", "........."});
  SetQueue(0, 2, 50);
  SetQueue(1, 3, 60);
  SetQueue(2, 4, 70);
  const std::string queue = QueueText();
  model->SetScore(0);
  Tap(9);
  Tap(4);
  EXPECT_EQ(model->CountBalls(), 1);
  EXPECT_NE(model->GetPiece(26), nullptr);
  EXPECT_GT(model->GetScore(), 0);
  // A clearing move leaves the queue for the next turn, and there is nothing to undo after it.
  EXPECT_EQ(QueueText(), queue);
  EXPECT_FALSE(model->CanUndo());
}

TEST_F(ClassicScreenTest, UndoButtonRestoresBoardQueueAndScore) {
  StartGame();
  LoadBoard(*model, kTwo);
  SetQueue(0, 2, 50);
  SetQueue(1, 3, 60);
  SetQueue(2, 4, 70);
  model->SetScore(11);
  const std::string board = Board(), queue = QueueText();
  Tap(1);
  Tap(44);
  // Makes sure the move really happened; otherwise the comparison after the undo would pass
  // without proving anything.
  ASSERT_NE(Board(), board);
  Click(WIDGET_UNDO);
  EXPECT_EQ(Board(), board);
  EXPECT_EQ(QueueText(), queue);
  EXPECT_EQ(model->GetScore(), 11);
  // One undo uses up the stored move, so the button goes back to disabled.
  EXPECT_TRUE(screen->FindWidget(WIDGET_UNDO)->IsDisabled());
  EXPECT_FALSE(model->CanUndo());
}

TEST_F(ClassicScreenTest, HintLeavesTheBoardAndWaitsForAnActiveGame) {
  StartGame();
  // Three balls of colour 0 lie in cells 0 to 2 and a fourth at cell 80, so cell 3 is where that
  // one would lengthen the row.
  LoadBoard(*model, {"000......", ".........", ".........", ".........", ".........", ".........", ".........",
                     ".........", "1.......0"});
  model->SetAnimationOn(true);
  const std::string board = Board();
  painter.log.clear();
  Click(WIDGET_HINT);
  EXPECT_EQ(Board(), board);
  EXPECT_EQ(painter.Count("Erase 3"), 1);
  // With the game inactive the same click must draw nothing, so the log is emptied first to count
  // this click alone.
  screen->SetGameActive(0);
  painter.log.clear();
  Click(WIDGET_HINT);
  EXPECT_EQ(painter.Count("Erase"), 0);
}

TEST_F(ClassicScreenTest, FillingTheBoardEndsTheGameAndKeepsTheBestScore) {
  StartGame();
  // A full board without runs but for 77, 78 (free) and 79, 80.
  LoadPattern(*model, {78, 79, 80});
  // Moving 77 to 78 empties cell 77 again, so the three queued balls fit exactly into 77, 79 and
  // 80 and all 81 cells are taken.
  SetQueue(0, 0, 77);
  SetQueue(1, 0, 79);
  SetQueue(2, 0, 80);
  model->SetBestScore(LEVEL_BEGINNER, 77);
  Tap(77);
  Tap(78);
  EXPECT_TRUE(screen->IsGameOver());
  EXPECT_FALSE(screen->IsGameActive());
  ASSERT_TRUE(g_appState.gameOver);
  EXPECT_FALSE(g_appState.gameOver->IsOnline());
  // Taps after the end do nothing.
  const std::string board = Board();
  Tap(0);
  Tap(78);
  EXPECT_EQ(Board(), board);
  // What a later start reads from the disk.
  CSettingsFile again;
  // A separate settings object has nothing in memory from the game, so these values can only come
  // from the saved file.
  again.SetFolder(u"\\Kolva");
  EXPECT_EQ(again.ReadGamesPlayed(GAME_CLASSIC), 1);
  EXPECT_EQ(again.ReadBestScore(GAME_CLASSIC, LEVEL_BEGINNER), 77);
}

TEST_F(ClassicScreenTest, ButtonsOfEachGameType) {
  struct Case {
    int type;
    bool hintDisabled;
    bool optionsDisabled;
    bool tournamentInfo;
  } cases[] = {
      {GAME_CLASSIC, false, false, false},
      {GAME_CHAMPIONSHIP, true, false, false},
      {GAME_TOURNAMENT, true, true, true},
  };
  for (const Case& c : cases) {
    // The kit stays Classic throughout; only the type given to the model before the screen is
    // created changes the buttons.
    StartGame(c.type);
    EXPECT_TRUE(screen->FindWidget(WIDGET_UNDO)->IsDisabled()) << c.type;
    EXPECT_EQ(screen->FindWidget(WIDGET_HINT)->IsDisabled(), c.hintDisabled) << c.type;
    EXPECT_EQ(screen->FindWidget(WIDGET_OPTIONS)->IsDisabled(), c.optionsDisabled) << c.type;
    EXPECT_EQ(screen->FindWidget(WIDGET_TOURNAMENT_INFO) != nullptr, c.tournamentInfo) << c.type;
    EXPECT_NE(screen->FindWidget(WIDGET_NEXT_BAR), nullptr);
    // Cell widgets have the id 5000 plus the cell, so 5000 and 5080 are the first and last of the
    // 81 cells.
    EXPECT_NE(screen->FindWidget(5000), nullptr);
    EXPECT_NE(screen->FindWidget(5080), nullptr);
    EXPECT_EQ(screen->GetId(), SCREEN_GAME);
  }
}

TEST_F(ClassicScreenTest, OptionsOpensTheLevelChooserOnlyInAChampionshipGame) {
  StartGame(GAME_CHAMPIONSHIP);
  Click(WIDGET_OPTIONS);
  EXPECT_TRUE(g_appState.levelChooser);
  EXPECT_FALSE(g_appState.optionsClassic);
  // The level chooser from the first half is still open here, so only the options screen is
  // checked in the second half.
  StartGame(GAME_CLASSIC);
  Click(WIDGET_OPTIONS);
  EXPECT_TRUE(g_appState.optionsClassic);
}

TEST_F(ClassicScreenTest, MenuButtonLeavesTheGameRunningBehindAResumableMenu) {
  StartGame();
  Click(WIDGET_MENU);
  ASSERT_TRUE(g_appState.mainMenu);
  EXPECT_FALSE(g_appState.mainMenu->FindWidget(MENU_RESUME)->IsDisabled());
  // The menu opens without replacing the game screen: it is the same object, still active, which
  // is what the enabled resume button relies on.
  EXPECT_EQ(g_appState.gameScreen.Get(), screen);
  EXPECT_TRUE(screen->IsGameActive());
}

TEST_F(ClassicScreenTest, RightButtonStartsOver) {
  StartGame();
  // Fills every cell but 0, so the three balls counted afterwards show that a new board was dealt
  // and not the old one kept.
  LoadPattern(*model, {0});
  model->SetScore(40);
  BOOL handled = 0;
  Send(WM_RBUTTONDOWN, 0, 0, &handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(model->CountBalls(), 3);
  EXPECT_EQ(model->GetScore(), 0);
  EXPECT_TRUE(screen->IsGameActive());
}

}  // namespace
