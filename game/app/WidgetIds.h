// Widget ids that several screens share: the board screens' common buttons
// and labels (the game model reaches some of them too), the main menu's
// Resume button, which a board screen enables when it opens the menu, and
// the Back button of the help contents and pages.
#pragma once

// The board screens of Classic, Bomber and Jumper.
constexpr int WIDGET_NEXT_BAR = 300;
constexpr int WIDGET_MENU = 302;
constexpr int WIDGET_HINT = 303;
constexpr int WIDGET_UNDO = 304;
constexpr int WIDGET_OPTIONS = 305;
constexpr int WIDGET_SCORE = 306;
constexpr int WIDGET_BEST = 307;
constexpr int WIDGET_GAME_TYPE = 310;
constexpr int WIDGET_TOURNAMENT_INFO = 311;

// The main menu.
constexpr int WIDGET_MAIN_MENU_RESUME = 410;

// Help: the contents screen and every page share the screen id and Back.
constexpr int SCREEN_HELP = 1003;
constexpr int IDC_HELP_BACK = 521;
