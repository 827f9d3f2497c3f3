/*
 * Plays Bomber on the board: the constructor builds the widgets in layers, OnMessage sorts the
 * input, and OnCellTapped carries out a turn from the move through runs and clusters to a removal
 * or new balls. Bomb drags take a path of their own, from the pick through OnBombDragged to
 * OnBombDropped, with pHeldBomb as the screen's mark that a drag is on. The bomb bar owns a bomb
 * until TakeHeldBomb hands it over. The way Dynamites lie is kept in the state of the indicator,
 * which AddBomb reads and TurnDynamites flips.
 */
#include "game/screens/BomberScreen.h"

#include <new>

#include "framework/app/Application.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/HotSpot.h"
#include "framework/ui/Messages.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/SkinPicture.h"
#include "framework/ui/TextLabel.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "game/app/WidgetIds.h"
#include "game/board/Painter.h"
#include "game/bomber/BombKind.h"
#include "game/bomber/BombRules.h"
#include "game/bomber/ClusterShape.h"
#include "game/kits/GameKit.h"
#include "game/kits/GameType.h"
#include "game/model/Board.h"
#include "game/model/GameModel.h"
#include "game/model/MoveRecord.h"
#include "game/screens/BoardScreenSteps.h"
#include "game/sound/SoundEffects.h"
#include "game/widgets/Bomb.h"
#include "game/widgets/BombBar.h"
#include "game/widgets/NextBar.h"
#include "game/widgets/StateImage.h"
#include "platform/gdi.h"
#include "platform/strings.h"
#include "platform/time.h"

namespace {

// How long the collected balls stay in sight before RemoveBalls. The wait is a Sleep, so this
// thread handles no message meanwhile.
constexpr DWORD BEFORE_REMOVAL_MS = 300;
constexpr DWORD BEFORE_TURN_MS = 100;
// How long the turned indicator stays up before TurnDynamites hides the controls.
constexpr DWORD AFTER_TURN_MS = 1000;
// The fewest collected balls that lead to a removal; runs and clusters count together towards it.
constexpr int RUN_LENGTH = 5;
constexpr RECT SCORE_RECT = {62, 13, 102, 25};
constexpr RECT BEST_RECT = {181, 13, 221, 25};
constexpr LONG LABEL_FONT_HEIGHT = 11;
constexpr LONG LABEL_FONT_WEIGHT = 500;
// A COLORREF is laid out as 0x00BBGGRR, so 0x58 is red 88 with no green or blue, a dark red.
constexpr COLORREF LABEL_COLOUR = 0x58;
// Left, top, right, bottom: the area is 25 wide and 17 high, ending at 70 and 280.
constexpr RECT HOTSPOT_RECT = {45, 263, 45 + 25, 263 + 17};

struct SButtonItems {
  int id;
  const char* normal;
  const char* pressed;
  const char* disabled;
};

// Undo alone has a disabled picture, and it is the one button of the four that this screen
// disables.
constexpr SButtonItems BUTTONS[] = {
    {WIDGET_UNDO, "ButtonUndo", "ButtonUndoPushed", "ButtonUndoDisabled"},
    {WIDGET_HINT, "ButtonHint", "ButtonHintPushed", nullptr},
    {WIDGET_OPTIONS, "ButtonOptions", "ButtonOptionsPushed", nullptr},
    {WIDGET_MENU, "ButtonMenu", "ButtonMenuPushed", nullptr},
};

// The notifications that put the orientation controls away first: a cell
// tap and the four buttons. Hover and press reports of the controls
// themselves must leave them up, or they could never be used.
bool HidesRotateControls(WORD code, int id) {
  if (code == UIN_TAPPED) return true;
  if (code != UIN_CLICKED) return false;
  // The rotate button's own click is not in the list: it leads to TurnDynamites, which needs the
  // controls up and hides them itself.
  return id == WIDGET_UNDO || id == WIDGET_MENU || id == WIDGET_HINT || id == WIDGET_OPTIONS;
}

CDrawSurface* AppSurface() { return g_pApplication ? g_pApplication->GetSurface() : nullptr; }

// Without a model there are no positions to show, so the callers leave the preview timer alone.
bool ShowsPositions() {
  CGameModel* model = GetGameModel();
  return model && model->IsShowNextPositions();
}

}  // namespace

// A missing bar reads as a full holder, so no room is reported for a bomb that could not be
// stored.
int CBomberScreen::CHolderStock::GetBombTotal() {
  CBombBar* bar = pScreen->GetBombBar();
  return bar ? bar->GetBombTotal() : BOMB_HOLDER_CAP;
}

// nLevel is set first because AddLabels reads the best score of that level. The stock's
// constructor only stores the screen's pointer, so it may be given one that is still being built.
CBomberScreen::CBomberScreen(int level) : pHeldBomb(nullptr), stock(this) {
  nLevel = level;
  AddBoardWidgets();
  // If memory runs out the screen goes on without a bar; GetBombBar then gives null, which its
  // callers test for.
  if (auto* bar = new (std::nothrow) CBombBar(BOMB_BAR_X, BOMB_BAR_Y, BOMB_BAR_WIDTH, BOMB_BAR_HEIGHT)) {
    bar->SetId(WIDGET_BOMB_BAR);
    AddWidget(2, bar);
  }
  AddNextBar(3);
  AddButtons();
  AddScreenFont(u"PSTRBODN.TTF");
  AddLabels();
  AddRotateControls();
}

void CBomberScreen::AddButtons() {
  CSkin* skin = g_appState.pSkinInUse;
  for (const SButtonItems& items : BUTTONS) {
    CPushButton* button = MakeSkinButton(skin, items.id, items.normal, items.pressed, items.disabled, false);
    if (!button) continue;
    // Undo starts disabled since no move has been made; Draw sets it anew from the model.
    button->SetDisabled(items.id == WIDGET_UNDO);
    AddWidget(3, button);
  }
}

void CBomberScreen::AddLabels() {
  CGameModel* model = GetGameModel();
  // The three arrays go together by index: 0 is the score, 1 the best score. A new label needs an
  // entry in each and a higher loop limit.
  const int values[2] = {model ? model->GetScore() : 0, model ? model->GetBestScore(nLevel) : 0};
  const int ids[2] = {WIDGET_SCORE, WIDGET_BEST};
  const RECT rects[2] = {SCORE_RECT, BEST_RECT};
  for (int k = 0; k < 2; ++k) {
    CTextLabel* label =
        MakeNumberLabel(ids[k], rects[k], u"PosterBodoni BT", LABEL_FONT_HEIGHT, LABEL_FONT_WEIGHT, values[k]);
    if (!label) continue;
    label->SetTextColour(LABEL_COLOUR);
    AddWidget(4, label);
  }
}

// The indicator and the button are made hidden, and ShowRotateControls changes both later. The hot
// spot stays active, as a press on it is what brings them up.
void CBomberScreen::AddRotateControls() {
  CSkin* skin = g_appState.pSkinInUse;
  const SSkinPicture horizontal = LookUpPicture(skin, "bombRotateHoriz");
  const SSkinPicture vertical = LookUpPicture(skin, "bombRotateVert");
  if (auto* indicator = new (std::nothrow) CStateImage()) {
    indicator->SetId(WIDGET_ROTATE_INDICATOR);
    // The horizontal picture's place and size serve both states, so the vertical picture is shown
    // in the same rectangle.
    indicator->SetRect(horizontal.x, horizontal.y, horizontal.x + horizontal.w, horizontal.y + horizontal.h);
    indicator->SetStateImage(0, horizontal.image);
    indicator->SetStateImage(1, vertical.image);
    indicator->SetVisible(0);
    AddWidget(5, indicator);
  }
  const SSkinPicture rotate = LookUpPicture(skin, "bombRotate");
  if (auto* button = new (std::nothrow) CPushButton(WIDGET_ROTATE_BUTTON)) {
    button->SetRect(rotate.x, rotate.y, rotate.x + rotate.w, rotate.y + rotate.h);
    SetButtonPictures(button, skin, "bombRotate", "bombRotatePushed", "bombRotate", nullptr);
    button->SetVisible(0);
    AddWidget(6, button);
  }
  if (auto* spot = new (std::nothrow) CHotSpot(WIDGET_ROTATE_HOTSPOT, HOTSPOT_RECT)) AddWidget(4, spot);
}

// The cast gives null both when no widget has the id and when the widget is of another type.
CBombBar* CBomberScreen::GetBombBar() const { return dynamic_cast<CBombBar*>(FindWidget(WIDGET_BOMB_BAR)); }

CStateImage* CBomberScreen::GetIndicator() const {
  return dynamic_cast<CStateImage*>(FindWidget(WIDGET_ROTATE_INDICATOR));
}

int CBomberScreen::Draw(CDrawSurface* surface) {
  CGameModel* model = GetGameModel();
  // Worked out afresh on each draw, so the methods that change the game need not keep the button
  // in step.
  if (CWidget* undo = FindWidget(WIDGET_UNDO)) undo->SetDisabled(!model || !model->CanUndo());
  return CGameScreen::Draw(surface);
}

void CBomberScreen::DrawOverBoard(CDrawSurface* surface) { DrawLevelIndicator(surface, nLevel); }

// Returns 1 when the tap changed something and 0 when it did not. A move that clears balls brings
// no new ones; PlaceNextBalls runs only when fewer than RUN_LENGTH balls were collected, and its
// false ends the game.
int CBomberScreen::OnCellTapped() {
  CGameModel* model = GetGameModel();
  if (!bGameActive || !model || !pMove) return 0;
  const int selection = TapSelection(model, pMove);
  if (selection != TAP_MOVE_WANTED) return selection;
  const int target = pMove->GetTarget();
  // Holds pointers to balls on the board, first from the runs, then from the clusters; count is
  // both the number used and the next free place.
  CBall* list[COLLECT_LIST_SIZE];
  int count = 0;
  if (!MoveAndCollectRuns(model, pMove, list, &count)) return 0;
  // Runs score now; clusters score by their bonus when they win a bomb.
  model->AddScore(count);
  // The clusters go into the same list and raise count, so this has to follow AddScore. With a run
  // of 5 the score grows by 5, whatever the patterns add afterwards.
  for (int pattern = 0; pattern < CLUSTER_PATTERNS; ++pattern) FindBombCluster(pattern, target, list, &count);
  if (count >= RUN_LENGTH) {
    Sleep(BEFORE_REMOVAL_MS);
    model->RemoveBalls(target, list, count);
  } else if (!model->PlaceNextBalls()) {
    EndGame();
    return 1;
  }
  Redraw();
  return 1;
}

int CBomberScreen::FindBombCluster(int pattern, int cell, CBall** list, int* count) {
  // Refuses with -1 unless a whole cluster still fits: a count of COLLECT_LIST_SIZE -
  // CLUSTER_MAX_CELLS passes, one more does not.
  if (!list || !count || *count < 0 || *count > COLLECT_LIST_SIZE - CLUSTER_MAX_CELLS) return -1;
  return FindAndWinCluster(GetGameModel(), &stock, pattern, cell, list, count);
}

bool CBomberScreen::ExplodeBomb(int cell, int kind) { return ExplodeBombOn(GetGameModel(), pMove, cell, kind); }

void CBomberScreen::AddBomb(int kind) {
  CBombBar* bar = GetBombBar();
  if (!bar || !GetBombKind(kind)) return;
  // Which of the two Dynamites was won does not matter; the indicator decides, so a new one lies
  // like those already turned. Without an indicator, state 0 (horizontal) is taken.
  if (kind == BOMB_DYNAMITE_1 || kind == BOMB_DYNAMITE_2) {
    CStateImage* indicator = GetIndicator();
    kind = DynamiteKindFor(indicator ? indicator->GetState() : 0);
  }
  CBomb* bomb = new (std::nothrow) CBomb(kind);
  // The bar takes ownership only when PushBomb succeeds; a refused bomb still belongs to this
  // method.
  if (bomb && !bar->PushBomb(bomb)) delete bomb;
}

// Draws one widget in a BeginDraw and EndDraw pair of its own. Callers that draw two widgets put
// an outer pair around the calls, so the pairs nest and must stay balanced.
void CBomberScreen::DrawWidgetNow(CWidget* widget) {
  CDrawSurface* surface = AppSurface();
  if (!widget || !surface) return;
  surface->BeginDraw();
  widget->Draw(surface);
  surface->EndDraw();
}

void CBomberScreen::ShowRotateControls(bool show) {
  CWidget* indicator = FindWidget(WIDGET_ROTATE_INDICATOR);
  CWidget* button = FindWidget(WIDGET_ROTATE_BUTTON);
  if (show) {
    // OnNotify calls the hiding half ahead of many actions, so the timer stopped here starts again
    // as soon as the controls go.
    if (ShowsPositions()) StopPreviewTimer();
    CDrawSurface* surface = AppSurface();
    if (surface) surface->BeginDraw();
    for (CWidget* widget : {indicator, button}) {
      if (!widget) continue;
      widget->SetVisible(1);
      DrawWidgetNow(widget);
    }
    if (surface) surface->EndDraw();
    return;
  }
  // The indicator's visibility stands for both controls. Leaving early when they are already
  // hidden spares each tap and button click a redraw and a timer start.
  if (!indicator || !indicator->IsVisible()) return;
  indicator->SetVisible(0);
  if (button) button->SetVisible(0);
  Redraw();
  StartPreviewTimer();
}

// Flips the indicator, shows the result for a while, hides the controls and then turns the bombs
// in the bar. From state 0 it goes to 1, the vertical picture, and SetDynamiteKind gets false; the
// next turn goes back to 0 and passes true.
void CBomberScreen::TurnDynamites() {
  CStateImage* indicator = GetIndicator();
  if (!indicator) return;
  Sleep(BEFORE_TURN_MS);
  indicator->SetState(indicator->GetState() == 0 ? 1 : 0);
  CDrawSurface* surface = AppSurface();
  if (surface) surface->BeginDraw();
  DrawWidgetNow(indicator);
  DrawWidgetNow(FindWidget(WIDGET_ROTATE_BUTTON));
  if (surface) surface->EndDraw();
  Sleep(AFTER_TURN_MS);
  // Hiding changes only the visibility, so the state read on the next line is still the one just
  // set.
  ShowRotateControls(false);
  if (CBombBar* bar = GetBombBar()) bar->SetDynamiteKind(indicator->GetState() == 0);
  StartPreviewTimer();
}

void CBomberScreen::OnBombPicked(CBomb* bomb) {
  // Has to come before the timer is stopped below, because hiding visible controls starts it
  // again.
  ShowRotateControls(false);
  pHeldBomb = bomb;
  if (!bomb) return;
  if (ShowsPositions()) StopPreviewTimer();
  CDrawSurface* surface = AppSurface();
  if (surface) surface->BeginDraw();
  // The board is drawn first and the bomb over it, inside one outer pair; the other way round the
  // board would cover the bomb.
  Redraw();
  DrawBombItem(surface, bomb->GetKind(), BOMB_ITEM_SHINE);
  if (surface) surface->EndDraw();
}

void CBomberScreen::OnBombDragged(LPARAM lParam) {
  // The holder may have put the bomb back on its own (a new pick).
  CBombBar* bar = GetBombBar();
  CBomb* bomb = bar ? bar->GetHeldBomb() : nullptr;
  pHeldBomb = bomb;
  if (!bomb) return;
  // These macros keep the sign, so a pen dragged left of or above the window gives a negative
  // coordinate and not a huge one.
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  const int cell = g_appState.boardGeometry.CellFromPoint(x, y);
  CGameModel* model = GetGameModel();
  // The range is tested before GetPiece, since the point may lie off the board. This is the
  // condition under which ExplodeBomb accepts a cell, so the picture tells the player in advance
  // whether a drop will work.
  const bool overFreeCell = cell >= 0 && cell < BOARD_CELLS && model && !model->GetPiece(cell);
  CDrawSurface* surface = AppSurface();
  if (surface) surface->BeginDraw();
  Redraw();
  DrawBombAt(surface, bomb->GetKind(), x, y, true, !overFreeCell);
  if (surface) surface->EndDraw();
}

void CBomberScreen::OnBombDropped(LPARAM lParam) {
  CBombBar* bar = GetBombBar();
  // Taking the bomb ends the holder's pen capture. The holder owns the
  // bomb until then; one it no longer holds is not the screen's to drop.
  CBomb* bomb = bar ? bar->TakeHeldBomb() : nullptr;
  // With no bomb taken, nothing has ended the capture yet, so it is released here.
  if (!bomb && g_pApplication) g_pApplication->ReleaseInput();
  pHeldBomb = nullptr;
  const int cell = g_appState.boardGeometry.CellFromPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  if (bomb) {
    // From here the screen owns the bomb and must settle it on each path: deleted once exploded,
    // pushed back when the cell is refused, deleted when the bar will not have it either.
    if (cell >= 0 && cell < BOARD_CELLS && ExplodeBomb(cell, bomb->GetKind()))
      delete bomb;
    else if (!bar || !bar->PushBomb(bomb))
      delete bomb;
  }
  StartPreviewTimer();
  Redraw();
  FlushInput();
}

void CBomberScreen::OnButton(int id) {
  switch (id) {
    case WIDGET_MENU:
      OpenMainMenuToResume();
      break;
    case WIDGET_HINT:
      ShowHintIfActive();
      break;
    case WIDGET_UNDO:
      UndoLastMove();
      break;
    case WIDGET_OPTIONS:
      if (CScreen* options = g_appState.optionsBomber.NewScreen()) options->Activate();
      break;
    case WIDGET_ROTATE_BUTTON:
      // The turn does not happen here: the message goes to the indicator, and OnNotify calls
      // TurnDynamites when UIN_STATE_ECHO arrives from it.
      DeliverToWidget(FindWidget(WIDGET_ROTATE_INDICATOR), this, UIM_STATE_ECHO, 0, 0, nullptr, nullptr);
      break;
    default:
      break;
  }
}

// The high word of wParam is the notification code, the low word the widget's id. Codes without a
// case here leave handled untouched.
void CBomberScreen::OnNotify(WPARAM wParam, BOOL* handled) {
  const WORD code = HIWORD(wParam);
  const int id = LOWORD(wParam);
  if (HidesRotateControls(code, id)) ShowRotateControls(false);
  if (code == UIN_TAPPED) {
    HandleCellTap(wParam, handled);
    return;
  }
  if (code == UIN_PRESSED && id == WIDGET_ROTATE_HOTSPOT) {
    ShowRotateControls(true);
  } else if (code == UIN_STATE_ECHO && id == WIDGET_ROTATE_INDICATOR) {
    TurnDynamites();
  } else if (code == UIN_CLICKED) {
    OnButton(id);
  } else {
    return;
  }
  FlushInput();
  if (handled) *handled = 1;
}

LRESULT CBomberScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) {
  if (message == UIM_FOCUS_IN) StartPreviewTimer();
  // Done ahead of HandleCommonMessage, which can end the message before the switch is reached.
  // UIM_HIDDEN therefore appears twice: here for the bomb, below for the timer.
  if (message == UIM_FOCUS_OUT || message == UIM_HIDDEN) {
    // A drag cut short puts its bomb back, and the pen is free again.
    if (CBombBar* bar = GetBombBar()) bar->HandBackHeldBomb();
    pHeldBomb = nullptr;
  }
  if (HandleCommonMessage(this, app, message, wParam, lParam, handled, COMMON_STANDARD)) return 0;
  switch (message) {
    case GM_BOMB_PICKED:
      OnBombPicked(reinterpret_cast<CBomb*>(wParam));
      if (handled) *handled = 1;
      break;
    case WM_MOUSEMOVE:
      // Pen moves and pen-ups count only during a drag; otherwise they stay unhandled.
      if (pHeldBomb) {
        OnBombDragged(lParam);
        if (handled) *handled = 1;
      }
      break;
    case WM_LBUTTONUP:
      if (pHeldBomb) {
        OnBombDropped(lParam);
        if (handled) *handled = 1;
      }
      break;
    case WM_TIMER:
      StepPreviews(handled);
      break;
    case UIM_NOTIFY:
      OnNotify(wParam, handled);
      break;
    case UIM_SHOWN:
      PlayIfSoundOn(EFFECT_CLICK);
      StartPreviewTimer();
      break;
    case UIM_HIDDEN:
      StopPreviewTimer();
      break;
    default:
      break;
  }
  return 0;
}
