// A headless main window with its application in a fresh device root whose
// system click settings are "Screen" 2 and "Key" 1, and helpers to read them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "game/app/AppState.h"
#include "menus/MenuScreens.h"
#include "online/OnlineScreens.h"
#include "platform/audio.h"
#include "platform/registry.h"
#include "platform/window.h"
#include "tests/support/HeadlessAppTest.h"

// Equality and the stream operator let EXPECT_EQ compare two of these and print both when they
// differ.
struct Clicks {
  DWORD screen;
  DWORD key;
  bool operator==(const Clicks& o) const { return screen == o.screen && key == o.key; }
};
inline std::ostream& operator<<(std::ostream& os, const Clicks& c) {
  return os << "{Screen " << c.screen << ", Key " << c.key << "}";
}

inline Clicks RegistryClicks() {
  // 99 marks a setting that could not be read. The tests write only 0, 1 and 2, so a missing key
  // or value cannot pass for a real one.
  Clicks c{99, 99};
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, u"\\ControlPanel\\Volume", 0, 0, &key) != ERROR_SUCCESS) return c;
  DWORD size = sizeof(DWORD);
  RegQueryValueExW(key, u"Screen", nullptr, nullptr, reinterpret_cast<BYTE*>(&c.screen), &size);
  // The query overwrites size with the length it found, so it is set again before the second call.
  size = sizeof(DWORD);
  RegQueryValueExW(key, u"Key", nullptr, nullptr, reinterpret_cast<BYTE*>(&c.key), &size);
  RegCloseKey(key);
  return c;
}

// The user's own change in the system settings.
inline void SetRegistryClicks(Clicks c) {
  HKEY key = nullptr;
  // A failed ASSERT returns from this helper only; the caller carries on unless it checks
  // HasFatalFailure.
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"\\ControlPanel\\Volume", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS);
  RegSetValueExW(key, u"Screen", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&c.screen), sizeof(DWORD));
  RegSetValueExW(key, u"Key", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&c.key), sizeof(DWORD));
  RegCloseKey(key);
}

class AppTest : public HeadlessAppTest {
 protected:
  void SetUp() override {
    MakeDeviceRoot("kolva-app-");
    if (HasFatalFailure()) return;
    RegisterMenuScreens();
    RegisterOnlineScreens();
    SetRegistryClicks({2, 1});
    // The application state is global and outlives a test, so the saved clicks of the previous one
    // are cleared before the window opens.
    g_appState.bClicksSilenced = false;
    g_appState.dwSavedScreenClick = 0;
    g_appState.dwSavedKeyClick = 0;
    OpenMainWindow(u"AppTestClass");
    if (HasFatalFailure()) return;
    // Handles the messages caused by opening the window and discards the audio log so far, so a
    // test sees only what it causes itself.
    Drain();
    PlatformAudioTakeLog();
  }

  void TearDown() override {
    // The screen is left while the window and application still exist. The global pointer is
    // cleared before the application is deleted, and the device root goes last.
    if (app_ && app_->GetCurrentScreen()) app_->SetCurrentScreen(nullptr);
    DestroyWindow(window_);
    Drain();
    g_pApplication = nullptr;
    delete app_;
    std::filesystem::remove_all(root_);
  }
};
