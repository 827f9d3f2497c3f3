// The windows and window classes of this process.
//
// Records are never freed: a destroyed window keeps its record (and its id,
// which is not reused), so a stale handle is simply not a window any more.
// The table is locked for lookups from the window socket's thread; window
// procedures are never called with the lock held.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/window.h"

namespace kolva {

// Handles of another process's windows have this bit set over the remote id.
constexpr uintptr_t kRemoteWindowBit = 0x40000000u;

struct WindowRecord {
  UINT id = 0;
  std::u16string className;
  std::u16string title;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect = {0, 0, 0, 0};
  HINSTANCE instance = nullptr;
  HWND parent = nullptr;
  std::thread::id thread;
  bool visible = false;
  bool minimized = false;
  bool invalid = false;
  std::atomic<bool> destroying{false};
  std::atomic<bool> destroyed{false};

  HWND Handle() const { return reinterpret_cast<HWND>(static_cast<uintptr_t>(id)); }
  bool Alive() const { return !destroying && !destroyed; }
};

class CWindowTable {
 public:
  static CWindowTable& Get();

  ATOM RegisterClass(const WNDCLASSW& wc);
  BOOL UnregisterClass(const WCHAR* name);
  // Copies the class with that name; false when there is none.
  bool FindClass(const WCHAR* name, WNDCLASSW* out, std::u16string* canonicalName);

  WindowRecord* Add(std::unique_ptr<WindowRecord> record);
  // The record of a local handle that is not destroyed (may be destroying).
  WindowRecord* Lookup(HWND window);
  // A live window (not destroyed, not being destroyed).
  WindowRecord* LookupAlive(HWND window);
  // First live top-level window whose names match (null matches any).
  HWND Find(const WCHAR* className, const WCHAR* title);
  // Live windows in creation order (for WM_PAINT retrieval and the driver).
  std::vector<WindowRecord*> Alive();
  void SetTitle(WindowRecord* record, const WCHAR* title);

 private:
  std::mutex m_lock;
  std::vector<std::unique_ptr<WindowRecord>> m_windows;
  struct ClassEntry {
    std::u16string name;
    WNDCLASSW wc;
  };
  std::vector<ClassEntry> m_classes;
};

bool IsRemoteHandle(HWND window);

}  // namespace kolva
