// A headless main window with its application in a fresh device root whose
// system click settings are "Screen" 2 and "Key" 1, and helpers to read them.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "framework/app/Application.h"
#include "framework/app/MainWindow.h"
#include "framework/app/WindowConfig.h"
#include "game/app/AppState.h"
#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/device.h"
#include "platform/registry.h"
#include "platform/resource.h"
#include "platform/time.h"
#include "platform/window.h"

struct Clicks {
  DWORD screen;
  DWORD key;
  bool operator==(const Clicks& o) const { return screen == o.screen && key == o.key; }
};
inline std::ostream& operator<<(std::ostream& os, const Clicks& c) {
  return os << "{Screen " << c.screen << ", Key " << c.key << "}";
}

inline Clicks RegistryClicks() {
  Clicks c{99, 99};
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, u"\\ControlPanel\\Volume", 0, 0, &key) != ERROR_SUCCESS) return c;
  DWORD size = sizeof(DWORD);
  RegQueryValueExW(key, u"Screen", nullptr, nullptr, reinterpret_cast<BYTE*>(&c.screen), &size);
  size = sizeof(DWORD);
  RegQueryValueExW(key, u"Key", nullptr, nullptr, reinterpret_cast<BYTE*>(&c.key), &size);
  RegCloseKey(key);
  return c;
}

// The user's own change in the system settings.
inline void SetRegistryClicks(Clicks c) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"\\ControlPanel\\Volume", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  RegSetValueExW(key, u"Screen", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&c.screen), sizeof(DWORD));
  RegSetValueExW(key, u"Key", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&c.key), sizeof(DWORD));
  RegCloseKey(key);
}

class AppTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(PlatformVideoSelect("headless"));
    PlatformAudioSelect("null");
    PlatformClockUseVirtual(TRUE);
  }

  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("kolva-app-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    ASSERT_TRUE(PlatformSetDeviceRoot(root_.c_str()));
    SetRegistryClicks({2, 1});
    g_appState.bClicksSilenced = false;
    g_appState.dwSavedScreenClick = 0;
    g_appState.dwSavedKeyClick = 0;

    WindowConfig config;
    FillDefaultWindowConfig(&config);
    config.className = u"AppTestClass";
    static bool registered = false;
    if (!registered) registered = RegisterMainClass(nullptr, &config) != 0;
    app_ = new CApplication();
    g_pApplication = app_;
    app_->SetInstance(GetModuleHandleW(nullptr));
    window_ = CreateMainWindow(app_, GetModuleHandleW(nullptr), &config, SW_SHOW);
    ASSERT_NE(window_, nullptr);
    ShowWindow(window_, SW_SHOW);
    app_->SetDisplayActive(1);
    Drain();
    PlatformAudioTakeLog();
  }

  void TearDown() override {
    if (app_ && app_->GetCurrentScreen()) app_->SetCurrentScreen(nullptr);
    DestroyWindow(window_);
    Drain();
    g_pApplication = nullptr;
    delete app_;
    std::filesystem::remove_all(root_);
  }

  static void Drain() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_PAINT) ValidateRect(msg.hwnd, nullptr);
    }
  }

  // Runs the loop until nothing is waiting (timers only when due).
  static void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }

  std::filesystem::path root_;
  CApplication* app_ = nullptr;
  HWND window_ = nullptr;
};
