// A backend name that no backend has stops the start with a message that
// names it and lists the choices, whether it came from --video or from the
// environment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/entry.h"

namespace {

struct Case {
  const char* from;
  const char* video;     // the --video argument
  const char* videoEnv;  // KOLVA_VIDEO, null: unset
  const char* audioEnv;  // KOLVA_AUDIO, null: unset
  const char* expected;
};

void SetOrUnset(const char* name, const char* value) {
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

TEST(BackendChoiceTest, UnknownNameFailsNamingItAndTheChoices) {
  const Case cases[] = {
      {"--video", "sld", nullptr, "null", "unknown video backend \"sld\" (choices: sdl, headless)"},
      {"KOLVA_VIDEO", nullptr, "sld", "null", "unknown video backend \"sld\" (choices: sdl, headless)"},
      {"KOLVA_AUDIO", "headless", nullptr, "sdlx", "unknown audio backend \"sdlx\" (choices: sdl, null)"},
  };
  for (const Case& c : cases) {
    SetOrUnset("KOLVA_VIDEO", c.videoEnv);
    SetOrUnset("KOLVA_AUDIO", c.audioEnv);
    testing::internal::CaptureStderr();
    const BOOL started = PlatformStart(nullptr, c.video);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(started) << c.from;
    EXPECT_NE(said.find(c.expected), std::string::npos) << c.from << ": " << said;
  }
  setenv("KOLVA_VIDEO", "headless", 1);
  setenv("KOLVA_AUDIO", "null", 1);
}

}  // namespace
