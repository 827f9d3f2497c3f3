/*
 * Buttons and confirm boxes are laid out from two tables, and clicks come back as notifications
 * carrying a widget id. OnMessage sorts these into box answers and menu choices. A choice either
 * opens another screen at once or, when it would disturb a game in progress, opens a box and
 * waits. pBox links the two halves: OpenBox sets it, and OnAnswer takes the box's id from it to
 * decide what was being asked.
 */
#include "menus/MainMenuScreen.h"

#include <new>

#include "framework/app/Application.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/skin/Skin.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/MessageScreen.h"
#include "framework/ui/Messages.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/SkinPicture.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "game/app/CurrentGame.h"
#include "game/sound/TitleMusic.h"
#include "menus/QuestionBox.h"
#include "platform/window.h"

namespace {

// Layer 0 takes the background, layer 1 the four play buttons and layer 2 the rest.
constexpr UINT MENU_LAYERS = 4;

struct SMenuButton {
  int id;
  UINT layer;
  const char* normal;
  const char* pressed;  // also the focused picture
  const char* disabled;
};

// A null disabled picture marks a button this menu never disables. Resume is the one it does
// disable, so it has a picture of its own for that state.
constexpr SMenuButton BUTTONS[] = {
    {MENU_CLASSIC, 1, "mainMenuClassic", "mainMenuClassicPushed", nullptr},
    {MENU_BOMBER, 1, "mainMenuBomber", "mainMenuBomberPushed", nullptr},
    {MENU_JUMPER, 1, "mainMenuJumper", "mainMenuJumperPushed", nullptr},
    {MENU_ONLINE, 1, "mainMenuOnline", "mainMenuOnlinePushed", nullptr},
    {MENU_CLASSIC_OPTIONS, 2, "mainMenuClassicOptions", "mainMenuClassicOptions", "mainMenuClassicOptions"},
    {MENU_BOMBER_OPTIONS, 2, "mainMenuBomberOptions", "mainMenuBomberOptions", "mainMenuBomberOptions"},
    {MENU_JUMPER_OPTIONS, 2, "mainMenuJumperOptions", "mainMenuJumperOptions", "mainMenuJumperOptions"},
    {MENU_SCOREBOARD, 2, "mainMenuScoreboard", "mainMenuScoreboardPushed", nullptr},
    {MENU_OPTIONS, 2, "mainMenuOptions", "mainMenuOptionsPushed", nullptr},
    {MENU_RESUME, 2, "mainMenuResume", "mainMenuResumePushed", "mainMenuResumeDisabled"},
    {MENU_HELP, 2, "mainMenuHelp", "mainMenuHelpPushed", nullptr},
    {MENU_EXIT, 2, "mainMenuExit", "mainMenuExitPushed", nullptr},
};

// What each box shows; the exit box without a game is placed and sized as
// the other exit box.
struct SBoxPicture {
  int id;
  const char* picture;
  const char* placedAs;
};

// Four boxes share one picture and differ only by id, which is how OnAnswer tells them apart. The
// three new-game ids must stay consecutive and in mode order, as they are computed from the mode.
constexpr SBoxPicture BOXES[] = {
    {BOX_EXIT, "notificationExit", "notificationExit"},
    {BOX_EXIT_NO_GAME, "notificationExitNoActiveGame", "notificationExit"},
    {BOX_NEW_CLASSIC, "notificationNewGame", "notificationNewGame"},
    {BOX_NEW_BOMBER, "notificationNewGame", "notificationNewGame"},
    {BOX_NEW_JUMPER, "notificationNewGame", "notificationNewGame"},
    {BOX_ONLINE, "notificationNewGame", "notificationNewGame"},
};

}  // namespace

CMainMenuScreen::CMainMenuScreen() : CScreen(MENU_LAYERS, SCREEN_MAIN_MENU, 0, 0, 240, 320), pBox(nullptr) {
  CSkin* skin = g_appState.menuSkin.Get();
  const SSkinPicture background = LookUpPicture(skin, "mainMenu");
  if (auto* widget = new (std::nothrow)
          CImageWidget(MENU_BACKGROUND, background.x, background.y, background.w, background.h, background.image))
    AddWidget(0, widget);
  AddButtons();
}

CMainMenuScreen::~CMainMenuScreen() {
  // A box still open refers to this menu as the screen below it.
  CMessageScreen* box = pBox;
  pBox = nullptr;
  // The application must let go of the box before it is deleted, or its current screen would be a
  // dangling pointer.
  if (box && g_pApplication && g_pApplication->GetCurrentScreen() == box) g_pApplication->SetCurrentScreen(nullptr);
  delete box;
}

void CMainMenuScreen::AddButtons() {
  CSkin* skin = g_appState.menuSkin.Get();
  for (const SMenuButton& item : BUTTONS) {
    const SSkinPicture at = LookUpPicture(skin, item.normal);
    auto* button = new (std::nothrow) CPushButton(item.id);
    if (!button) continue;
    // The right and bottom edges are the picture's last column and row: at x 10 with width 50, the
    // right edge is 59.
    button->SetRect(at.x, at.y, at.x + at.w - 1, at.y + at.h - 1);
    SetButtonPictures(button, skin, item.normal, item.pressed, item.pressed, item.disabled);
    AddWidget(item.layer, button);
  }
}

int CMainMenuScreen::Draw(CDrawSurface* surface) { return CScreen::Draw(surface); }

void CMainMenuScreen::Show(CScreen* screen) {
  // A slot without a screen, or a screen that could not be made, leaves the menu as it is with its
  // queued input kept.
  if (!screen) return;
  FlushInput();
  screen->Activate();
}

void CMainMenuScreen::StartGame(int mode) { StartNewGame(mode); }

void CMainMenuScreen::OpenBox(int boxId) {
  const SBoxPicture* entry = nullptr;
  for (const SBoxPicture& box : BOXES)
    if (box.id == boxId) entry = &box;
  // An unknown id returns before the delete, so a box already open survives it.
  if (!entry) return;
  delete pBox;
  pBox = OpenQuestionBox(boxId, entry->picture, entry->placedAs);
}

void CMainMenuScreen::OpenOnlineMode() { Show(g_appState.onlineMode.NewScreen()); }

void CMainMenuScreen::OnAnswer(int answer) {
  // The id is read first because the box is gone by the time the answer is acted on. pBox must not
  // be null here; OnMessage checks it before calling.
  const int boxId = pBox->GetId();
  CMessageScreen* box = pBox;
  pBox = nullptr;
  delete box;
  if (answer != ANSWER_YES) return;
  switch (boxId) {
    case BOX_EXIT:
    case BOX_EXIT_NO_GAME:
      if (g_pApplication) DestroyWindow(g_pApplication->GetWindow());
      break;
    case BOX_NEW_CLASSIC:
    case BOX_NEW_BOMBER:
    case BOX_NEW_JUMPER:
      // Undoes the offset added in OnClicked: Bomber is 402 - 401 = 1, its box 415 + 1 = 416, and
      // 416 - 415 gives mode 1 again.
      StartGame(boxId - BOX_NEW_CLASSIC);
      break;
    case BOX_ONLINE:
      // The game is abandoned, not ended: no game-over, no scores.
      AbandonGame();
      OpenOnlineMode();
      break;
    default:
      break;
  }
}

void CMainMenuScreen::OnClicked(int id) {
  switch (id) {
    case MENU_CLASSIC:
    case MENU_BOMBER:
    case MENU_JUMPER:
      // Only a game in progress needs the question; otherwise the choice takes effect at once.
      if (IsGameInProgress())
        OpenBox(BOX_NEW_CLASSIC + (id - MENU_CLASSIC));
      else
        StartGame(id - MENU_CLASSIC);
      break;
    case MENU_ONLINE:
      if (IsGameInProgress())
        OpenBox(BOX_ONLINE);
      else
        OpenOnlineMode();
      break;
    case MENU_CLASSIC_OPTIONS:
      Show(g_appState.optionsClassic.NewScreen());
      break;
    case MENU_BOMBER_OPTIONS:
      Show(g_appState.optionsBomber.NewScreen());
      break;
    case MENU_JUMPER_OPTIONS:
      Show(g_appState.optionsJumper.NewScreen());
      break;
    case MENU_SCOREBOARD:
      Show(g_appState.scoreboard.NewScreen());
      break;
    case MENU_OPTIONS:
      Show(g_appState.optionsCommon.ScreenOrNew());
      break;
    case MENU_RESUME:
      Show(g_appState.gameScreen.Get());
      break;
    case MENU_HELP:
      Show(g_appState.helpContents.ScreenOrNew());
      break;
    case MENU_EXIT:
      // Both boxes lead to the same exit and differ only in the picture shown.
      OpenBox(IsGameInProgress() ? BOX_EXIT : BOX_EXIT_NO_GAME);
      break;
    default:
      break;
  }
}

LRESULT CMainMenuScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) {
  // The shared handling goes first, and a message it takes never reaches the menu's own cases.
  if (HandleCommonMessage(this, app, message, wParam, lParam, handled, COMMON_STANDARD | COMMON_KEYS_STOP_MUSIC))
    return 0;
  switch (message) {
    case UIM_NOTIFY: {
      // Placed ahead of the click test, so a notification of any kind that gets here stops the
      // music.
      StopMusic(false);
      if (HIWORD(wParam) != UIN_CLICKED) break;
      if (handled) *handled = 1;
      const int id = LOWORD(wParam);
      // Answers arrive as clicks like the menu's own, so they are separated by id before OnClicked
      // sees them.
      if (id == ANSWER_YES || id == ANSWER_NO) {
        // Only the answer of the box this menu opened; any other is not ours.
        if (pBox && CMessageScreen::AnswerOf(pBox, message, wParam, lParam)) OnAnswer(id);
        break;
      }
      OnClicked(id);
      break;
    }
    case UIM_SHOWN:
      // Resume is only ever disabled here, never enabled again, which works because each visit
      // builds a new menu.
      if (!IsGameInProgress())
        if (CWidget* resume = FindWidget(MENU_RESUME)) resume->SetDisabled(1);
      break;
    default:
      break;
  }
  return 0;
}
