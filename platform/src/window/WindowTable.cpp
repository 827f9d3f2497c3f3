/*
 * Holds the windows and window classes of the process behind one mutex. A handle is the one-based
 * position of its record, so lookup is an index, not a search; this relies on records never being
 * erased or moved to another position. Class names and titles are compared without regard to case.
 */
#include "window/WindowTable.h"

#include "platform/strings.h"

namespace kolva {

namespace {
bool SameName(const std::u16string& a, const WCHAR* b) { return _wcsicmp(a.c_str(), b) == 0; }
}  // namespace

bool IsRemoteHandle(HWND window) { return (reinterpret_cast<uintptr_t>(window) & kRemoteWindowBit) != 0; }

CWindowTable& CWindowTable::Get() {
  static CWindowTable table;
  return table;
}

ATOM CWindowTable::RegisterClass(const WNDCLASSW& wc) {
  if (!wc.lpszClassName || !wc.lpszClassName[0] || !wc.lpfnWndProc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::lock_guard<std::mutex> guard(m_lock);
  // A name that differs only in case is a duplicate too.
  for (const ClassEntry& c : m_classes) {
    if (SameName(c.name, wc.lpszClassName)) {
      SetLastError(ERROR_CLASS_ALREADY_EXISTS);
      return 0;
    }
  }
  ClassEntry entry{std::u16string(wc.lpszClassName), wc};
  m_classes.push_back(entry);
  m_classes.back().wc.lpszClassName = m_classes.back().name.c_str();
  m_classes.back().wc.lpszMenuName = nullptr;
  return static_cast<ATOM>(0xC000 + m_classes.size());
}

BOOL CWindowTable::UnregisterClass(const WCHAR* name) {
  if (!name) return FALSE;
  std::lock_guard<std::mutex> guard(m_lock);
  for (size_t i = 0; i < m_classes.size(); ++i) {
    if (SameName(m_classes[i].name, name)) {
      // Windows already made from the class keep working, since CreateWindowExW copied the
      // procedure and name into their records.
      m_classes.erase(m_classes.begin() + static_cast<std::ptrdiff_t>(i));
      return TRUE;
    }
  }
  return FALSE;
}

// The canonical name is the spelling used at registration: a class registered as Main and asked
// for as MAIN gives Main.
bool CWindowTable::FindClass(const WCHAR* name, WNDCLASSW* out, std::u16string* canonicalName) {
  if (!name) return false;
  std::lock_guard<std::mutex> guard(m_lock);
  for (const ClassEntry& c : m_classes) {
    if (SameName(c.name, name)) {
      *out = c.wc;
      *canonicalName = c.name;
      return true;
    }
  }
  return false;
}

WindowRecord* CWindowTable::Add(std::unique_ptr<WindowRecord> record) {
  std::lock_guard<std::mutex> guard(m_lock);
  // Taken before the push: with two records present the new one gets id 3 and lands at index 2,
  // where Lookup reads it.
  record->id = static_cast<UINT>(m_windows.size() + 1);
  m_windows.push_back(std::move(record));
  return m_windows.back().get();
}

WindowRecord* CWindowTable::Lookup(HWND window) {
  uintptr_t id = reinterpret_cast<uintptr_t>(window);
  std::lock_guard<std::mutex> guard(m_lock);
  if (id == 0 || id > m_windows.size()) return nullptr;
  WindowRecord* r = m_windows[id - 1].get();
  return r->destroyed ? nullptr : r;
}

WindowRecord* CWindowTable::LookupAlive(HWND window) {
  // Lookup has released the lock by now; the flags read here are atomic.
  WindowRecord* r = Lookup(window);
  return (r && r->Alive()) ? r : nullptr;
}

HWND CWindowTable::Find(const WCHAR* className, const WCHAR* title) {
  std::lock_guard<std::mutex> guard(m_lock);
  for (const auto& w : m_windows) {
    // Child windows are skipped even when their names match.
    if (!w->Alive() || w->parent) continue;
    if (className && !SameName(w->className, className)) continue;
    if (title && !SameName(w->title, title)) continue;
    return w->Handle();
  }
  return nullptr;
}

std::vector<WindowRecord*> CWindowTable::Alive() {
  // The lock covers only the building of the list. The pointers stay valid afterwards, but a
  // window may stop being alive while the caller walks it.
  std::lock_guard<std::mutex> guard(m_lock);
  std::vector<WindowRecord*> out;
  for (const auto& w : m_windows) {
    if (w->Alive()) out.push_back(w.get());
  }
  return out;
}

void CWindowTable::SetTitle(WindowRecord* record, const WCHAR* title) {
  // Find reads titles under the same lock, possibly from another thread.
  std::lock_guard<std::mutex> guard(m_lock);
  record->title = title ? title : u"";
}

}  // namespace kolva
