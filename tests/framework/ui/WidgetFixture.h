// A drawing surface that records the calls the widgets make, small heap
// images, and a screen with the window and dispatcher for stylus sequences.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "framework/gfx/Display.h"
#include "framework/ui/Delivery.h"
#include "platform/input.h"
#include "platform/timer.h"
#include "framework/gfx/DrawSurface.h"
#include "tests/framework/app/ShellFixture.h"
#include "tests/framework/gfx/ImageFixture.h"
#include "tests/support/CanvasProps.h"

inline std::string Str(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// Owns a stand-in frame buffer for as long as the surface lives.
class FrameBufferStandIn {
 public:
  FrameBufferStandIn() : pixels_(240 * 320, 0) { SetFrameBufferOverride(pixels_.data()); }
  ~FrameBufferStandIn() { SetFrameBufferOverride(nullptr); }

 private:
  std::vector<uint16_t> pixels_;
};

// Every call as one line: name and arguments, images by their width.
class CRecordingSurface : public CDrawSurface {
 public:
  CRecordingSurface() : CDrawSurface(CanvasProps()) {}

  int Blit(LONG l, LONG t, LONG r, LONG b, CRasterImage* image, LONG sx, LONG sy, LONG rot) override {
    return Log("Blit", {l, t, r, b, W(image), sx, sy, rot});
  }
  int BlitKeyed(LONG l, LONG t, LONG r, LONG b, CRasterImage* image, LONG sx, LONG sy, DWORD key,
                LONG rot) override {
    return Log("BlitKeyed", {l, t, r, b, W(image), sx, sy, (LONG)key, rot});
  }
  int BlitAlpha(LONG l, LONG t, LONG r, LONG b, CRasterImage* image, LONG sx, LONG sy, LONG alpha,
                LONG rot) override {
    return Log("BlitAlpha", {l, t, r, b, W(image), sx, sy, alpha, rot});
  }
  int DrawImage(LONG x, LONG y, LONG w, LONG h, CRasterImage* image, LONG sx, LONG sy, LONG alpha, LONG key,
                LONG rot) override {
    return Log("DrawImage", {x, y, w, h, W(image), sx, sy, alpha, key, rot});
  }
  int DrawTextInRect(LPCWSTR text, const RECT& rc, UINT format, HFONT, COLORREF colour, DWORD textAlpha,
                     COLORREF back, DWORD backAlpha) override {
    return Log("Text", {(LONG)std::u16string(text).size(), rc.left, rc.top, rc.right, rc.bottom, (LONG)format,
                        (LONG)colour, (LONG)textAlpha, (LONG)back, (LONG)backAlpha});
  }
  int DrawLine(LONG x1, LONG y1, LONG x2, LONG y2, int thickness, COLORREF colour) override {
    return Log("Line", {x1, y1, x2, y2, thickness, (LONG)colour});
  }
  int FillRectAlpha(LONG x, LONG y, LONG w, LONG h, COLORREF fill, COLORREF outline, LONG alpha) override {
    return Log("Fill", {x, y, w, h, (LONG)fill, (LONG)outline, alpha});
  }
  int BeginDraw() override {
    calls.push_back("Begin");
    return CDrawSurface::BeginDraw();
  }
  int EndDraw() override {
    calls.push_back("End");
    return CDrawSurface::EndDraw();
  }

  std::vector<std::string> calls;

 private:
  static LONG W(CRasterImage* image) { return image ? image->width : -1; }
  int Log(const char* name, std::initializer_list<LONG> args) {
    std::ostringstream os;
    os << name;
    for (LONG a : args) os << " " << a;
    calls.push_back(os.str());
    return 1;
  }
};

// The application, its window and one current screen that records what
// reaches it; stylus messages go through the window and the dispatcher.
class WidgetScreenTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    PlatformClockUseVirtual(1);
    screen_ = new CRecordingScreen("S", 1);
    screen_->Activate();
    Pump();
    Events().clear();
  }
  void TearDown() override {
    app_->SetCurrentScreen(nullptr);
    delete screen_;
    ShellTest::TearDown();
  }

  // Replaces the current screen by a new, empty one.
  void FreshScreen() {
    app_->SetCurrentScreen(nullptr);
    delete screen_;
    screen_ = new CRecordingScreen("S", 1);
    screen_->Activate();
    Pump();
    Events().clear();
  }
  void Post(UINT message, int x, int y) {
    PostMessageW(window_, message, 0, At(x, y));
    Pump();
  }
  void Tap(int x, int y) {
    Post(WM_LBUTTONDOWN, x, y);
    Post(WM_LBUTTONUP, x, y);
  }
  // The notifications the screen received, as "code/id".
  std::vector<std::string> Notes(const char* who = "S") const {
    std::vector<std::string> out;
    for (const Event& e : Events()) {
      if (e.who == who && e.message == UIM_NOTIFY)
        out.push_back(std::to_string(HIWORD(e.wParam)) + "/" + std::to_string(LOWORD(e.wParam)));
    }
    return out;
  }
  int Count(UINT message, const char* who = "S") const {
    int n = 0;
    for (const Event& e : Events()) n += e.who == who && e.message == message;
    return n;
  }

  CRecordingScreen* screen_ = nullptr;
};
