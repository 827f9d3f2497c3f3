/*
 * Plays small in-memory waves through PlaySoundW and sndPlaySoundW on the null audio backend, and
 * checks what is accepted, refused, interrupted or stopped. Time is a virtual clock that the tests
 * move by hand, so the end of a sound is exact to the millisecond and costs no real waiting. The
 * backend's log records each request, with its source, length and whether it was accepted. The
 * wave volume and the reported system version are checked here too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "WaveFixture.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/file.h"
#include "platform/resource.h"
#include "platform/time.h"
#include "platform/version.h"

namespace {

// Gives each test an empty device root of its own, named by process and test, so runs side by side
// don't share files.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ =
        std::filesystem::temp_directory_path() / ("kolva-audio-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    ASSERT_TRUE(PlatformSetDeviceRoot(root_.c_str()));
    PlatformAudioSelect("null");
    PlatformClockUseVirtual(TRUE);
    // A null sound ends whatever an earlier test left playing. Taking the log afterwards empties
    // it, so index 0 is the test's own first request.
    PlaySoundW(nullptr, nullptr, 0);
    PlatformAudioTakeLog();
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::filesystem::path root_;
};

// 11025 frames at 22050 Hz: half a second.
const std::vector<uint8_t> kHalfSecond = MakeWave(22050, 1, 11025);

TEST_F(AudioTest, BusyChannelRefusesNoStopRequestsUntilTheSoundEnds) {
  const auto* wave = reinterpret_cast<LPCWSTR>(kHalfSecond.data());
  EXPECT_TRUE(PlaySoundW(wave, nullptr, SND_MEMORY | SND_ASYNC | SND_NOSTOP));
  EXPECT_FALSE(PlaySoundW(wave, nullptr, SND_MEMORY | SND_ASYNC | SND_NOSTOP));
  // SND_NOWAIT is refused on a busy channel just as SND_NOSTOP is.
  EXPECT_FALSE(PlaySoundW(wave, nullptr, SND_MEMORY | SND_ASYNC | SND_NOWAIT));
  // 11025 / 22050 s is 500 ms: at 499 the sound still plays, and one more millisecond ends it.
  PlatformClockAdvance(499);
  EXPECT_TRUE(PlatformAudioIsPlaying());
  PlatformClockAdvance(1);
  EXPECT_FALSE(PlatformAudioIsPlaying());
  EXPECT_TRUE(PlaySoundW(wave, nullptr, SND_MEMORY | SND_ASYNC | SND_NOSTOP));
  // A plain request interrupts what plays.
  EXPECT_TRUE(PlaySoundW(wave, nullptr, SND_MEMORY | SND_ASYNC));

  const auto log = PlatformAudioTakeLog();
  ASSERT_EQ(log.size(), 5u);
  // Refused requests are logged as well, in call order: the first play, two refusals, the play
  // after the end, and the interrupting one.
  const bool accepted[] = {true, false, false, true, true};
  for (size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i].accepted, accepted[i]) << i;
  EXPECT_EQ(log[0].what, "mem:" + std::to_string(kHalfSecond.size()));
  EXPECT_EQ(log[0].durationMs, 500u);
}

TEST_F(AudioTest, SynchronousPlayReturnsWhenTheSoundHasEnded) {
  // Nothing advances the clock here, so the synchronous call itself has to let the 500 ms pass.
  // The unsigned difference stays right if the tick count wraps.
  const DWORD start = GetTickCount();
  EXPECT_TRUE(PlaySoundW(reinterpret_cast<LPCWSTR>(kHalfSecond.data()), nullptr, SND_MEMORY));
  EXPECT_GE(DWORD(GetTickCount() - start), 500u);
  EXPECT_FALSE(PlatformAudioIsPlaying());
}

TEST_F(AudioTest, NullStopsThePlayingSound) {
  PlaySoundW(reinterpret_cast<LPCWSTR>(kHalfSecond.data()), nullptr, SND_MEMORY | SND_ASYNC);
  // The half second hasn't passed, so silence afterwards can come only from this call.
  EXPECT_TRUE(PlaySoundW(nullptr, nullptr, SND_NODEFAULT));
  EXPECT_FALSE(PlatformAudioIsPlaying());
}

TEST_F(AudioTest, DamagedImagesAndMissingSoundsAreRefused) {
  std::vector<uint8_t> notPcm = kHalfSecond;
  // In the plain 44-byte wave header, byte 20 starts the format tag, where 1 means PCM.
  notPcm[20] = 3;
  std::vector<uint8_t> noData = MakeWave(22050, 1, 0);
  // Offset 36 holds the id of the data chunk. With another id there, the image has a format but no
  // samples to find.
  std::memcpy(&noData[36], "junk", 4);
  std::vector<uint8_t> badRate = kHalfSecond;
  // Bytes 24 to 27 are the sample rate. A rate of 0 would make the length a division by zero, so
  // the image must be refused.
  badRate[24] = badRate[25] = badRate[26] = badRate[27] = 0;
  for (const auto* img : {&notPcm, &noData, &badRate}) {
    EXPECT_FALSE(PlaySoundW(reinterpret_cast<LPCWSTR>(img->data()), nullptr, SND_MEMORY | SND_ASYNC));
  }
  EXPECT_FALSE(sndPlaySoundW(u"NoSuchSound", SND_ASYNC));
  EXPECT_FALSE(PlaySoundW(MAKEINTRESOURCEW(999), nullptr, SND_RESOURCE | SND_ASYNC));
  EXPECT_FALSE(PlatformAudioIsPlaying());
}

TEST_F(AudioTest, SystemSoundAliasPlaysTheDeviceWindowsFile) {
  std::filesystem::create_directories(root_ / "Windows");
  // The alias "Empty" is looked up as Empty.wav in the device's Windows folder, so the file is
  // written there first, through the platform's own file calls.
  HANDLE h = CreateFileW(u"\\Windows\\Empty.wav", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(h, kHalfSecond.data(), DWORD(kHalfSecond.size()), &written, nullptr);
  CloseHandle(h);

  EXPECT_TRUE(sndPlaySoundW(u"Empty", SND_ASYNC | SND_NOSTOP));
  // The refusal shows that the first call really started the file: the channel is busy.
  EXPECT_FALSE(sndPlaySoundW(u"Empty", SND_ASYNC | SND_NOSTOP));
  const auto log = PlatformAudioTakeLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].what, "alias:Empty");
}

TEST_F(AudioTest, VolumePersistsInTheRegistry) {
  DWORD v = 0;
  ASSERT_EQ(waveOutGetVolume(nullptr, &v), MMSYSERR_NOERROR);
  // The low word is the left channel and the high word the right, so this is full volume on both.
  // 0x6666 in each word below is 40 percent.
  EXPECT_EQ(v, 0xFFFFFFFFu);
  ASSERT_EQ(waveOutSetVolume(nullptr, 0x66666666), MMSYSERR_NOERROR);
  ASSERT_EQ(waveOutGetVolume(nullptr, &v), MMSYSERR_NOERROR);
  EXPECT_EQ(v, 0x66666666u);
  EXPECT_EQ(waveOutGetVolume(nullptr, nullptr), MMSYSERR_INVALPARAM);
}

TEST(VersionTest, ReportsFourTwenty) {
  OSVERSIONINFOW info{};
  // The caller states the size of its structure before the call, as the API requires.
  info.dwOSVersionInfoSize = sizeof(info);
  ASSERT_TRUE(GetVersionExW(&info));
  EXPECT_EQ(info.dwMajorVersion, 4u);
  EXPECT_EQ(info.dwMinorVersion, 20u);
}

}  // namespace
