// Test helpers for the transport server: a fresh device root, the real
// server library loaded (and registered on demand), a headless window to
// receive its messages.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "netrelay/ITransportControl.h"
#include "platform/com.h"
#include "platform/device.h"
#include "platform/registry.h"
#include "platform/strings.h"
#include "platform/window.h"

namespace netrelay_test {

namespace fs = std::filesystem;

// The process id keeps test programs that run side by side apart, and the tag separates tests
// within one process. Removing the folder first matters because ids are reused and a crashed run
// may have left files behind.
inline fs::path FreshRoot(const std::string& tag) {
  fs::path p = fs::temp_directory_path() / ("kolva-netrelay-" + std::to_string(::getpid()) + "-" + tag);
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

inline LRESULT CALLBACK QuietProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcW(w, m, wp, lp); }

inline HWND MakeWindow() {
  // A window class can be registered once per process, while each test makes its own window. The
  // flag stays false when registration fails, so the next call tries again.
  static bool registered = false;
  if (!registered) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = QuietProc;
    wc.lpszClassName = u"NetrelayTestWindow";
    registered = RegisterClassW(&wc) != 0;
  }
  return CreateWindowExW(0, u"NetrelayTestWindow", u"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

// Takes the messages of the transport's range waiting for the window.
inline bool TakeMessage(HWND window, MSG* msg) {
  return PeekMessageW(msg, window, NET_MESSAGE_FIRST, NET_MESSAGE_LAST, PM_REMOVE) != FALSE;
}

// A null name reads the key's default value. The two marker texts let a failed comparison show
// whether the key or just its value was absent.
inline std::u16string ReadDefault(const std::u16string& key, const WCHAR* name = nullptr) {
  HKEY h = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return u"<no key>";
  WCHAR buf[1024] = {};
  // Two bytes are held back (2046 of 2048), so the zeroed last unit still ends the text when the
  // stored value has no terminator.
  DWORD size = sizeof(buf) - 2, type = 0;
  LONG rc = RegQueryValueExW(h, name, nullptr, &type, reinterpret_cast<BYTE*>(buf), &size);
  RegCloseKey(h);
  if (rc != ERROR_SUCCESS) return u"<no value>";
  return buf;
}

inline bool KeyExists(const std::u16string& key) {
  HKEY h = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
  RegCloseKey(h);
  return true;
}

class NetrelayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = FreshRoot(::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_TRUE(PlatformSetDeviceRoot(root_.c_str()));
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    module_ = LoadLibraryW(Utf8ToWide(NETRELAY_LIBRARY).c_str());
    ASSERT_NE(module_, nullptr);
  }
  // A derived fixture must release its objects before calling this, because their code lives in
  // the library that is unloaded here.
  void TearDown() override {
    if (window_) DestroyWindow(window_);
    FreeLibrary(module_);
    CoUninitialize();
    fs::remove_all(root_);
  }

  template <class F>
  F Export(const char* name) {
    // The pointer is not checked, so the name must be one the library exports and F must match its
    // signature.
    return reinterpret_cast<F>(GetProcAddress(module_, name));
  }
  HRESULT Register() { return Export<LPFNREGISTERSERVER>("DllRegisterServer")(); }
  HRESULT Unregister() { return Export<LPFNREGISTERSERVER>("DllUnregisterServer")(); }
  HRESULT CanUnload() { return Export<LPFNCANUNLOADNOW>("DllCanUnloadNow")(); }

  // A registered, created object with a window.
  ITransportControl* Create() {
    // Registration comes first because CoCreateInstance finds the class through the registry.
    // Failures are recorded with EXPECT, since ASSERT needs a void function; the result can
    // therefore be null, and callers check it. The caller owns the one reference returned.
    EXPECT_EQ(Register(), S_OK);
    ITransportControl* t = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_TransportControl, nullptr, CLSCTX_INPROC_SERVER, IID_ITransportControl,
                               reinterpret_cast<void**>(&t)),
              S_OK);
    window_ = MakeWindow();
    EXPECT_NE(window_, nullptr);
    // The interface takes the handle as a LONG, so its value must fit one.
    if (t) t->SetWindow(LONG(reinterpret_cast<intptr_t>(window_)));
    return t;
  }

  fs::path root_;
  HMODULE module_ = nullptr;
  HWND window_ = nullptr;
};

}  // namespace netrelay_test
