// Game types and skill levels.
#pragma once

enum : int {
  GAME_CLASSIC = 0,
  GAME_BOMBER = 1,
  GAME_JUMPER = 2,
  GAME_CHAMPIONSHIP = 3,
  GAME_TOURNAMENT = 4,
};

// Skill levels "Beginner", "Advanced" and "Expert": 5, 6 or 7 colours.
enum : int {
  LEVEL_BEGINNER = 0,
  LEVEL_ADVANCED = 1,
  LEVEL_EXPERT = 2,
};
constexpr int LEVEL_COUNT = 3;

// A level read from outside (a damaged settings file) indexes three-entry
// tables and sets the colour range, so it is kept within 0 to 2.
constexpr int ClampLevel(int level) {
  return level < LEVEL_BEGINNER ? LEVEL_BEGINNER : level > LEVEL_EXPERT ? LEVEL_EXPERT : level;
}

// Colours in play at a level: 5, 6 or 7.
constexpr int ColoursAtLevel(int level) { return 5 + ClampLevel(level); }
