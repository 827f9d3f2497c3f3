#include "menus/HelpTexts.h"

namespace {

constexpr const char* kText = "HelpText";
constexpr const char* kBold = "HelpTextBold";
constexpr const char* kBoldItalic = "HelpTextBoldItalic";

constexpr HelpRow kControls1[] = {
    {kBoldItalic, ""},
    {kText, "  Tap a ball to select it, then tap the"},
    {kText, "empty cell where it should go. The ball"},
    {kText, "moves there only along a clear path of"},
    {kText, "free cells; only the Joker of Jumper"},
    {kText, "may jump over other balls."},
    {kText, ""},
    {kText, "  If you change your mind, your last"},
    {kText, "move can be taken back with the"},
    {kText, "<img src = 'helpUndo'>"},
    {kText, "button."},
    {kText, "Undo cannot be used once balls have"},
    {kText, "been cleared from the board, and it"},
    {kText, "takes back one move only."},
    {kText, ""},
    {kText, "  When you are stuck, ask the device"},
    {kText, "for a good move with the"},
    {kText, "<img src = 'helpHint'>"},
    {kText, "button."},
    {kText, ""},
    {kText, "  The Options menu, with the skill level"},
    {kText, "and the previews, is reached with the"},
    {kText, "<img src = 'helpOptions'>"},
    {kText, "button."},
    {kText, "The skill level sets how many colours"},
    {kText, "the colour pool holds: 5, 6 or 7 for"},
    {kText, "Beginner, Advanced or Expert. It"},
    {kText, "applies to Classic and Bomber."},
    {kBold, "Color Preview"},
    {kText, "Shows the colours of the balls that the"},
    {kText, "device places on the board on its next"},
    {kText, "move."},
    {kBold, "Position Preview"},
    {kText, "Marks with pulsating balls the cells of"},
    {kText, "the board where the device will place"},
    {kText, "its next balls."},
    {kText, ""},
    {kText, "  During a game, the main menu is"},
    {kText, "reached at any time with the"},
    {kText, "<img src = 'helpHome'>"},
    {kText, "button."},
    {kText, ""},
};

constexpr std::span<const HelpRow> kControls[] = {kControls1};

constexpr HelpRow kOnline1[] = {
    {kText, ""},
    {kText, "Your scores can be ranked on Club"},
    {kText, "Tarvix, and the top scores viewed, with"},
    {kText, "the Championship option under Online"},
    {kText, "Classic in the main menu. Log in, pick"},
    {kText, "your skill level and play: your score is"},
    {kText, "uploaded at the end of every game that"},
    {kText, "improves your high score."},
    {kText, ""},
    {kText, "The Championship page of the"},
    {kText, "Scoreboard, under Scores in the main"},
    {kText, "menu, downloads and shows the latest"},
    {kText, "championship scores at any time."},
    {kText, ""},
    {kText, "  Tournaments on Club Tarvix let you"},
    {kText, "compete with other players and win"},
    {kText, "prizes. Join them with the"},
    {kText, "Tournaments option under Online"},
    {kText, "Classic in the main menu."},
    {kText, "Log in with your Club Tarvix user id"},
    {kText, "and password and pick one of the"},
    {kText, "active tournaments from the list. Play"},
    {kText, "your game as usual: your final score is"},
    {kText, "uploaded at the end of the game and"},
    {kText, "ranked for that tournament. The final"},
    {kText, "results of each tournament are sent to"},
    {kText, "you by e-mail."},
    {kText, ""},
    {kText, "The Tournament page of the"},
    {kText, "Scoreboard, under Scores in the main"},
    {kText, "menu, downloads and shows the latest"},
    {kText, "tournament rankings at any time, so"},
    {kText, "you can see where you stand."},
    {kText, ""},
    {kText, "Online play needs a mobile Internet"},
    {kText, "connection, which your network"},
    {kText, "operator may charge for. Typical"},
    {kText, "online use is about half a kilobyte (500"},
    {kText, "bytes) of data."},
};

constexpr std::span<const HelpRow> kOnline[] = {kOnline1};

constexpr HelpRow kScoring1[] = {
    {kText, ""},
    {kText, "  Points are scored by the number of"},
    {kText, "balls grouped vertically, horizontally or"},
    {kText, "diagonally, or in a cluster in Bomber:"},
    {kText, "more balls, more points."},
    {kText, ""},
    {kText, "<img src = 'helpScoringTable'>"},
    {kText, ""},
    {kText, "  The Scoreboard lists your best score"},
    {kText, "and the number of games played for"},
    {kText, "each game. The tournament and"},
    {kText, "championship scoreboards can be"},
    {kText, "downloaded and viewed."},
};

constexpr std::span<const HelpRow> kScoring[] = {kScoring1};

constexpr HelpRow kClassic1[] = {
    {kText, ""},
    {kText, "  The object of Classic Kolva is to"},
    {kText, "score as many points as possible by"},
    {kText, "grouping balls of one colour and"},
    {kText, "clearing them from the board. Line the"},
    {kText, "balls up in a vertical, horizontal or"},
    {kText, "diagonal row: at least 5 balls of one"},
    {kText, "colour are needed to score. Balls"},
    {kText, "move horizontally or vertically between"},
    {kText, "two points, and only along a clear path:"},
    {kText, "a ball that is walled in by other balls"},
    {kText, "cannot move."},
};

constexpr HelpRow kClassic2[] = {
    {kText, ""},
    {kText, "  The device places 3 new balls on the"},
    {kText, "board at every turn in which you clear"},
    {kText, "nothing. When you do not clear balls"},
    {kText, "fast enough, the board fills up, and the"},
    {kText, "game ends when there is no room left."},
    {kText, "Classic Kolva has the 3 skill levels"},
    {kText, "Beginner, Advanced and Expert, with"},
    {kText, "5, 6 and 7 ball colours: the more"},
    {kText, "colours there are, the harder it is to"},
    {kText, "line up 5 of one colour, which raises"},
    {kText, "the difficulty. Choose the level in the"},
    {kText, "options."},
};

constexpr std::span<const HelpRow> kClassic[] = {kClassic1, kClassic2};

constexpr HelpRow kBomber1[] = {
    {kText, ""},
    {kText, "Bomber is based on Classic Kolva,"},
    {kText, "with added challenge and excitement:"},
    {kText, "bombs and black balls."},
    {kText, ""},
    {kText, "  Bombs and points are won by"},
    {kText, "grouping balls of one colour in"},
    {kText, "clusters: a plus of 5, a block of 6 or a"},
    {kText, "ring of 8. A complete cluster is"},
    {kText, "cleared and, while you hold fewer than"},
    {kText, "6 bombs, wins a bomb that depends on"},
    {kText, "its pattern. The 3 kinds of bomb are"},
    {kText, "Crossfire, Dynamite and Fatman; up to"},
    {kText, "6 can be held during a game."},
};

constexpr HelpRow kBomber2[] = {
    {kText, ""},
    {kText, "  Drag a bomb from the holder onto a"},
    {kText, "free cell of the board: it blows up balls"},
    {kText, "of any colour around that cell, clearing"},
    {kText, "them in the shape of the cluster that"},
    {kText, "won it. Balls cleared with a bomb"},
    {kText, "score no points."},
    {kText, ""},
    {kText, "  From time to time the device drops a"},
    {kText, "black ball at random on the board. A"},
    {kText, "black ball cannot be moved, it stands in"},
    {kText, "the way of your rows, and it is removed"},
    {kText, "only by a bomb."},
    {kText, "<img src = 'helpBombTypes'>"},
};

constexpr std::span<const HelpRow> kBomber[] = {kBomber1, kBomber2};

constexpr HelpRow kJumper1[] = {
    {kText, ""},
    {kText, "  Jumper is the most demanding"},
    {kText, "version of Kolva. It follows the rules of"},
    {kText, "Classic Kolva, but you play against a"},
    {kText, "play timer that gets shorter as you"},
    {kText, "score, and against a difficulty that"},
    {kText, "rises through 3 levels of play as your"},
    {kText, "score grows."},
    {kText, ""},
    {kText, "  At the start the device plays 3 balls at"},
    {kText, "a time from a pool of 5 colours (6 or 7"},
    {kText, "on the Advanced and Expert levels,"},
    {kText, "until your first row), and the play timer"},
    {kText, "gives you 15 seconds for each move;"},
    {kText, "the seconds left are shown under the"},
    {kText, "board. As you score points the timer"},
    {kText, "gets shorter, step by step, down to 5"},
    {kText, "seconds. After 1,000 points the timer"},
    {kText, "is back at 15 seconds and the pool"},
    {kText, "grows to 6 colours; the timer again"},
    {kText, "gets shorter as you score, this time"},
    {kText, "down to 6 seconds. After 1,500 points"},
    {kText, "the timer is back at 15 seconds once"},
    {kText, "more and the pool grows to 7 colours,"},
    {kText, "and the timer again gets shorter, down"},
    {kText, "to 7 seconds."},
};

constexpr HelpRow kJumper2[] = {
    {kText, ""},
    {kText, "  After 2,000 points the two extra"},
    {kText, "colours leave the board and the device"},
    {kText, "plays 4 balls from a pool of 5 colours,"},
    {kText, "with a timer of 15 seconds that goes"},
    {kText, "down to 6 seconds as you score. After"},
    {kText, "2,500 points the pool grows to 6"},
    {kText, "colours and the timer is back at 15"},
    {kText, "seconds, going down to 7; after 3,000"},
    {kText, "points the pool grows to 7 colours and"},
    {kText, "the timer is back at 15 seconds, going"},
    {kText, "down to 8."},
    {kText, ""},
    {kText, "  After 3,500 points the two extra"},
    {kText, "colours leave the board again, and the"},
    {kText, "device plays 5 balls from a pool of 5"},
    {kText, "colours, with a timer of 8 seconds, and"},
    {kText, "so the game goes on to its end."},
};

constexpr HelpRow kJumper3[] = {
    {kText, ""},
    {kText, "  When the timer runs out before you"},
    {kText, "have moved, the device plays the next"},
    {kText, "set of balls, as after a move that clears"},
    {kText, "nothing. The Pause button stops and"},
    {kText, "resumes the game."},
    {kText, ""},
    {kText, "  Jumper has a Joker ball that stands"},
    {kText, "for any colour, so it completes a row of"},
    {kText, "any colour, and that can also travel"},
    {kText, "freely on the board, even over a closed"},
    {kText, "path of other balls."},
};

constexpr std::span<const HelpRow> kJumper[] = {kJumper1, kJumper2, kJumper3};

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
