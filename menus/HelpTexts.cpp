/*
 * Holds the wording of the help pages as constant tables and hands them out as views, without
 * copying or allocating. Rows form a sub-page, and the sub-pages of one page are gathered in an
 * array of spans whose order is the reading order. Three functions return a fixed page and the
 * fourth picks the rules by game type. Lengths come from the arrays themselves, so a row can be
 * added or removed without changing a count. The figures quoted in the texts are plain characters,
 * tied to no constant of the game.
 */
#include "menus/HelpTexts.h"

namespace {

// A row refers to its style by name, so the name must be among those the showing page registers.
// Of the one-page help screens, only Controls lists the bold italic style; a row using it under
// Online or Scoring would name a style that those pages do not register.
constexpr const char* kText = "HelpText";
constexpr const char* kBold = "HelpTextBold";
constexpr const char* kBoldItalic = "HelpTextBoldItalic";

// A picture takes a row of its own, so a sentence that mentions a button is cut around it: the
// words before it, the picture row, then "button." on the next row. The rows must stay together in
// this order to read properly. An empty text makes a blank row between paragraphs, and two leading
// spaces indent a paragraph's first row.
constexpr HelpRow kControls1[] = {
    {kBoldItalic, ""},
    {kText, "  Tap a ball to select it, then tap the"},
    {kText, "empty cell where it should go. It"},
    {kText, "moves only along a clear path of"},
    {kText, "free cells; only the Joker of"},
    {kText, "Jumper may jump over other balls."},
    {kText, ""},
    {kText, "  If you change your mind, take"},
    {kText, "back your last move with the"},
    {kText, "<img src = 'helpUndo'>"},
    {kText, "button."},
    {kText, "Undo cannot be used once balls"},
    {kText, "have been cleared from the board,"},
    {kText, "and it takes back one move only."},
    {kText, ""},
    {kText, "  When you are stuck, ask the"},
    {kText, "device for a good move with the"},
    {kText, "<img src = 'helpHint'>"},
    {kText, "button."},
    {kText, ""},
    {kText, "  The Options menu (skill level and"},
    {kText, "previews) is reached with the"},
    {kText, "<img src = 'helpOptions'>"},
    {kText, "button."},
    {kText, "The skill level sets the number of"},
    {kText, "colours in the pool: 5, 6 or 7 for"},
    {kText, "Beginner, Advanced or Expert. It"},
    {kText, "applies to Classic and Bomber."},
    {kBold, "Color Preview"},
    {kText, "Shows the colours of the balls"},
    {kText, "that the device places on the"},
    {kText, "board on its next move."},
    {kBold, "Position Preview"},
    {kText, "Marks with pulsating balls the cells"},
    {kText, "of the board where the device will"},
    {kText, "place its next balls."},
    {kText, ""},
    {kText, "  During a game, the main menu is"},
    {kText, "reached at any time with the"},
    {kText, "<img src = 'helpHome'>"},
    {kText, "button."},
    {kText, ""},
};

// An outer array is needed even for one sub-page, because the accessors return a span of spans. A
// second entry here would not be enough to show it: the base class counts one sub-page by default,
// and the text pages draw a fixed "1/1" mark.
constexpr std::span<const HelpRow> kControls[] = {kControls1};

// The row breaks are made by hand for the column between x 35 and x 203, 168 pixels. Nothing in
// this table wraps a row, so a longer wording has to be broken again across the rows that follow
// it.
constexpr HelpRow kOnline1[] = {
    {kText, ""},
    {kText, "Rank your scores on Club Tarvix"},
    {kText, "and view the top scores with the"},
    {kText, "Championship option under Online"},
    {kText, "Classic in the main menu. Log in,"},
    {kText, "pick your skill level and play: your"},
    {kText, "score is uploaded after each game"},
    {kText, "that beats your high score."},
    {kText, ""},
    {kText, "The Scoreboard's Championship"},
    {kText, "page, under Scores in the main"},
    {kText, "menu, downloads and shows the"},
    {kText, "latest scores at any time."},
    {kText, ""},
    {kText, "  Tournaments on Club Tarvix let"},
    {kText, "you compete with other players"},
    {kText, "and win prizes. Join them with the"},
    {kText, "Tournaments option under Online"},
    {kText, "Classic in the main menu."},
    {kText, "Log in with your Club Tarvix user"},
    {kText, "id and password and pick one of"},
    {kText, "the active tournaments. Play as"},
    {kText, "usual: your final score is uploaded"},
    {kText, "at the end of the game and ranked"},
    {kText, "for that tournament. The final"},
    {kText, "results of each tournament are"},
    {kText, "sent to you by e-mail."},
    {kText, ""},
    {kText, "The Tournament page of the"},
    {kText, "Scoreboard, under Scores in the"},
    {kText, "main menu, downloads and"},
    {kText, "shows the latest tournament"},
    {kText, "rankings at any time."},
    {kText, ""},
    {kText, "Online play needs a mobile Internet"},
    {kText, "connection, which your network"},
    {kText, "operator may charge for. Typical"},
    {kText, "online use is about half a kilobyte"},
    {kText, "(500 bytes) of data."},
};

constexpr std::span<const HelpRow> kOnline[] = {kOnline1};

// The points themselves appear only in the table picture; the rows around it state just that more
// balls give more points. A change in scoring therefore concerns the skin's picture, not this
// text.
constexpr HelpRow kScoring1[] = {
    {kText, ""},
    {kText, "  Points are scored by the number"},
    {kText, "of balls in a vertical, horizontal or"},
    {kText, "diagonal row, or in a Bomber"},
    {kText, "cluster: more balls, more points."},
    {kText, ""},
    {kText, "<img src = 'helpScoringTable'>"},
    {kText, ""},
    {kText, "  The Scoreboard lists your best"},
    {kText, "score and the number of games"},
    {kText, "played for each game. Tournament"},
    {kText, "and championship scoreboards"},
    {kText, "can be downloaded and viewed."},
};

constexpr std::span<const HelpRow> kScoring[] = {kScoring1};

constexpr HelpRow kClassic1[] = {
    {kText, ""},
    {kText, "  The object of Classic Kolva is to"},
    {kText, "score as many points as possible"},
    {kText, "by grouping balls of one colour"},
    {kText, "and clearing them from the board."},
    {kText, "Line balls up in a vertical,"},
    {kText, "horizontal or diagonal row: at least"},
    {kText, "5 of one colour are needed to"},
    {kText, "score. Balls move horizontally or"},
    {kText, "vertically between two points,"},
    {kText, "only along a clear path: a ball"},
    {kText, "walled in by others cannot move."},
};

// The colours per level, 5, 6 and 7, are also given in the Controls rows, and the two places must
// agree. Expert, for instance, reads as 7 colours in both.
constexpr HelpRow kClassic2[] = {
    {kText, ""},
    {kText, "  The device places 3 new balls on"},
    {kText, "the board at every turn in which"},
    {kText, "you clear nothing. When you do"},
    {kText, "not clear balls fast enough, the"},
    {kText, "board fills up, and the game ends"},
    {kText, "when no room is left. Classic"},
    {kText, "Kolva has the 3 skill levels"},
    {kText, "Beginner, Advanced and Expert,"},
    {kText, "with 5, 6 and 7 ball colours: more"},
    {kText, "colours make it harder to line up 5"},
    {kText, "of one colour. Choose the level in"},
    {kText, "the options."},
};

constexpr std::span<const HelpRow> kClassic[] = {kClassic1, kClassic2};

// The limit of 6 bombs is stated twice and has to match: a cluster completed with 5 in hand wins
// the sixth, while one completed with 6 is cleared without winning another.
constexpr HelpRow kBomber1[] = {
    {kText, ""},
    {kText, "Bomber is based on Classic Kolva,"},
    {kText, "with added challenge and"},
    {kText, "excitement: bombs and black balls."},
    {kText, ""},
    {kText, "  Bombs and points are won by"},
    {kText, "grouping balls of one colour in"},
    {kText, "clusters: a plus of 5, a block of 6"},
    {kText, "or a ring of 8. A complete cluster"},
    {kText, "is cleared and, while you hold"},
    {kText, "fewer than 6 bombs, wins the"},
    {kText, "bomb of its pattern. The 3 kinds of"},
    {kText, "bomb are Crossfire, Dynamite and"},
    {kText, "Fatman; up to 6 can be held."},
};

// This continues the sub-page before it and relies on the reader knowing the clusters, since a
// bomb's shape is described only as that of the cluster that won it.
constexpr HelpRow kBomber2[] = {
    {kText, ""},
    {kText, "  Drag a bomb from the holder onto"},
    {kText, "a free cell: it blows up balls of any"},
    {kText, "colour around that cell, clearing"},
    {kText, "them in the shape of the cluster"},
    {kText, "that won it. Balls cleared with a"},
    {kText, "bomb score no points."},
    {kText, ""},
    {kText, "  From time to time the device"},
    {kText, "drops a black ball at random on the"},
    {kText, "board. It cannot be moved, it"},
    {kText, "blocks your rows, and only a"},
    {kText, "bomb removes it."},
    {kText, "<img src = 'helpBombTypes'>"},
};

constexpr std::span<const HelpRow> kBomber[] = {kBomber1, kBomber2};

// The first three stages all play 3 balls. The pool grows from 5 to 6 to 7 colours at 1,000 and
// 1,500 points, each time putting the timer back at 15 seconds, while its lower limit rises from 5
// to 6 to 7 seconds.
constexpr HelpRow kJumper1[] = {
    {kText, ""},
    {kText, "  Jumper is the most demanding"},
    {kText, "version of Kolva. It follows the"},
    {kText, "rules of Classic Kolva, but you"},
    {kText, "play against a play timer that gets"},
    {kText, "shorter as you score and a"},
    {kText, "difficulty that rises through 3"},
    {kText, "levels of play."},
    {kText, ""},
    {kText, "  At the start the device plays 3"},
    {kText, "balls at a time from a pool of 5"},
    {kText, "colours (6 or 7 on Advanced and"},
    {kText, "Expert until your first row), and"},
    {kText, "the timer gives you 15 seconds a"},
    {kText, "move, counted down under the"},
    {kText, "board. As you score, it gets"},
    {kText, "shorter, step by step, down to 5"},
    {kText, "seconds. After 1,000 points the"},
    {kText, "timer is back at 15 seconds and"},
    {kText, "the pool grows to 6 colours; as"},
    {kText, "you score, the timer again gets"},
    {kText, "shorter, down to 6 seconds. After"},
    {kText, "1,500 points it is back at 15"},
    {kText, "seconds, the pool grows to 7"},
    {kText, "colours, and the timer again gets"},
    {kText, "shorter, down to 7."},
};

// Carries on from the 1,500-point stage, so the thresholds must keep rising across both tables. A
// score of 2,700, for example, falls in the stage begun at 2,500: 4 balls, 6 colours, and a timer
// going from 15 down to 7 seconds. The last stage differs in having a constant timer of 8 seconds.
constexpr HelpRow kJumper2[] = {
    {kText, ""},
    {kText, "  After 2,000 points the two extra"},
    {kText, "colours leave the board and the"},
    {kText, "device plays 4 balls from a pool of"},
    {kText, "5 colours, with a timer of 15"},
    {kText, "seconds that goes down to 6 as"},
    {kText, "you score. After 2,500 points the"},
    {kText, "pool grows to 6 colours and the"},
    {kText, "timer is back at 15 seconds, going"},
    {kText, "down to 7; after 3,000 points the"},
    {kText, "pool grows to 7 and the timer is"},
    {kText, "back at 15, going down to 8."},
    {kText, ""},
    {kText, "  After 3,500 points the two extra"},
    {kText, "colours leave the board again and"},
    {kText, "the device plays 5 balls from a"},
    {kText, "pool of 5 colours with a timer of 8"},
    {kText, "seconds until the game ends."},
};

// The Joker's freedom to cross closed paths is the exception that the Controls rows also mention,
// so a change to that rule touches both texts.
constexpr HelpRow kJumper3[] = {
    {kText, ""},
    {kText, "  When the timer runs out before"},
    {kText, "you move, the device plays the"},
    {kText, "next balls, as after a move that"},
    {kText, "clears nothing. The Pause button"},
    {kText, "stops and resumes the game."},
    {kText, ""},
    {kText, "  Jumper has a Joker ball that"},
    {kText, "stands for any colour, so it"},
    {kText, "completes a row of any colour. It"},
    {kText, "can also travel freely on the"},
    {kText, "board, even over closed paths."},
};

// Three sub-pages is the longest set here. CHelpPage has four row lists, one for each sub-page, so
// one more would still fit and a fifth would have no list.
constexpr std::span<const HelpRow> kJumper[] = {kJumper1, kJumper2, kJumper3};

}  // namespace

// The returned spans point into arrays that last as long as the program, so a caller may keep them
// and must not free anything. The three functions without a parameter share one signature, which
// lets HelpPageContent hold any of them as its row source.
HelpSubPages ControlsRows() { return kControls; }
HelpSubPages OnlineRows() { return kOnline; }
HelpSubPages ScoringRows() { return kScoring; }

// Classic has no case of its own and is reached through the default, so the result is never empty,
// even for -1 or 3. A new game type added without a case here would quietly show the Classic
// rules.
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
