// A headless application with its main window, and screens and widgets that
// record, in one shared log, the messages they receive.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/app/Application.h"
#include "framework/app/MainWindow.h"
#include "framework/app/WindowConfig.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Screen.h"
#include "framework/ui/Widget.h"
#include "platform/backend.h"
#include "platform/device.h"
#include "platform/time.h"
#include "platform/window.h"
#include "tests/support/LoopTest.h"

// One received message, under the name its receiver was given. Equality covers all four fields, so
// tests can compare whole sequences, order included.
struct Event {
  std::string who;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const Event& o) const {
    return who == o.who && message == o.message && wParam == o.wParam && lParam == o.lParam;
  }
};

// A static local of an inline function is one object for all source files. It outlives each test,
// so it has to be cleared between them.
inline std::vector<Event>& Events() {
  static std::vector<Event> events;
  return events;
}

// Lets a failed comparison print readable events, with the message as a decimal number.
inline std::ostream& operator<<(std::ostream& os, const Event& e) {
  return os << e.who << ":" << e.message << "(" << e.wParam << "," << e.lParam << ")";
}

class CRecordingScreen : public CScreen {
 public:
  CRecordingScreen(const char* name, int id, UINT layers = 2) : CScreen(layers, id), name_(name) {}
  // Logs and answers every message alike, hover and notification messages included.
  LRESULT OnMessage(CApplication*, UINT m, WPARAM wp, LPARAM lp, BOOL* handled) override {
    Events().push_back({name_, m, wp, lp});
    *handled = handles;
    return answer;
  }
  // Sets the base class's flag directly, so a test decides which screens accept input.
  void MarkActive() { m_active = 1; }
  BOOL handles = 0;
  LRESULT answer = 0;

 private:
  std::string name_;
};

class CRecordingWidget : public CWidget {
 public:
  CRecordingWidget(const char* name, int id, RECT hit) : name_(name) {
    SetId(id);
    SetHitRect(&hit);
    SetRect(&hit);
    SetFocusable(1);
  }
  // Logs every message, but fills code and consumed only for the one in answerTo; the result is
  // returned for all of them.
  LRESULT OnMessage(CApplication*, CScreen*, UINT m, WPARAM wp, LPARAM lp, uint16_t* code,
                    uint32_t* consumed) override {
    Events().push_back({name_, m, wp, lp});
    if (m == answerTo) {
      *code = answerCode;
      *consumed = answerConsumed;
    }
    return answer;
  }
  UINT answerTo = WM_LBUTTONDOWN;
  uint16_t answerCode = 0;
  uint32_t answerConsumed = 0;
  LRESULT answer = 0;

 private:
  std::string name_;
};

class ShellTest : public LoopTest {
 protected:
  static void SetUpTestSuite() {
    // mkdtemp writes the real name over the X's, so this must be a writable array, and it then
    // serves as the device root.
    char pattern[] = "/tmp/kolva-shell-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    ASSERT_TRUE(PlatformSetDeviceRoot(pattern));
    ASSERT_TRUE(PlatformVideoSelect("headless"));
    WindowConfig config;
    FillDefaultWindowConfig(&config);
    config.className = u"ShellTestClass";
    // Registered once per process, whichever suite comes first.
    if (!RegisterMainClass(nullptr, &config)) {
      // A later suite in the same process finds the class already there; any other error is a
      // failure.
      ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    }
  }

  void SetUp() override {
    app_ = new CApplication();
    // Set before the window exists and cleared only after it is destroyed, so messages sent in
    // between find the application.
    g_pApplication = app_;
    WindowConfig config;
    FillDefaultWindowConfig(&config);
    config.className = u"ShellTestClass";
    window_ = CreateMainWindow(app_, nullptr, &config, SW_SHOW);
    ASSERT_NE(window_, nullptr);
    app_->SetDisplayActive(1);
    Drain();
    Events().clear();
  }

  void TearDown() override {
    DestroyWindow(window_);
    Drain();
    g_pApplication = nullptr;
    delete app_;
  }

  // x goes in the low word and y in the high word: At(20, 20) is 0x140014.
  static LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

  CApplication* app_ = nullptr;
  HWND window_ = nullptr;
};
