/*
 * Connects the game model with the widgets it is played through, in both directions. A tap on a
 * cell area becomes the target in pMove, and the virtual OnCellTapped acts on it; the model
 * answers through the screen's view object, which passes label numbers, timers and score saving on
 * to widgets, the main window and the settings file. BeginGame opens play and EndGame closes it,
 * with bGameActive marking the time between. The model and the kit are looked up at each use
 * instead of being held, so a missing one has to be expected everywhere.
 */
#include "game/screens/GameScreen.h"

#include <new>

#include "framework/app/Application.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/Messages.h"
#include "framework/ui/SkinPicture.h"
#include "framework/ui/TextLabel.h"
#include "game/app/AppState.h"
#include "game/board/BoardPainter.h"
#include "game/board/SkinBoardPainter.h"
#include "game/kits/GameKit.h"
#include "game/kits/GameType.h"
#include "game/model/Board.h"
#include "game/model/GameModel.h"
#include "game/model/MoveRecord.h"
#include "game/model/QueuedBall.h"
#include "game/screens/GameOverScreen.h"
#include "game/sound/SoundEffects.h"
#include "game/widgets/ClickArea.h"
#include "game/widgets/NextBar.h"
#include "platform/gdi.h"
#include "platform/random.h"
#include "platform/strings.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace {
HWND MainWindow() { return g_pApplication ? g_pApplication->GetWindow() : nullptr; }

// The rules draw through the installed painter; a game screen installs the
// skin painter on the application's surface unless another one is in place.
void EnsureBoardPainter() {
  // Static, so the painter outlives the screen that installs it; the pointer given to
  // SetBoardPainter stays valid after that screen is deleted.
  static CSkinBoardPainter painter;
  if (!GetBoardPainter()) SetBoardPainter(&painter);
}
}  // namespace

CGameScreenView::~CGameScreenView() = default;

CBallQueue* CGameScreenView::GetNextBalls() {
  CNextBar* bar = pOwner->GetNextBar();
  return bar ? bar->GetQueue() : nullptr;
}

void CGameScreenView::DrawNextBar(CDrawSurface* surface) {
  if (CNextBar* bar = pOwner->GetNextBar()) bar->Draw(surface);
}

void CGameScreenView::SetLabelNumber(int widgetId, int value) {
  // A missing widget and a widget that is no text label both end as null here. The longest int,
  // -2147483648, takes 11 characters and a terminator, so 16 are enough.
  auto* label = dynamic_cast<CTextLabel*>(pOwner->FindWidget(widgetId));
  if (!label) return;
  WCHAR text[16];
  wsprintfW(text, u"%d", value);
  label->SetText(text);
}

int CGameScreenView::FindBombCluster(int pattern, int cell, CBall** list, int* count) {
  return pOwner->FindBombCluster(pattern, cell, list, count);
}

void CGameScreenView::StartTimer(UINT id, UINT periodMs) {
  // With no callback the ticks arrive as WM_TIMER at the main window. Starting an id that already
  // runs restarts its period and adds no second timer.
  if (HWND window = MainWindow()) SetTimer(window, id, periodMs, nullptr);
}

void CGameScreenView::StopTimer(UINT id) {
  if (HWND window = MainWindow()) KillTimer(window, id);
}

void CGameScreenView::SaveLastScore(int gameType) { g_appState.settingsFile.SaveLastScore(gameType); }

void CGameScreenView::SaveBestScores(int gameType) { g_appState.settingsFile.SaveBestScores(gameType); }

CGameScreen::CGameScreen()
    : CScreen(GAME_SCREEN_LAYERS, SCREEN_GAME, 0, 0, 240, 320),
      pMove(nullptr),
      bGameActive(0),
      bGameOver(0),
      nLevel(0),
      view(this),
      szFontPath{},
      bFontAdded(false) {
  EnsureBoardPainter();
  CGameKit* kit = GetCurrentKit();
  // The kit chooses the record's class; without a kit a plain one serves. The screen owns it, and
  // it may be null after a failed allocation, so users of pMove test it first.
  pMove = kit ? kit->CreateMoveRecord() : new (std::nothrow) CMoveRecord();
}

// The model is detached only while it still points at this screen's own view. If another screen
// has attached itself in the meantime, its link must stay.
CGameScreen::~CGameScreen() {
  // The model must not report to a screen that is gone.
  if (CGameModel* model = GetGameModel(); model && model->GetGameScreen() == &view) model->SetGameScreen(nullptr);
  delete pMove;
  if (bFontAdded) RemoveFontResourceW(szFontPath);
}

int CGameScreen::Draw(CDrawSurface* surface) {
  if (surface) surface->BeginDraw();
  // The widgets come first because the background picture fills the whole 240 x 320 screen and
  // would cover a board drawn before it.
  CScreen::Draw(surface);
  if (CGameModel* model = GetGameModel()) model->DrawBoard(surface);
  DrawOverBoard(surface);
  if (surface) surface->EndDraw();
  return 1;
}

void CGameScreen::DrawOverBoard(CDrawSurface*) {}

LRESULT CGameScreen::OnMessage(CApplication*, UINT, WPARAM, LPARAM, BOOL*) { return 0; }

int CGameScreen::OnCellTapped() { return 0; }

void CGameScreen::BeginGame() {
  bGameActive = 1;
  bGameOver = 0;
  if (pMove) {
    // -1 stands for no cell. An index kept from the last game could name a cell whose ball NewGame
    // takes away.
    pMove->SetTarget(-1);
    pMove->SetSelected(-1);
  }
  if (CGameModel* model = GetGameModel()) model->NewGame();
}

int CGameScreen::FindBombCluster(int, int, CBall**, int*) { return -1; }

CNextBar* CGameScreen::GetNextBar() const { return dynamic_cast<CNextBar*>(FindWidget(WIDGET_NEXT_BAR)); }

void CGameScreen::PlayIfSoundOn(int effect) {
  CGameModel* model = GetGameModel();
  if (model && model->IsSoundOn()) model->PlayEffect(effect);
}

// Best scores are saved once on each path, also when no game-over screen could be made. A
// championship saves them after the new screen's Activate returns, the other types before it.
void CGameScreen::EndGame() {
  CGameModel* model = GetGameModel();
  PlayIfSoundOn(EFFECT_GAME_OVER);
  bGameOver = 1;
  bGameActive = 0;
  // Without a model the game is counted and saved as a Classic one.
  const int type = model ? model->GetGameType() : GAME_CLASSIC;
  g_appState.settingsFile.CountGamePlayed(type);
  const BYTE online = type == GAME_CHAMPIONSHIP || type == GAME_TOURNAMENT;
  CGameOverScreen* over = g_appState.gameOver.Replace(new (std::nothrow) CGameOverScreen(online));
  if (!over) {
    g_appState.settingsFile.SaveBestScores(type);
    return;
  }
  SendToScreen(over, WM_PAINT, 0, 0, nullptr);
  if (type == GAME_CHAMPIONSHIP) {
    over->Activate();
    g_appState.settingsFile.SaveBestScores(type);
  } else {
    g_appState.settingsFile.SaveBestScores(type);
    over->Activate();
  }
}

void CGameScreen::AddBoardWidgets() {
  SSkinPicture background = LookUpPicture(g_appState.pSkinInUse, "GameBG");
  if (auto* widget = new (std::nothrow) CImageWidget(WIDGET_GAME_BG, 0, 0, 240, 320, background.image))
    AddWidget(0, widget);
  AddCellWidgets();
}

void CGameScreen::AddNextBar(UINT layer) {
  CGameKit* kit = GetCurrentKit();
  if (CNextBar* bar = kit ? kit->CreateNextBar() : nullptr) {
    // GetNextBar finds the bar by this id; without it the model would get no queue and the
    // previews would not be drawn.
    bar->SetId(WIDGET_NEXT_BAR);
    bar->SetBallCount(3);
    AddWidget(layer, bar);
  }
}

void CGameScreen::AddScreenFont(const WCHAR* fileName) {
  wsprintfW(szFontPath, u"%s\\Res\\%s", g_szInstallDir, fileName);
  // A failed registration leaves the flag false, so the destructor removes only a font that was
  // really added, using the same stored path.
  bFontAdded = AddFontResourceW(szFontPath) != 0;
}

void CGameScreen::UndoLastMove() {
  if (CWidget* undo = FindWidget(WIDGET_UNDO)) undo->SetDisabled(1);
  CGameModel* model = GetGameModel();
  if (model && pMove) {
    // The ball is deselected while the selected index still matches the board; UndoMove may change
    // what stands on that cell.
    if (pMove->GetSelected() != -1) model->DeselectBall(pMove->GetSelected());
    pMove->SetSelected(-1);
    model->UndoMove();
  }
  Redraw();
}

void CGameScreen::ShowHintIfActive() {
  PlayIfSoundOn(EFFECT_HINT);
  CGameModel* model = GetGameModel();
  if (bGameActive && model) model->ShowHint();
}

void CGameScreen::RestartGame(BOOL* handled) {
  // A virtual call, so a derived screen's own preparation runs on a restart too.
  BeginGame();
  Redraw();
  if (handled) *handled = 1;
}

void CGameScreen::AddCellWidgets() {
  const CBoardGeometry& geometry = g_appState.boardGeometry;
  const RECT board = geometry.GetBoardRect();
  const int cell = geometry.GetCellSize();
  const int columns = geometry.GetColumns();
  const int rows = geometry.GetRows();
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      // Cells are numbered row by row. With nine columns, row 2 and column 4 give 22, and the area
      // gets the id 5022; HandleCellTap subtracts the base again to get back to 22.
      const int index = row * columns + column;
      auto* area = new (std::nothrow) CClickArea(board.left + column * cell, board.top + row * cell, cell, cell);
      if (!area) continue;
      area->SetId(CLICK_AREA_ID_BASE + index);
      area->SetCellIndex(index);
      AddWidget(1, area);
    }
}

bool CGameScreen::HandleCellTap(WPARAM wParam, BOOL* handled) {
  if (HIWORD(wParam) != UIN_TAPPED) return false;
  const int cell = static_cast<int>(LOWORD(wParam)) - CLICK_AREA_ID_BASE;
  // Other widgets can send taps as well: an id just below the base gives -1, and one past the last
  // area gives BOARD_CELLS. Both are left for the caller.
  if (cell < 0 || cell >= BOARD_CELLS || !pMove) return false;
  pMove->SetTarget(cell);
  OnCellTapped();
  // A move can hold up the message loop for a while. Taps queued in that time were aimed at the
  // board as it was before, so they must not act on the new one.
  FlushInput();
  if (handled) *handled = 1;
  return true;
}

void CGameScreen::StartPreviewTimer() {
  CGameModel* model = GetGameModel();
  if (model && model->IsShowNextPositions()) view.StartTimer(TIMER_PREVIEW, PREVIEW_PERIOD_MS);
}

void CGameScreen::StopPreviewTimer() { view.StopTimer(TIMER_PREVIEW); }

void CGameScreen::StepPreviews(BOOL* handled) {
  HWND window = MainWindow();
  if (!window || GetForegroundWindow() != window) {
    StopPreviewTimer();
    return;
  }
  CGameModel* model = GetGameModel();
  CBoardPainter* painter = GetBoardPainter();
  CNextBar* bar = GetNextBar();
  if (model && painter && bar && model->IsShowNextPositions()) {
    CDrawSurface* surface = painter->GetSurface();
    const int size = painter->GetCellSize();
    const int balls = model->CountBalls();
    for (int i = 0; i < bar->GetBallCount(); ++i) {
      CQueuedBall* queued = bar->GetQueuedBall(i);
      if (!queued || !queued->GetPiece()) continue;
      const int cell = queued->GetCell();
      // Preview i needs a free cell after the i balls before it have taken theirs. With 81 cells
      // and 80 balls, i = 0 passes (80 < 81) and i = 1 is skipped (80 >= 80). A cell that has been
      // filled since is skipped too, or erasing it would wipe out its ball.
      if (balls >= BOARD_CELLS - i || cell < 0 || cell >= BOARD_CELLS || model->GetPiece(cell)) continue;
      painter->BeginDraw(surface);
      painter->EraseCell(surface, cell);
      POINT offset = queued->GetOffset();
      // Each axis moves by -1, 0 or 1 pixel from the last stored offset, so the preview wanders
      // instead of shaking around a fixed point. The limits below hold it between 0 and the cell
      // size: 0 with a step of -1 stays 0.
      offset.x += rand() % 3 - 1;
      offset.y += rand() % 3 - 1;
      offset.x = offset.x < 0 ? 0 : offset.x > size ? size : offset.x;
      offset.y = offset.y < 0 ? 0 : offset.y > size ? size : offset.y;
      queued->SetOffset(offset);
      queued->DrawPreview(surface);
      painter->EndDraw(surface);
    }
  }
  if (handled) *handled = 1;
}

void CGameScreen::Redraw() {
  // Draws at once through the virtual Draw, without waiting for a WM_PAINT.
  if (g_pApplication) Draw(g_pApplication->GetSurface());
}

CGameScreen* GetCurrentGameScreen() { return dynamic_cast<CGameScreen*>(g_appState.gameScreen.Get()); }
