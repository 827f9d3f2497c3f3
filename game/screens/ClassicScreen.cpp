/*
 * Plays Classic, championship and tournament games on one board screen, with the model's game type
 * choosing the buttons, the badge and the best score at construction. OnMessage sends button
 * clicks to OnButton and other notifications to HandleCellTap; OnCellTapped then plays the whole
 * turn. The model has to exist before the screen is made, or the screen is built as a Classic one
 * with zero scores.
 */
#include "game/screens/ClassicScreen.h"

#include <new>

#include "framework/app/Application.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/Messages.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/SkinPicture.h"
#include "framework/ui/TextLabel.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "game/kits/GameKit.h"
#include "game/kits/GameType.h"
#include "game/model/Ball.h"
#include "game/model/GameModel.h"
#include "game/model/MoveRecord.h"
#include "game/screens/BoardScreenSteps.h"
#include "game/sound/SoundEffects.h"
#include "game/widgets/NextBar.h"
#include "platform/gdi.h"
#include "platform/strings.h"
#include "platform/time.h"

namespace {

constexpr DWORD BEFORE_REMOVAL_MS = 300;
// Four collected balls bring the next balls onto the board; five are removed and scored.
constexpr int RUN_LENGTH = 5;
constexpr const WCHAR* SCORE_FONT = u"Arial";
constexpr int SCORE_FONT_HEIGHT = 11;
constexpr int SCORE_FONT_WEIGHT = 500;
constexpr RECT SCORE_RECT = {75, 16, 97, 28};
constexpr RECT BEST_RECT = {193, 16, 221, 28};

// One button of the screen: its items in Classic and championship games,
// the tournament's items, and whether its size comes from the normal item
// instead of the pressed one.
struct SButtonItems {
  int id;
  const char* normal;
  const char* pressed;
  const char* disabled;
  const char* tournNormal;
  const char* tournPressed;
  const char* tournDisabled;
  bool sizedByNormal;
};

// A null normal item leaves the button out of that kind of game. Tournament info has only
// tournament items, so a tournament gets five buttons and the other games four.
constexpr SButtonItems BUTTONS[] = {
    {WIDGET_UNDO, "ButtonUndo", "ButtonUndoPushed", "ButtonUndoDisabled", "ButtonUndoTourn",
     "ButtonUndoTournPushed", "ButtonUndoTournDisabled", false},
    {WIDGET_HINT, "ButtonHint", "ButtonHintPushed", "ButtonHintDisabled", "ButtonHintTourn",
     "ButtonHintTournPushed", "ButtonHintTournDisabled", true},
    {WIDGET_OPTIONS, "ButtonOptions", "ButtonOptionsPushed", "ButtonOptionsDisabled", "ButtonOptionsTourn",
     "ButtonOptionsTournPushed", "ButtonOptionsTournDisabled", false},
    {WIDGET_MENU, "ButtonMenu", "ButtonMenuPushed", nullptr, "ButtonMenuTourn", "ButtonMenuTournPushed", nullptr,
     false},
    {WIDGET_TOURNAMENT_INFO, nullptr, nullptr, nullptr, "ButtonTournInfo", "ButtonTournInfoPushed", nullptr, true},
};

// Undo starts disabled in each game, and Draw enables it only in a Classic one. Hint is off in
// championship and tournament games, Options only in tournaments.
bool DisabledAtCreation(int id, int gameType) {
  switch (id) {
    case WIDGET_UNDO:
      return true;
    case WIDGET_HINT:
      return gameType == GAME_CHAMPIONSHIP || gameType == GAME_TOURNAMENT;
    case WIDGET_OPTIONS:
      return gameType == GAME_TOURNAMENT;
    default:
      return false;
  }
}

// Classic has no case of its own and takes the standalone badge, as would an unknown type.
const char* GameTypePicture(int gameType) {
  switch (gameType) {
    case GAME_CHAMPIONSHIP:
      return "gameTypeChampionship";
    case GAME_TOURNAMENT:
      return "gameTypeTournament";
    default:
      return "gameTypeStandalone";
  }
}

CGameModel* Model() { return GetGameModel(); }

// Without a model the game counts as Classic, so the constructor and OpenOptions need no null
// test.
int GameTypeOfModel() {
  CGameModel* model = Model();
  return model ? model->GetGameType() : GAME_CLASSIC;
}

}  // namespace

CClassicScreen::CClassicScreen(int level) {
  nLevel = level;
  CSkin* skin = g_appState.pSkinInUse;
  // Read once for the widgets made below; a later change of type in the model would not rebuild
  // them. Draw and OpenOptions ask the model again.
  const int type = GameTypeOfModel();

  AddBoardWidgets();
  AddNextBar(2);
  AddButtons(type);
  SSkinPicture badge = LookUpPicture(skin, GameTypePicture(type));
  if (auto* widget =
          new (std::nothrow) CImageWidget(WIDGET_GAME_TYPE, badge.x, badge.y, badge.w, badge.h, badge.image))
    AddWidget(1, widget);

  AddScreenFont(u"ARIALN.TTF");
  AddScoreLabels(type);
}

void CClassicScreen::AddButtons(int gameType) {
  CSkin* skin = g_appState.pSkinInUse;
  const bool tournament = gameType == GAME_TOURNAMENT;
  for (const SButtonItems& items : BUTTONS) {
    const char* normal = tournament ? items.tournNormal : items.normal;
    // Tested before anything is made: in a Classic game this is where Tournament info drops out.
    if (!normal) continue;
    const char* pressed = tournament ? items.tournPressed : items.pressed;
    const char* disabled = tournament ? items.tournDisabled : items.disabled;
    CPushButton* button = MakeSkinButton(skin, items.id, normal, pressed, disabled, items.sizedByNormal);
    if (!button) continue;
    button->SetDisabled(DisabledAtCreation(items.id, gameType));
    AddWidget(3, button);
  }
}

// The best score has three sources: championship and Classic keep one for each level, the
// tournament has a single one. nLevel must be set by now.
void CClassicScreen::AddScoreLabels(int gameType) {
  CGameModel* model = Model();
  int best = 0;
  if (model) {
    if (gameType == GAME_CHAMPIONSHIP)
      best = model->GetChampionshipBest(nLevel);
    else if (gameType == GAME_TOURNAMENT)
      best = model->GetTournamentBest();
    else
      best = model->GetBestScore(nLevel);
  }
  if (CTextLabel* score = MakeNumberLabel(WIDGET_SCORE, SCORE_RECT, SCORE_FONT, SCORE_FONT_HEIGHT,
                                          SCORE_FONT_WEIGHT, model ? model->GetScore() : 0))
    AddWidget(3, score);
  if (CTextLabel* label =
          MakeNumberLabel(WIDGET_BEST, BEST_RECT, SCORE_FONT, SCORE_FONT_HEIGHT, SCORE_FONT_WEIGHT, best))
    AddWidget(3, label);
}

int CClassicScreen::Draw(CDrawSurface* surface) {
  CGameModel* model = Model();
  // In the other two game types the button keeps the disabled state it was made with, even if the
  // model could undo.
  if (model && model->GetGameType() == GAME_CLASSIC)
    if (CWidget* undo = FindWidget(WIDGET_UNDO)) undo->SetDisabled(!model->CanUndo());
  return CGameScreen::Draw(surface);
}

// Returns 0 when nothing changed, 1 after a selection, a move or the end of the game. New balls
// come only after a move that clears nothing.
int CClassicScreen::OnCellTapped() {
  CGameModel* model = Model();
  if (!bGameActive || !model || !pMove) return 0;
  const int selection = TapSelection(model, pMove);
  if (selection != TAP_MOVE_WANTED) return selection;
  const int target = pMove->GetTarget();
  CBall* list[COLLECT_LIST_SIZE];
  int count = 0;
  // A move that could not be made ends here, so it costs no turn: no balls are placed and nothing
  // is scored.
  if (!MoveAndCollectRuns(model, pMove, list, &count)) return 0;
  if (count < RUN_LENGTH) {
    // False from PlaceNextBalls ends the game, and the normal redraw is skipped.
    if (!model->PlaceNextBalls()) {
      EndGame();
      return 1;
    }
    Redraw();
    return 1;
  }
  Sleep(BEFORE_REMOVAL_MS);
  model->RemoveBalls(target, list, count);
  // One point for each collected ball, so a run of 5 adds 5 and two runs listed with 9 balls add
  // 9.
  model->AddScore(count);
  Redraw();
  return 1;
}

// A championship game opens the level chooser in place of the options. A tournament would fall
// through to the Classic options, but its button is disabled at creation.
void CClassicScreen::OpenOptions() {
  if (GameTypeOfModel() == GAME_CHAMPIONSHIP) {
    if (CScreen* level = g_appState.levelChooser.NewScreen()) level->Activate();
    return;
  }
  if (CScreen* options = g_appState.optionsClassic.NewScreen()) options->Activate();
}

void CClassicScreen::OnButton(int id) {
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
      OpenOptions();
      break;
    case WIDGET_TOURNAMENT_INFO:
      // The information of the tournament being played, kept by the online
      // screens since its Join.
      if (CScreen* info = g_appState.tournamentInfo.GetScreen()) info->Activate();
      break;
    default:
      break;
  }
}

LRESULT CClassicScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) {
  // Stands before HandleCommonMessage because that call may finish the message and return, and the
  // previews would then not start again.
  if (message == UIM_FOCUS_IN) StartPreviewTimer();
  if (HandleCommonMessage(this, app, message, wParam, lParam, handled, COMMON_STANDARD)) return 0;
  switch (message) {
    case WM_RBUTTONDOWN:
      RestartGame(handled);
      break;
    case WM_TIMER:
      StepPreviews(handled);
      break;
    case UIM_NOTIFY:
      // A click is taken as a button's and marked handled even if OnButton has no case for the id.
      // The other codes, a cell tap among them, go to HandleCellTap, which gets the handled flag
      // itself.
      if (HIWORD(wParam) == UIN_CLICKED) {
        OnButton(LOWORD(wParam));
        FlushInput();
        if (handled) *handled = 1;
      } else {
        HandleCellTap(wParam, handled);
      }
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
