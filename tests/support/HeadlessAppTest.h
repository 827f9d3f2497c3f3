// A test with the application and its shown main window on the headless
// display, null audio and the virtual clock, in a device root of its own.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "framework/app/Application.h"
#include "framework/app/MainWindow.h"
#include "framework/app/WindowConfig.h"
#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/device.h"
#include "platform/resource.h"
#include "platform/time.h"
#include "platform/window.h"
#include "tests/support/LoopTest.h"

class HeadlessAppTest : public LoopTest {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(PlatformVideoSelect("headless"));
    PlatformAudioSelect("null");
    PlatformClockUseVirtual(TRUE);
  }

  // A fresh, empty device root named by the prefix, the process and the test.
  void MakeDeviceRoot(const std::string& prefix) {
    root_ =
        std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    ASSERT_TRUE(PlatformSetDeviceRoot(root_.c_str()));
  }

  // A new application made current, with its main window of the class shown
  // and its display active.
  void OpenMainWindow(const WCHAR* className) {
    WindowConfig config;
    FillDefaultWindowConfig(&config);
    config.className = className;
    static std::set<std::u16string> registered;
    if (!registered.count(className) && RegisterMainClass(nullptr, &config) != 0) registered.insert(className);
    app_ = new CApplication();
    g_pApplication = app_;
    app_->SetInstance(GetModuleHandleW(nullptr));
    window_ = CreateMainWindow(app_, GetModuleHandleW(nullptr), &config, SW_SHOW);
    ASSERT_NE(window_, nullptr);
    ShowWindow(window_, SW_SHOW);
    app_->SetDisplayActive(1);
  }

  std::filesystem::path root_;
  CApplication* app_ = nullptr;
  HWND window_ = nullptr;
};
