// The resource tables of the loaded modules and the lookups on them.
#include <map>
#include <mutex>
#include <vector>

#include "platform/resource.h"
#include "platform/strings.h"

namespace {

// A module stays in the map only while it has at least one table, and its tables keep the order of
// registration, which is the order of the search. The table pointers are not owned.
struct Registry {
  std::mutex lock;
  std::map<HMODULE, std::vector<const PlatformResourceTable*>> tables;
};

// Created on first use and not destroyed, so static constructors and destructors can still
// register and unregister tables.
Registry& TheRegistry() {
  static Registry* r = new Registry;
  return *r;
}

// Returns a copy of the pointer list, so lookups run without the lock. The tables themselves are
// not copied and must outlive the lookup. Null stands for the program.
std::vector<const PlatformResourceTable*> TablesOf(HMODULE module) {
  if (!module) module = GetModuleHandleW(nullptr);
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.lock);
  auto it = r.tables.find(module);
  return it == r.tables.end() ? std::vector<const PlatformResourceTable*>() : it->second;
}

// A resource name or type as given: an integer id, "#123", or a name.
struct Key {
  bool isId;
  unsigned id;
  const WCHAR* name;
};

Key MakeKey(LPCWSTR p) {
  // This test comes first because an integer id is no address and p[0] would read through it.
  if (IS_INTRESOURCE(p)) return {true, (unsigned)(uintptr_t)p, nullptr};
  // "#12" becomes id 12, while "#x" stays a name.
  if (p[0] == u'#' && iswdigit(p[1])) return {true, (unsigned)_wtoi(p + 1), nullptr};
  return {false, 0, p};
}

// An entry with a null name is known by its id. Ids and names do not match each other; names
// compare without regard to case.
bool Matches(const Key& k, const char16_t* entryName, unsigned entryId) {
  if (k.isId) return !entryName && entryId == k.id;
  return entryName && _wcsicmp(entryName, k.name) == 0;
}

}  // namespace

// The handle is the key as given, so pass the real one: a lookup with null searches under the
// program's handle.
void PlatformRegisterResources(HMODULE module, const PlatformResourceTable* table) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.lock);
  r.tables[module].push_back(table);
}

void PlatformUnregisterResources(HMODULE module, const PlatformResourceTable* table) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.lock);
  auto it = r.tables.find(module);
  if (it == r.tables.end()) return;
  // Removes every occurrence, even if the table was registered twice.
  std::erase(it->second, table);
  if (it->second.empty()) r.tables.erase(it);
}

// The handle returned is the address of the entry inside its table, so it is valid only as long as
// that table.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
  if (!name || !type) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Key n = MakeKey(name), t = MakeKey(type);
  bool typeSeen = false;
  for (const PlatformResourceTable* table : TablesOf(module)) {
    for (size_t i = 0; i < table->entryCount; ++i) {
      const PlatformResourceEntry& e = table->entries[i];
      if (!Matches(t, e.typeName, e.typeId)) continue;
      typeSeen = true;
      if (Matches(n, e.name, e.nameId)) return (HRSRC)&e;
    }
  }
  SetLastError(typeSeen ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
  return nullptr;
}

HGLOBAL LoadResource(HMODULE, HRSRC res) {
  if (!res) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return (HGLOBAL) reinterpret_cast<const PlatformResourceEntry*>(res)->data;
}

DWORD SizeofResource(HMODULE, HRSRC res) {
  if (!res) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return (DWORD) reinterpret_cast<const PlatformResourceEntry*>(res)->size;
}

LPVOID LockResource(HGLOBAL data) { return data; }

BOOL FreeResource(HGLOBAL) { return FALSE; }  // nothing to free; the device answers FALSE too

int LoadStringW(HINSTANCE module, UINT id, LPWSTR buf, int bufChars) {
  if (!buf || bufChars < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  for (const PlatformResourceTable* table : TablesOf(module)) {
    for (size_t i = 0; i < table->stringCount; ++i) {
      const PlatformStringEntry& s = table->strings[i];
      if (s.id != id) continue;
      // With a size of 0, buf is taken as the address of a pointer, which receives the text in
      // place; the returned length gives its extent.
      if (bufChars == 0) {
        *reinterpret_cast<const WCHAR**>(buf) = s.text;
        return (int)s.length;
      }
      // One place is kept for the terminator: 5 characters into a buffer of 4 copy 3 and return 3.
      size_t n = s.length < (size_t)bufChars - 1 ? s.length : (size_t)bufChars - 1;
      for (size_t k = 0; k < n; ++k) buf[k] = s.text[k];
      buf[n] = 0;
      return (int)n;
    }
  }
  SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  if (bufChars > 0) buf[0] = 0;
  return 0;
}
