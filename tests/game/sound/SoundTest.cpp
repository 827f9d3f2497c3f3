/*
 * Checks the sound code without a sound device: requests go to the "null" output and are read back
 * from the platform's log, and volume is read back through the wave API. The fixture gives each
 * test its own device root, a virtual clock and an empty log, so counts and tick comparisons are
 * exact. The first tests look up effects in the tables and play them through the sound sets. The
 * rest step the volume and check how the Mute setting decides whether title music may start.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/settings/SettingsFile.h"
#include "game/sound/BomberSoundSet.h"
#include "game/sound/ClassicSoundSet.h"
#include "game/sound/JumperSoundSet.h"
#include "game/sound/SoundEffects.h"
#include "game/sound/SoundTables.h"
#include "game/sound/TitleMusic.h"
#include "game/sound/WaveVolume.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/registry.h"
#include "platform/time.h"

// Tables below are laid out by hand.
// clang-format off

namespace {

namespace fs = std::filesystem;

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep test runs side by side from sharing a root; a folder left
    // under the same name is cleared first.
    root_ = fs::temp_directory_path() /
            ("kolva-sound-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    ASSERT_TRUE(PlatformSetDeviceRoot(root_.c_str()));
    PlatformAudioSelect("null");
    PlatformClockUseVirtual(TRUE);
    // Taking the log also empties it, so requests made before the test body do not count.
    PlatformAudioTakeLog();
  }
  void TearDown() override { fs::remove_all(root_); }

  // Returns both channels packed in one DWORD, left in the low word and right in the high word.
  static DWORD Volume() {
    DWORD v = 0;
    waveOutGetVolume(nullptr, &v);
    return v;
  }

  fs::path root_;
};

TEST_F(SoundTest, EachGameTypeMapsEffectsToItsOwnWaves) {
  struct Case {
    const unsigned short* table;
    int effect;
    int wave;
  };
  // A wave of 0 means the game type has no sound for that effect. The index -1 must give 0 too,
  // without reading in front of the table.
  const Case cases[] = {
      {kClassicSounds, EFFECT_STEP, 149},      {kBomberSounds, EFFECT_STEP, 132},
      {kJumperSounds, EFFECT_STEP, 162},       {kClassicSounds, EFFECT_CROSSFIRE, 0},
      {kBomberSounds, EFFECT_CROSSFIRE, 142},  {kBomberSounds, EFFECT_FATMAN_QUIET, 141},
      {kJumperSounds, EFFECT_JUMP, 172},       {kBomberSounds, EFFECT_JUMP, 0},
      {kClassicSounds, EFFECT_GAME_OVER, 147}, {kJumperSounds, EFFECT_MORE_BALLS, 170},
      {kClassicSounds, EFFECT_VOLUME_5, 183},  {kBomberSounds, EFFECT_ANIMATION, 186},
      {kClassicSounds, 24, 0},                 {kJumperSounds, 28, 0},
      {kClassicSounds, 40, 0},                 {kClassicSounds, -1, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SoundForEffect(c.table, c.effect), c.wave) << c.effect;
}

TEST_F(SoundTest, SetsRequestTheirResourceWithoutInterrupting) {
  CBomberSoundSet bomber;
  CClassicSoundSet classic;
  CSoundSet silent;
  // Of these three calls only the bomber's leaves a request: the classic table has 0 for this
  // effect and the base set plays nothing.
  bomber.Play(EFFECT_CROSSFIRE);
  classic.Play(EFFECT_CROSSFIRE);
  silent.Play(EFFECT_STEP);
  const auto log = PlatformAudioTakeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].what, "res:142");
  // SND_NOSTOP makes a new effect give way to one that is still playing, and SND_NODEFAULT keeps a
  // missing resource from sounding the system beep.
  EXPECT_EQ(log[0].flags, DWORD(SND_RESOURCE | SND_ASYNC | SND_NODEFAULT | SND_NOSTOP | SND_NOWAIT));

  CJumperSoundSet jumper;
  jumper.PlaySync(EFFECT_SELECT);
  const auto sync = PlatformAudioTakeLog();
  ASSERT_EQ(sync.size(), 1u);
  EXPECT_EQ(sync[0].what, "res:166");
  EXPECT_EQ(sync[0].flags & SND_ASYNC, 0u);
}

TEST_F(SoundTest, VolumeSteps) {
  struct Step {
    int (*press)();
    int result;
    int level;
  };
  ASSERT_EQ(SetVolumeLevel(3), 1);
  // The rows are one continuous run from level 3, so their order matters. A press at silence
  // returns 0; at the top, the first extra press still returns 1 and the next returns 0, both
  // leaving level 5.
  const Step steps[] = {
      {VolumeDown, 1, 2}, {VolumeDown, 1, 1}, {VolumeDown, 1, 0}, {VolumeDown, 0, 0},
      {VolumeUp, 1, 1},   {VolumeUp, 1, 2},   {VolumeUp, 1, 3},   {VolumeUp, 1, 4},
      {VolumeUp, 1, 5},   {VolumeUp, 1, 5},
      // The third press at the top wraps to silence only on a version 3 system; this one is 4.20.
      {VolumeUp, 0, 5},
  };
  int i = 0;
  for (const auto& s : steps) {
    EXPECT_EQ(s.press(), s.result) << "step " << i;
    EXPECT_EQ(GetVolumeLevel(), s.level) << "step " << i;
    ++i;
  }
  EXPECT_EQ(Volume(), 0xFFFFFFFFu);
}

TEST_F(SoundTest, VolumeLevelsSetBothChannels) {
  EXPECT_EQ(SetVolumeLevel(6), -1);
  EXPECT_EQ(SetVolumeLevel(-1), -1);
  EXPECT_EQ(SetVolumeLevel(5), 1);
  EXPECT_EQ(Volume(), 0xFFFFFFFFu);
  EXPECT_EQ(SetVolumeLevel(2), 1);
  // Level 2 of 5 is 65535 * 2 / 5 = 26214 on each channel.
  EXPECT_EQ(Volume(), (26214u << 16) | 26214u);
  EXPECT_EQ(SetVolumeLevel(6), -1);
  // A refused level leaves the previous one in force.
  EXPECT_EQ(GetVolumeLevel(), 2);
}

TEST_F(SoundTest, NoMusicWhenTheSystemSoundIsMuted) {
  CSettingsFile settings;
  // The settings object is local, so the global pointer to it is cleared before the test returns.
  SetSettingsFile(&settings);
  EXPECT_FALSE(IsSystemSoundOn());
  StartMusic();
  // On the virtual clock, equal tick counts show that StopMusic did not wait.
  const DWORD before = GetTickCount();
  StopMusic(true);  // already marked stopped: returns at once
  EXPECT_EQ(GetTickCount(), before);
  ShutDownMusic();
  EXPECT_TRUE(PlatformAudioTakeLog().empty());
  SetSettingsFile(nullptr);
}

TEST_F(SoundTest, MuteBitTwoMeansSystemSoundOn) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"\\ControlPanel\\Volume", 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                            &disposition),
            ERROR_SUCCESS);
  // Only the bit with value 2 decides: 3 and 6 contain it, 1 and 0 do not. Each pass overwrites
  // the value, so the answer has to follow the registry on every call.
  for (DWORD mute : {DWORD(2), DWORD(3), DWORD(1), DWORD(0), DWORD(6)}) {
    RegSetValueExW(key, u"Mute", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mute), sizeof(mute));
    EXPECT_EQ(IsSystemSoundOn(), (mute & 2) != 0) << mute;
  }
  RegCloseKey(key);
}

}  // namespace
// clang-format on
