// The screens' fixture with a drawing surface over a frame buffer of its
// own, for the online screens that draw while they act.
#pragma once

#include <memory>
#include <vector>

#include "../game/screens/ScreenFixture.h"
#include "framework/gfx/DrawSurface.h"
#include "platform/display.h"
#include "tests/support/CanvasProps.h"

class OnlineScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetFrameBufferOverride(frame.data());
    surface = std::make_unique<CDrawSurface>(CanvasProps());
  }
  void TearDown() override {
    surface.reset();
    SetFrameBufferOverride(nullptr);
    ScreenTest::TearDown();
  }

  std::vector<uint16_t> frame = std::vector<uint16_t>(240 * 320, 0);
  std::unique_ptr<CDrawSurface> surface;
};
