// The path search on an open and a maze-like board, and whole seeded games
// played by always moving the first movable ball, with no painter: the cost
// of the rules alone. Pacing sleeps run on the virtual clock.
#include <benchmark/benchmark.h>

#include "game/kits/ClassicKit.h"
#include "game/model/Ball.h"
#include "game/model/BallQueue.h"
#include "game/model/Board.h"
#include "game/model/GameModel.h"
#include "game/model/GameView.h"
#include "game/model/MoveRecord.h"
#include "platform/random.h"
#include "platform/time.h"

namespace {

class CQuietView : public CGameView {
 public:
  CBallQueue queue{3};
  CBallQueue* GetNextBalls() override { return &queue; }
  void DrawNextBar(CDrawSurface*) override {}
  void SetLabelNumber(int, int) override {}
  int FindBombCluster(int, int, CBall**, int*) override { return -1; }
  void StartTimer(UINT, UINT) override {}
  void StopTimer(UINT) override {}
  void SaveLastScore(int) override {}
  void SaveBestScores(int) override {}
};

struct Setup {
  Setup() {
    PlatformClockUseVirtual(TRUE);
    SetCurrentKit(&kit);
    model = kit.CreateModel();
    model->SetGameScreen(&view);
  }
  ~Setup() {
    delete model;
    SetCurrentKit(nullptr);
  }
  void Load(const char* const rows[9]) {
    CBoard* board = model->GetBoard();
    board->Clear();
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c)
        if (rows[r][c] != '.') {
          CBall* ball = new CBall(rows[r][c] - '0');
          ball->SetCell(r * 9 + c);
          *board->GetCell(r * 9 + c) = ball;
        }
  }
  CClassicKit kit;
  CQuietView view;
  CGameModel* model = nullptr;
};

constexpr const char* kOpen[9] = {"0........", ".........", ".........", ".........", ".........",
                                  ".........", ".........", ".........", "........."};
// A winding corridor: the longest kind of path the board can hold.
constexpr const char* kMaze[9] = {"0.1111111", "1.......1", "1111111.1", "1.......1", "1.1111111",
                                  "1.......1", "1111111.1", "........1", "111111111"};

void SearchBench(benchmark::State& state, const char* const rows[9], int to) {
  Setup s;
  s.Load(rows);
  CMoveRecord move;
  move.SetSelected(0);
  move.SetTarget(to);
  int path[PATH_MAX_CELLS];
  int length = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(s.model->FindPath(&move, path, &length));
    benchmark::DoNotOptimize(path);
  }
  state.counters["cells"] = length;
}

void BM_FindPathOpen(benchmark::State& state) { SearchBench(state, kOpen, 80); }
void BM_FindPathMaze(benchmark::State& state) { SearchBench(state, kMaze, 63); }

// The first movable ball in cell order goes to the first free cell it can
// reach; when no ball can move the next balls come as Jumper's timer would.
bool FirstMove(CGameModel* model, CMoveRecord* move, int* searches) {
  int path[PATH_MAX_CELLS];
  int length = 0;
  for (int from = 0; from < BOARD_CELLS; ++from) {
    CBall* piece = model->GetPiece(from);
    if (!piece || !piece->CanMove()) continue;
    for (int to = 0; to < BOARD_CELLS; ++to) {
      if (model->GetPiece(to)) continue;
      move->SetSelected(from);
      move->SetTarget(to);
      ++*searches;
      if (model->FindPath(move, path, &length)) return true;
    }
  }
  return false;
}

void BM_SeededGame(benchmark::State& state) {
  Setup s;
  int64_t moves = 0, searches = 0, games = 0;
  unsigned seed = 1;
  for (auto _ : state) {
    s.model->NewGame();
    srand(seed++);
    CMoveRecord move;
    int searched = 0;
    for (bool over = false; !over;) {
      bool place = true;
      if (FirstMove(s.model, &move, &searched) && s.model->MoveBall(&move)) {
        ++moves;
        CBall* list[COLLECT_LIST_SIZE];
        int count = 0;
        s.model->CollectRuns(move.GetTarget(), list, &count);
        if (count >= 5) {
          s.model->RemoveBalls(move.GetTarget(), list, count);
          s.model->AddScore(count);
          place = false;
        }
      }
      if (place) over = !s.model->PlaceNextBalls();
    }
    searches += searched;
    ++games;
  }
  state.counters["moves/game"] = benchmark::Counter(double(moves) / double(games));
  state.counters["searches/move"] = benchmark::Counter(double(searches) / double(moves));
  state.counters["per_move"] =
      benchmark::Counter(double(moves), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_FindPathOpen);
BENCHMARK(BM_FindPathMaze);
BENCHMARK(BM_SeededGame);

}  // namespace

BENCHMARK_MAIN();
