// Widget ids that several screens share: the board screens' common buttons
// and labels (the game model reaches some of them too) and the main menu's
// Resume button, which a board screen enables when it opens the menu.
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
