#include "menus/HelpTexts.h"

namespace {

constexpr const char* TEXT = "HelpText";
constexpr const char* BOLD = "HelpTextBold";
constexpr const char* BOLD_ITALIC = "HelpTextBoldItalic";

constexpr SHelpRow kControls1[] = {
    {BOLD_ITALIC, ""},
    {TEXT, "  Tap a ball to select it, then tap the"},
    {TEXT, "empty cell where it should go. The ball"},
    {TEXT, "moves there only along a clear path of"},
    {TEXT, "free cells; only the Joker of Jumper"},
    {TEXT, "may jump over other balls."},
    {TEXT, ""},
    {TEXT, "  If you change your mind, your last"},
    {TEXT, "move can be taken back with the"},
    {TEXT, "<img src = 'helpUndo'>"},
    {TEXT, "button."},
    {TEXT, "Undo cannot be used once balls have"},
    {TEXT, "been cleared from the board, and it"},
    {TEXT, "takes back one move only."},
    {TEXT, ""},
    {TEXT, "  When you are stuck, ask the device"},
    {TEXT, "for a good move with the"},
    {TEXT, "<img src = 'helpHint'>"},
    {TEXT, "button."},
    {TEXT, ""},
    {TEXT, "  The Options menu, with the skill level"},
    {TEXT, "and the previews, is reached with the"},
    {TEXT, "<img src = 'helpOptions'>"},
    {TEXT, "button."},
    {TEXT, "The skill level sets how many colours"},
    {TEXT, "the colour pool holds: 5, 6 or 7 for"},
    {TEXT, "Beginner, Advanced or Expert. It"},
    {TEXT, "applies to Classic and Bomber."},
    {BOLD, "Color Preview"},
    {TEXT, "Shows the colours of the balls that the"},
    {TEXT, "device places on the board on its next"},
    {TEXT, "move."},
    {BOLD, "Position Preview"},
    {TEXT, "Marks with pulsating balls the cells of"},
    {TEXT, "the board where the device will place"},
    {TEXT, "its next balls."},
    {TEXT, ""},
    {TEXT, "  During a game, the main menu is"},
    {TEXT, "reached at any time with the"},
    {TEXT, "<img src = 'helpHome'>"},
    {TEXT, "button."},
    {TEXT, ""},
};

constexpr std::span<const SHelpRow> kControls[] = {kControls1};

constexpr SHelpRow kOnline1[] = {
    {TEXT, ""},
    {TEXT, "Your scores can be ranked on Club"},
    {TEXT, "Tarvix, and the top scores viewed, with"},
    {TEXT, "the Championship option under Online"},
    {TEXT, "Classic in the main menu. Log in, pick"},
    {TEXT, "your skill level and play: your score is"},
    {TEXT, "uploaded at the end of every game that"},
    {TEXT, "improves your high score."},
    {TEXT, ""},
    {TEXT, "The Championship page of the"},
    {TEXT, "Scoreboard, under Scores in the main"},
    {TEXT, "menu, downloads and shows the latest"},
    {TEXT, "championship scores at any time."},
    {TEXT, ""},
    {TEXT, "  Tournaments on Club Tarvix let you"},
    {TEXT, "compete with other players and win"},
    {TEXT, "prizes. Join them with the"},
    {TEXT, "Tournaments option under Online"},
    {TEXT, "Classic in the main menu."},
    {TEXT, "Log in with your Club Tarvix user id"},
    {TEXT, "and password and pick one of the"},
    {TEXT, "active tournaments from the list. Play"},
    {TEXT, "your game as usual: your final score is"},
    {TEXT, "uploaded at the end of the game and"},
    {TEXT, "ranked for that tournament. The final"},
    {TEXT, "results of each tournament are sent to"},
    {TEXT, "you by e-mail."},
    {TEXT, ""},
    {TEXT, "The Tournament page of the"},
    {TEXT, "Scoreboard, under Scores in the main"},
    {TEXT, "menu, downloads and shows the latest"},
    {TEXT, "tournament rankings at any time, so"},
    {TEXT, "you can see where you stand."},
    {TEXT, ""},
    {TEXT, "Online play needs a mobile Internet"},
    {TEXT, "connection, which your network"},
    {TEXT, "operator may charge for. Typical"},
    {TEXT, "online use is about half a kilobyte (500"},
    {TEXT, "bytes) of data."},
};

constexpr std::span<const SHelpRow> kOnline[] = {kOnline1};

constexpr SHelpRow kScoring1[] = {
    {TEXT, ""},
    {TEXT, "  Points are scored by the number of"},
    {TEXT, "balls grouped vertically, horizontally or"},
    {TEXT, "diagonally, or in a cluster in Bomber:"},
    {TEXT, "more balls, more points."},
    {TEXT, ""},
    {TEXT, "<img src = 'helpScoringTable'>"},
    {TEXT, ""},
    {TEXT, "  The Scoreboard lists your best score"},
    {TEXT, "and the number of games played for"},
    {TEXT, "each game. The tournament and"},
    {TEXT, "championship scoreboards can be"},
    {TEXT, "downloaded and viewed."},
};

constexpr std::span<const SHelpRow> kScoring[] = {kScoring1};

constexpr SHelpRow kClassic1[] = {
    {TEXT, ""},
    {TEXT, "  The object of Classic Kolva is to"},
    {TEXT, "score as many points as possible by"},
    {TEXT, "grouping balls of one colour and"},
    {TEXT, "clearing them from the board. Line the"},
    {TEXT, "balls up in a vertical, horizontal or"},
    {TEXT, "diagonal row: at least 5 balls of one"},
    {TEXT, "colour are needed to score. Balls"},
    {TEXT, "move horizontally or vertically between"},
    {TEXT, "two points, and only along a clear path:"},
    {TEXT, "a ball that is walled in by other balls"},
    {TEXT, "cannot move."},
};

constexpr SHelpRow kClassic2[] = {
    {TEXT, ""},
    {TEXT, "  The device places 3 new balls on the"},
    {TEXT, "board at every turn in which you clear"},
    {TEXT, "nothing. When you do not clear balls"},
    {TEXT, "fast enough, the board fills up, and the"},
    {TEXT, "game ends when there is no room left."},
    {TEXT, "Classic Kolva has the 3 skill levels"},
    {TEXT, "Beginner, Advanced and Expert, with"},
    {TEXT, "5, 6 and 7 ball colours: the more"},
    {TEXT, "colours there are, the harder it is to"},
    {TEXT, "line up 5 of one colour, which raises"},
    {TEXT, "the difficulty. Choose the level in the"},
    {TEXT, "options."},
};

constexpr std::span<const SHelpRow> kClassic[] = {kClassic1, kClassic2};

constexpr SHelpRow kBomber1[] = {
    {TEXT, ""},
    {TEXT, "Bomber is based on Classic Kolva,"},
    {TEXT, "with added challenge and excitement:"},
    {TEXT, "bombs and black balls."},
    {TEXT, ""},
    {TEXT, "  Bombs and points are won by"},
    {TEXT, "grouping balls of one colour in"},
    {TEXT, "clusters: a plus of 5, a block of 6 or a"},
    {TEXT, "ring of 8. A complete cluster is"},
    {TEXT, "cleared and, while you hold fewer than"},
    {TEXT, "6 bombs, wins a bomb that depends on"},
    {TEXT, "its pattern. The 3 kinds of bomb are"},
    {TEXT, "Crossfire, Dynamite and Fatman; up to"},
    {TEXT, "6 can be held during a game."},
};

constexpr SHelpRow kBomber2[] = {
    {TEXT, ""},
    {TEXT, "  Drag a bomb from the holder onto a"},
    {TEXT, "free cell of the board: it blows up balls"},
    {TEXT, "of any colour around that cell, clearing"},
    {TEXT, "them in the shape of the cluster that"},
    {TEXT, "won it. Balls cleared with a bomb"},
    {TEXT, "score no points."},
    {TEXT, ""},
    {TEXT, "  From time to time the device drops a"},
    {TEXT, "black ball at random on the board. A"},
    {TEXT, "black ball cannot be moved, it stands in"},
    {TEXT, "the way of your rows, and it is removed"},
    {TEXT, "only by a bomb."},
    {TEXT, "<img src = 'helpBombTypes'>"},
};

constexpr std::span<const SHelpRow> kBomber[] = {kBomber1, kBomber2};

constexpr SHelpRow kJumper1[] = {
    {TEXT, ""},
    {TEXT, "  Jumper is the most demanding"},
    {TEXT, "version of Kolva. It follows the rules of"},
    {TEXT, "Classic Kolva, but you play against a"},
    {TEXT, "play timer that gets shorter as you"},
    {TEXT, "score, and against a difficulty that"},
    {TEXT, "rises through 3 levels of play as your"},
    {TEXT, "score grows."},
    {TEXT, ""},
    {TEXT, "  At the start the device plays 3 balls at"},
    {TEXT, "a time from a pool of 5 colours (6 or 7"},
    {TEXT, "on the Advanced and Expert levels,"},
    {TEXT, "until your first row), and the play timer"},
    {TEXT, "gives you 15 seconds for each move;"},
    {TEXT, "the seconds left are shown under the"},
    {TEXT, "board. As you score points the timer"},
    {TEXT, "gets shorter, step by step, down to 5"},
    {TEXT, "seconds. After 1,000 points the timer"},
    {TEXT, "is back at 15 seconds and the pool"},
    {TEXT, "grows to 6 colours; the timer again"},
    {TEXT, "gets shorter as you score, this time"},
    {TEXT, "down to 6 seconds. After 1,500 points"},
    {TEXT, "the timer is back at 15 seconds once"},
    {TEXT, "more and the pool grows to 7 colours,"},
    {TEXT, "and the timer again gets shorter, down"},
    {TEXT, "to 7 seconds."},
};

constexpr SHelpRow kJumper2[] = {
    {TEXT, ""},
    {TEXT, "  After 2,000 points the two extra"},
    {TEXT, "colours leave the board and the device"},
    {TEXT, "plays 4 balls from a pool of 5 colours,"},
    {TEXT, "with a timer of 15 seconds that goes"},
    {TEXT, "down to 6 seconds as you score. After"},
    {TEXT, "2,500 points the pool grows to 6"},
    {TEXT, "colours and the timer is back at 15"},
    {TEXT, "seconds, going down to 7; after 3,000"},
    {TEXT, "points the pool grows to 7 colours and"},
    {TEXT, "the timer is back at 15 seconds, going"},
    {TEXT, "down to 8."},
    {TEXT, ""},
    {TEXT, "  After 3,500 points the two extra"},
    {TEXT, "colours leave the board again, and the"},
    {TEXT, "device plays 5 balls from a pool of 5"},
    {TEXT, "colours, with a timer of 8 seconds, and"},
    {TEXT, "so the game goes on to its end."},
};

constexpr SHelpRow kJumper3[] = {
    {TEXT, ""},
    {TEXT, "  When the timer runs out before you"},
    {TEXT, "have moved, the device plays the next"},
    {TEXT, "set of balls, as after a move that clears"},
    {TEXT, "nothing. The Pause button stops and"},
    {TEXT, "resumes the game."},
    {TEXT, ""},
    {TEXT, "  Jumper has a Joker ball that stands"},
    {TEXT, "for any colour, so it completes a row of"},
    {TEXT, "any colour, and that can also travel"},
    {TEXT, "freely on the board, even over a closed"},
    {TEXT, "path of other balls."},
};

constexpr std::span<const SHelpRow> kJumper[] = {kJumper1, kJumper2, kJumper3};

}  // namespace

HelpSubPages ControlsRows() { return kControls; }
HelpSubPages OnlineRows() { return kOnline; }
HelpSubPages ScoringRows() { return kScoring; }

HelpSubPages RulesRows(int gameType) {
  switch (gameType) {
    case 1:
      return kBomber;
    case 2:
      return kJumper;
    default:
      return kClassic;
  }
}
