// Byte offsets of the settings image. Jumper, Bomber and Classic each have
// a block of the same inner layout; the Jumper block's first two bytes are
// the common sound and animation flags, so its own flags sit at 2 and 3.
#pragma once

namespace settings {

constexpr int kSoundOn = 0;
constexpr int kAnimationOn = 1;

struct ModeBlock {
  int showColours;
  int showCells;
  int level;
  int best;  // 3 x int32
  int gamesPlayed;
  int last;  // 3 x int32
};

// Indexed by game type: 0 Classic, 1 Bomber, 2 Jumper.
constexpr ModeBlock kModeBlocks[3] = {
    {72, 73, 76, 80, 92, 96},
    {36, 37, 40, 44, 56, 60},
    {2, 3, 4, 8, 20, 24},
};

constexpr int kChampionshipBest = 108;
constexpr int kRememberLogin = 120;
constexpr int kLoginName = 122;
constexpr int kOldPassword = 322;
constexpr int kTextFieldUnits = 100;
constexpr int kEntryRecords = 524;
constexpr int kEntryRecordSize = 28;
constexpr int kEntryId = 0;
constexpr int kEntryPlayed = 4;
constexpr int kEntryTime = 6;
constexpr int kEntryScore = 24;
constexpr int kShowLogo = 804;

constexpr int kTypeChampionship = 3;

}  // namespace settings
