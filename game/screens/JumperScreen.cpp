/*
 * Runs the game against a clock on top of the shared game screen. Window timers drive it through
 * OnMessage: one counts down and places the next balls when the time is up, one animates the
 * selected ball and one moves the previews. A move with a path restarts the countdown, then either
 * removes a run and scores or places the next balls itself. Code that changes the board therefore
 * stops the play timer first and starts it again when the board is settled. The pause button's
 * checked state is the only record of a pause, and whatever restarts the clock has to respect it.
 */
#include "game/screens/JumperScreen.h"

#include <new>

#include "framework/app/Application.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/Messages.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/SkinPicture.h"
#include "framework/ui/TextLabel.h"
#include "framework/ui/ToggleButton.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "game/app/WidgetIds.h"
#include "game/board/Painter.h"
#include "game/jumper/BounceCycle.h"
#include "game/jumper/ScoreTable.h"
#include "game/kits/GameKit.h"
#include "game/model/Ball.h"
#include "game/model/Board.h"
#include "game/model/GameModel.h"
#include "game/model/MoveRecord.h"
#include "game/model/QueuedBall.h"
#include "game/screens/BoardScreenSteps.h"
#include "game/sound/SoundEffects.h"
#include "game/widgets/NextBar.h"
#include "platform/gdi.h"
#include "platform/strings.h"
#include "platform/time.h"
#include "platform/window.h"

namespace {

// Keeps a completed run on the display for a moment before its balls go.
constexpr DWORD BEFORE_REMOVAL_MS = 300;
constexpr int RUN_LENGTH = 5;

constexpr RECT COUNTDOWN_RECT = {70, 289, 86, 298};
constexpr RECT SCORE_RECT = {15, 292, 50, 304};
constexpr RECT BEST_RECT = {108, 292, 141, 304};
// A COLORREF holds its bytes as 0x00BBGGRR, so blue is the high one of the three and red the low
// one.
constexpr COLORREF PURE_BLUE = 0x00FF0000;
constexpr COLORREF PURE_RED = 0x000000FF;

struct SButtonItems {
  int id;
  const char* normal;
  const char* pressed;
  const char* disabled;
  bool sizedByNormal;
};

// Undo alone has a disabled picture, being the one button of this table that the screen switches
// off.
constexpr SButtonItems BUTTONS[] = {
    {WIDGET_UNDO, "ButtonUndo", "ButtonUndoPushed", "ButtonUndoDisabled", false},
    {WIDGET_HINT, "ButtonHint", "ButtonHintPushed", nullptr, false},
    {WIDGET_OPTIONS, "ButtonOptions", "ButtonOptionsPushed", nullptr, false},
    {WIDGET_MENU, "ButtonMenu", "ButtonMenuPushed", nullptr, true},
};

CDrawSurface* AppSurface() { return g_pApplication ? g_pApplication->GetSurface() : nullptr; }

CTextLabel* MakeLabel(int id, const RECT& rect, LONG height, LONG weight, COLORREF colour, int value) {
  CTextLabel* label = MakeNumberLabel(id, rect, u"Comic Sans MS", height, weight, value);
  if (label) label->SetTextColour(colour);
  return label;
}

// A clip rectangle cut to the canvas; false when nothing of it is left.
bool ClipToCanvas(LONG* x, LONG* y, LONG* w, LONG* h) {
  LONG left = *x < 0 ? 0 : *x;
  LONG top = *y < 0 ? 0 : *y;
  // The right edge is taken from the uncut x, so the width loses just what lies outside: x = -4
  // and w = 20 give left 0, right 16 and a width of 16. The caller's values change only when
  // something is left.
  LONG right = *x + *w > CANVAS_WIDTH ? CANVAS_WIDTH : *x + *w;
  LONG bottom = *y + *h > CANVAS_HEIGHT ? CANVAS_HEIGHT : *y + *h;
  if (right <= left || bottom <= top) return false;
  *x = left;
  *y = top;
  *w = right - left;
  *h = bottom - top;
  return true;
}

}  // namespace

CJumperScreen::CJumperScreen(int level) {
  nLevel = level;
  AddBoardWidgets();
  AddNextBar(2);
  AddButtons();
  // The font is registered before AddLabels makes the labels that ask for Comic Sans MS, so they
  // can find it on a device that lacks it.
  AddScreenFont(u"comic.ttf");
  AddLabels();
}

void CJumperScreen::AddButtons() {
  CSkin* skin = g_appState.pSkinInUse;
  for (const SButtonItems& items : BUTTONS) {
    CPushButton* button =
        MakeSkinButton(skin, items.id, items.normal, items.pressed, items.disabled, items.sizedByNormal);
    if (!button) continue;
    // There is no move to take back yet; Draw sets the button's state anew each time.
    button->SetDisabled(items.id == WIDGET_UNDO);
    AddWidget(3, button);
  }
  const SSkinPicture pause = LookUpPicture(skin, "ButtonPause");
  if (auto* toggle = new (std::nothrow) CToggleButton(pause.x, pause.y, pause.w, pause.h)) {
    toggle->SetId(WIDGET_PAUSE);
    toggle->SetRect(pause.x, pause.y, pause.x + pause.w, pause.y + pause.h);
    SetButtonPictures(toggle, skin, "ButtonPause", "ButtonPausePushed", "ButtonPause", nullptr);
    toggle->SetChecked(0);
    AddWidget(3, toggle);
  }
}

void CJumperScreen::AddLabels() {
  if (CTextLabel* label = MakeLabel(WIDGET_COUNTDOWN, COUNTDOWN_RECT, 14, 700, PURE_BLUE, JUMPER_FIRST_PERIOD)) {
    // Its 14-pixel font is taller than its ten rows: centred on one line the
    // digits fit, where the text's top line would leave only their tops.
    label->SetFormat(DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    AddWidget(3, label);
  }
  CGameModel* model = GetGameModel();
  if (CTextLabel* label = MakeLabel(WIDGET_SCORE, SCORE_RECT, 13, 600, PURE_RED, model ? model->GetScore() : 0))
    AddWidget(4, label);
  if (CTextLabel* label =
          MakeLabel(WIDGET_BEST, BEST_RECT, 13, 600, PURE_RED, model ? model->GetBestScore(nLevel) : 0))
    AddWidget(4, label);
}

bool CJumperScreen::IsPaused() const {
  auto* pause = dynamic_cast<CToggleButton*>(FindWidget(WIDGET_PAUSE));
  // If the toggle could not be made, the game counts as running and cannot be paused.
  return pause && pause->IsChecked();
}

void CJumperScreen::SetCountdownLabel(int value) { GetView()->SetLabelNumber(WIDGET_COUNTDOWN, value); }

void CJumperScreen::StartPlayTimer() { GetView()->StartTimer(TIMER_PLAY, PLAY_TICK_MS); }

void CJumperScreen::StopPlayTimer() { GetView()->StopTimer(TIMER_PLAY); }

void CJumperScreen::StartJumperPreviews() {
  CGameModel* model = GetGameModel();
  // This timer has its own id, so the base class's StartPreviewTimer and StopPreviewTimer do not
  // affect it; StopAllTimers does.
  if (model && model->IsShowNextPositions()) GetView()->StartTimer(TIMER_PREVIEW_JUMPER, PREVIEW_PERIOD_MS);
}

void CJumperScreen::StopAllTimers() {
  GetView()->StopTimer(TIMER_PLAY);
  GetView()->StopTimer(TIMER_PREVIEW_JUMPER);
  GetView()->StopTimer(TIMER_BOUNCE);
}

bool CJumperScreen::WindowInFront() const {
  HWND window = g_pApplication ? g_pApplication->GetWindow() : nullptr;
  return window && GetForegroundWindow() == window;
}

int CJumperScreen::Draw(CDrawSurface* surface) {
  CGameModel* model = GetGameModel();
  // Deciding this at every draw means that code changing the undo state needs only a Redraw to
  // bring the button up to date.
  if (CWidget* undo = FindWidget(WIDGET_UNDO)) undo->SetDisabled(!model || !model->CanUndo() || IsPaused());
  return CGameScreen::Draw(surface);
}

void CJumperScreen::DrawOverBoard(CDrawSurface* surface) { DrawLevelIndicator(surface, nLevel); }

void CJumperScreen::BeginGame() {
  // The restart must not leave the bounce drawing at a cell that is gone.
  GetView()->StopTimer(TIMER_BOUNCE);
  CGameScreen::BeginGame();
}

// Placing balls can leave the selected cell empty. The record would then go on naming that cell as
// the start of the next move, and the bounce timer would have no ball to animate.
void CJumperScreen::DropStaleSelection() {
  CGameModel* model = GetGameModel();
  if (!model || !pMove) return;
  const int selected = pMove->GetSelected();
  if (selected == -1 || model->GetPiece(selected)) return;
  pMove->SetSelected(-1);
  GetView()->StopTimer(TIMER_BOUNCE);
}

int CJumperScreen::OnCellTapped() {
  CGameModel* model = GetGameModel();
  if (!bGameActive || !model || !pMove || IsPaused()) return 0;
  // A tap that only selects, or does nothing, ends here with its own result; the rest runs only
  // when a selected ball is to move to the tapped cell.
  const int selection = TapSelection(model, pMove);
  if (selection != TAP_MOVE_WANTED) return selection;
  const int target = pMove->GetTarget();
  model->DeselectBall(pMove->GetSelected());
  int path[PATH_MAX_CELLS];
  int length = 0;
  // The path is looked for before the clock is touched, so a tap on an unreachable cell wins the
  // player no time.
  const bool reachable = model->FindPath(pMove, path, &length);
  if (reachable) {
    StopPlayTimer();
    countdown.RestartForMove();
    SetCountdownLabel(countdown.GetPeriod());
    Redraw();
  }
  if (model->IsSoundOn()) model->PlayEffectSync(EFFECT_MOVE);
  if (!model->MoveBall(pMove)) {
    // The timer was stopped for a move that did not happen.
    if (reachable) StartPlayTimer();
    return 0;
  }
  pMove->SetSelected(-1);
  CBall* list[COLLECT_LIST_SIZE];
  int count = 0;
  model->CollectRuns(target, list, &count);
  // A run ends the turn without new balls, a shorter group brings them: a count of 4 goes on to
  // PlaceNextBalls, a count of 5 skips it and is removed below.
  if (count < RUN_LENGTH) {
    // False means the balls found no room. The play timer was stopped for the move and is not
    // started again, as the game is over.
    if (!model->PlaceNextBalls()) {
      EndGame();
      return 1;
    }
    StartPlayTimer();
    Redraw();
    return 1;
  }
  // This blocks the message loop, so no timer tick or tap is handled during the wait;
  // HandleCellTap drops the input that piles up.
  Sleep(BEFORE_REMOVAL_MS);
  model->RemoveBalls(target, list, count);
  model->AddScore(count);
  // The new score can change the period, so the level is settled before the countdown restarts.
  UpdateJumperLevel();
  countdown.RestartAfterTick();
  StartPlayTimer();
  Redraw();
  return 1;
}

void CJumperScreen::UpdateJumperLevel() {
  CGameModel* model = GetGameModel();
  CGameKit* kit = GetCurrentKit();
  // Starts as the current period, so if ApplyScoreRow leaves it alone the same value is written
  // back below.
  int period = countdown.GetPeriod();
  const SScoreRow* row = ApplyScoreRow(model, kit, GetView()->GetNextBalls(), &period);
  // The kit's level is copied to the screen because the level indicator and the best-score label
  // work from nLevel.
  if (row && row->level != ROW_UNCHANGED && kit) ApplyLevel(kit->GetLevel());
  countdown.SetPeriod(period);
  Redraw();
}

void CJumperScreen::OnPlayTick() {
  // A game that is over or left for online play gets no more balls.
  if (!bGameActive) {
    StopPlayTimer();
    return;
  }
  const bool timeUp = countdown.Tick();
  SetCountdownLabel(countdown.GetCountdown());
  if (CDrawSurface* surface = AppSurface()) {
    // Only the countdown label reaches the display.
    surface->SetClip(COUNTDOWN_RECT.left, COUNTDOWN_RECT.top, COUNTDOWN_RECT.right - COUNTDOWN_RECT.left,
                     COUNTDOWN_RECT.bottom - COUNTDOWN_RECT.top);
    surface->BeginDraw();
    // The whole screen is drawn through the clip, which also restores the background under the old
    // digits.
    Draw(surface);
    surface->EndDraw();
    // Without this, later drawing would still be cut to the countdown label.
    surface->ResetClip();
  }
  if (!timeUp) return;
  // Stays off while balls are placed, and for good if that ends the game.
  StopPlayTimer();
  CGameModel* model = GetGameModel();
  if (!model) return;
  // The previews are erased while the queue still holds the balls about to be placed, since each
  // one knows the cell it was drawn on.
  if (CNextBar* bar = GetNextBar())
    for (int i = 0; i < bar->GetBallCount(); ++i)
      if (CQueuedBall* queued = bar->GetQueuedBall(i)) queued->ErasePreview(AppSurface());
  // The result is kept until the undo data and a stale selection are cleared, so that happens when
  // the game ends here as well.
  const bool room = model->PlaceNextBalls();
  // The balls placed by the clock belong to no move the player made.
  model->GetUndo().ClearUndo();
  DropStaleSelection();
  if (!room) {
    EndGame();
    return;
  }
  countdown.RestartAfterTick();
  StartPlayTimer();
  Redraw();
}

void CJumperScreen::OnBounceTick() {
  CGameModel* model = GetGameModel();
  const int cell = pMove ? pMove->GetSelected() : -1;
  CBall* piece = model ? model->GetPiece(cell) : nullptr;
  // The timer ends itself once the selected cell has no jumping ball, so code that deselects a
  // ball need not stop it.
  if (!piece || !piece->IsJumping()) {
    GetView()->StopTimer(TIMER_BOUNCE);
    return;
  }
  const CBoardGeometry& geometry = g_appState.boardGeometry;
  const POINT corner = geometry.CellTopLeft(cell);
  LONG x = corner.x;
  LONG y = corner.y;
  LONG w = geometry.GetCellSize();
  LONG h = w;
  CDrawSurface* surface = AppSurface();
  if (surface && ClipToCanvas(&x, &y, &w, &h)) {
    surface->SetClip(x, y, w, h);
    surface->BeginDraw();
    // The patch uses the uncut corner, so a cell reaching over the canvas edge is not shifted; the
    // clip cuts off the excess. It wipes out the previous frame before the next is drawn.
    DrawBoardPatch(surface, corner.x, corner.y, corner.x + geometry.GetCellSize(),
                   corner.y + geometry.GetCellSize());
    DrawJumpFrame(surface, cell, TheBounceCycle().GetFrame());
    surface->EndDraw();
    surface->ResetClip();
  }
  TheBounceCycle().Next();
}

void CJumperScreen::OnPauseToggled() {
  // The toggle has already changed when its notification arrives, so this is the new state.
  const bool paused = IsPaused();
  if (CWidget* undo = FindWidget(WIDGET_UNDO)) {
    CGameModel* model = GetGameModel();
    undo->SetDisabled(paused || !model || !model->CanUndo());
    if (CDrawSurface* surface = AppSurface()) {
      surface->BeginDraw();
      // Only the Undo button is drawn again, as nothing else on the board changes with a pause.
      undo->Draw(surface);
      surface->EndDraw();
    }
  }
  // The countdown object is not touched, so play resumes with the time that was left.
  if (paused)
    StopPlayTimer();
  else
    StartPlayTimer();
}

void CJumperScreen::OnButton(int id) {
  CGameModel* model = GetGameModel();
  switch (id) {
    case WIDGET_MENU:
      OpenMainMenuToResume();
      break;
    case WIDGET_HINT:
      PlayIfSoundOn(EFFECT_HINT);
      if (!bGameActive || !model) break;
      // During a pause the clock is already stopped and must stay so; the path below would start
      // it again.
      if (IsPaused()) {
        model->ShowHint();
        break;
      }
      // The time spent showing the hint is not taken from the player's countdown.
      StopPlayTimer();
      model->ShowHint();
      StartPlayTimer();
      break;
    case WIDGET_UNDO:
      // Besides the button being off, this keeps the StartPlayTimer below from ending a pause.
      if (IsPaused()) break;
      StopPlayTimer();
      UndoLastMove();
      StartPlayTimer();
      break;
    case WIDGET_OPTIONS:
      if (CScreen* options = g_appState.optionsJumper.NewScreen()) options->Activate();
      break;
    default:
      break;
  }
}

LRESULT CJumperScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) {
  // Done before the common handler, which may take the message and return early. A finished game
  // needs no test here: OnPlayTick stops the timer at its first tick when no game is active.
  if (message == UIM_FOCUS_IN) {
    if (!IsPaused()) StartPlayTimer();
    StartJumperPreviews();
  }
  if (HandleCommonMessage(this, app, message, wParam, lParam, handled, COMMON_STANDARD)) return 0;
  switch (message) {
    case WM_RBUTTONDOWN:
      RestartGame(handled);
      break;
    case WM_TIMER:
      // Behind another window the game stands still; UIM_FOCUS_IN starts the clock and the
      // previews again.
      if (!WindowInFront()) {
        StopAllTimers();
        break;
      }
      if (wParam == TIMER_PLAY)
        OnPlayTick();
      else if (wParam == TIMER_BOUNCE)
        OnBounceTick();
      else if (wParam == TIMER_PREVIEW_JUMPER)
        StepPreviews(nullptr);
      if (handled) *handled = 1;
      break;
    case UIM_NOTIFY: {
      const WORD code = HIWORD(wParam);
      if (code == UIN_TAPPED) {
        // Taps on the board are swallowed during a pause, so a halted clock cannot be used to make
        // moves.
        if (IsPaused()) {
          if (handled) *handled = 1;
          break;
        }
        HandleCellTap(wParam, handled);
        break;
      }
      if (code == UIN_TOGGLED && LOWORD(wParam) == WIDGET_PAUSE)
        OnPauseToggled();
      else if (code == UIN_CLICKED)
        OnButton(LOWORD(wParam));
      else
        break;
      // Reached only after a toggle or a click; other codes leave the switch above and stay
      // unhandled. Input queued while the button did its work is dropped.
      FlushInput();
      if (handled) *handled = 1;
      break;
    }
    case UIM_SHOWN:
      PlayIfSoundOn(EFFECT_CLICK);
      StartJumperPreviews();
      // A game left paused is still paused when the screen comes back.
      if (!IsPaused()) StartPlayTimer();
      break;
    case UIM_HIDDEN:
      StopAllTimers();
      break;
    default:
      break;
  }
  return 0;
}
