// The registry calls over the database.
#include <cstring>
#include <map>
#include <mutex>

#include "platform/registry.h"
#include "platform/strings.h"
#include "registry/RegistryDb.h"
#include "types/ApiBoundary.h"

namespace platform {
namespace {

// Largest value accepted; the device allows far less.
const DWORD kMaxValueBytes = 16u * 1024 * 1024;
// Indexed by the low part of a root handle, so 0x80000001 maps to id 2. RegDeleteKeyW relies on
// these being exactly the ids up to 4.
const int64_t kRootIds[] = {1, 2, 3, 4};

// Open key handles: numbers from 0x1000 up, mapped to key ids.
std::map<uintptr_t, int64_t>& Handles() {
  // Allocated once and not deleted, so handles can still be looked up while other static objects
  // are being destroyed.
  static auto* h = new std::map<uintptr_t, int64_t>;
  return *h;
}
uintptr_t g_nextHandle = 0x1000;

// Root handles are fixed numbers outside the handle map, so they need no opening and no lock.
bool IsRoot(HKEY key, int64_t* id) {
  uintptr_t v = (uintptr_t)key;
  if (v >= 0x80000000u && v <= 0x80000003u) {
    *id = kRootIds[v - 0x80000000u];
    return true;
  }
  return false;
}

bool KeyExists(sqlite3* db, int64_t id) {
  CStatement s(db, "SELECT 1 FROM keys WHERE id = ?");
  return s.Bind(1, id).Step() == SQLITE_ROW;
}

// The key id behind a handle. Call with the lock held.
LONG Resolve(sqlite3* db, HKEY key, int64_t* id) {
  if (IsRoot(key, id)) return ERROR_SUCCESS;
  auto it = Handles().find((uintptr_t)key);
  if (it == Handles().end()) return ERROR_INVALID_HANDLE;
  *id = it->second;
  // A handle stays in the map after its key is deleted, so the row is checked on each use.
  return KeyExists(db, *id) ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

// Call with the lock held, since it changes the counter and the map. Numbers rise by 4 (0x1000,
// 0x1004) and wrap before they reach the root handles at 0x80000000.
HKEY NewHandle(int64_t id) {
  uintptr_t h = g_nextHandle;
  g_nextHandle += 4;
  if (g_nextHandle >= 0x7FFFFFF0u) g_nextHandle = 0x1000;
  Handles()[h] = id;
  return (HKEY)h;
}

// Empty parts are skipped, so "\A\\B\" gives A and B. A null or empty path gives no parts, which
// leaves callers on the key they started from.
std::vector<std::string> SplitPath(LPCWSTR subKey) {
  std::vector<std::string> parts;
  if (!subKey) return parts;
  std::u16string cur;
  for (const WCHAR* p = subKey;; ++p) {
    if (*p == u'\\' || *p == 0) {
      if (!cur.empty()) parts.push_back(WideToUtf8(cur));
      cur.clear();
      if (!*p) break;
    } else {
      cur += *p;
    }
  }
  return parts;
}

// The child of `parent` named `name`, or 0.
int64_t FindChild(sqlite3* db, int64_t parent, const std::string& name) {
  CStatement s(db, "SELECT id FROM keys WHERE parent = ? AND fold = ?");
  return s.Bind(1, parent).Bind(2, FoldName(name)).Step() == SQLITE_ROW ? s.Int(0) : 0;
}

// A null name and an empty one refer to the same value.
std::string ValueName(LPCWSTR name) { return name ? WideToUtf8(name) : std::string(); }

// Copies a name into a caller's buffer of *chars characters (terminator
// included); on return *chars is the length without the terminator.
LONG PutName(const std::string& utf8, LPWSTR buf, LPDWORD chars) {
  std::u16string w = Utf8ToWide(utf8);
  if (!buf || !chars) return ERROR_INVALID_PARAMETER;
  // The buffer must also hold the terminator: "Run" fits with *chars = 4, while 3 returns
  // ERROR_MORE_DATA and copies nothing.
  if (w.size() + 1 > *chars) {
    *chars = (DWORD)w.size();
    return ERROR_MORE_DATA;
  }
  memcpy(buf, w.data(), w.size() * sizeof(WCHAR));
  buf[w.size()] = 0;
  *chars = (DWORD)w.size();
  return ERROR_SUCCESS;
}

// A null out asks only for the size. Otherwise *size is read as the room and then overwritten with
// the full length even when the copy fails: 10 bytes into room for 4 copies nothing and reports
// 10.
LONG CopyData(const std::vector<uint8_t>& data, LPBYTE out, LPDWORD size) {
  if (!out) {
    if (size) *size = (DWORD)data.size();
    return ERROR_SUCCESS;
  }
  if (!size) return ERROR_INVALID_PARAMETER;
  DWORD room = *size;
  *size = (DWORD)data.size();
  if (room < data.size()) return ERROR_MORE_DATA;
  if (!data.empty()) memcpy(out, data.data(), data.size());
  return ERROR_SUCCESS;
}

// Steps a listing ordered by name to the row its bound key id and offset
// pick: ERROR_SUCCESS on a row, ERROR_NO_MORE_ITEMS past the last one.
LONG StepToEntry(CStatement& s, int64_t id, DWORD index) {
  // The offset is counted afresh on each call, so adding or deleting entries during a listing
  // shifts the later indexes.
  int step = s.Bind(1, id).Bind(2, (int64_t)index).Step();
  if (step == SQLITE_DONE) return ERROR_NO_MORE_ITEMS;
  return step == SQLITE_ROW ? ERROR_SUCCESS : ERROR_CANTREAD;
}

// Runs body(db, id) for the key behind the handle with the lock held; what
// stops it earlier (no database, a bad handle) is returned instead.
template <class Body>
LONG OnKey(HKEY key, Body body) {
  std::lock_guard<std::recursive_mutex> lock(CRegistryDb::Lock());
  sqlite3* db = CRegistryDb::Connection();
  if (!db) return ERROR_CANTOPEN;
  int64_t id;
  LONG rc = Resolve(db, key, &id);
  if (rc != ERROR_SUCCESS) return rc;
  return body(db, id);
}

// OnKey inside one write transaction: committed when body returns
// ERROR_SUCCESS, rolled back otherwise.
template <class Body>
LONG WriteOnKey(HKEY key, Body body) {
  std::lock_guard<std::recursive_mutex> lock(CRegistryDb::Lock());
  sqlite3* db = CRegistryDb::Connection();
  if (!db) return ERROR_CANTOPEN;
  // The transaction opens before the handle is resolved, so the existence check and the body's
  // changes belong together.
  if (!CRegistryDb::Begin(db)) return ERROR_CANTWRITE;
  int64_t id;
  LONG rc = Resolve(db, key, &id);
  // A body that throws is rolled back here; the call's boundary reports it.
  if (rc == ERROR_SUCCESS) rc = ApiBoundary<LONG>(ERROR_OUTOFMEMORY, [&] { return body(db, id); });
  if (rc != ERROR_SUCCESS) {
    CRegistryDb::Rollback(db);
    return rc;
  }
  return CRegistryDb::Commit(db) ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

}  // namespace
}  // namespace platform

using platform::CRegistryDb;
using platform::CStatement;

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM, PHKEY result) {
  return platform::ApiBoundary<LONG>(ERROR_OUTOFMEMORY, [&]() -> LONG {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    // The walk goes one path part at a time and makes a handle only once the whole path is found.
    // Without a subkey the caller gets a second handle to the same key.
    return platform::OnKey(key, [&](sqlite3* db, int64_t id) -> LONG {
      for (const std::string& part : platform::SplitPath(subKey)) {
        id = platform::FindChild(db, id, part);
        if (!id) return ERROR_FILE_NOT_FOUND;
      }
      *result = platform::NewHandle(id);
      return ERROR_SUCCESS;
    });
  });
}

LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM, LPSECURITY_ATTRIBUTES, PHKEY result,
                     LPDWORD disposition) {
  return platform::ApiBoundary<LONG>(ERROR_OUTOFMEMORY, [&]() -> LONG {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    // Held over the commit too: the handle is made under the same lock.
    std::lock_guard<std::recursive_mutex> lock(CRegistryDb::Lock());
    // Both live outside the body because they are needed after the commit.
    int64_t id = 0;
    bool created = false;
    // The whole path is built in one transaction, so a failure halfway leaves none of the new
    // parents behind.
    LONG rc = platform::WriteOnKey(key, [&](sqlite3* db, int64_t parent) -> LONG {
      id = parent;
      for (const std::string& part : platform::SplitPath(subKey)) {
        int64_t child = platform::FindChild(db, id, part);
        // With only A present, "A\B\C" finds A, inserts B under it and then C under B.
        if (!child) {
          CStatement ins(db, "INSERT INTO keys(parent, name, fold) VALUES (?, ?, ?)");
          if (ins.Bind(1, id).Bind(2, part).Bind(3, platform::FoldName(part)).Step() != SQLITE_DONE)
            return ERROR_CANTWRITE;
          // The lock keeps other registry calls from inserting on the connection before this id is
          // read.
          child = sqlite3_last_insert_rowid(db);
          created = true;
        }
        id = child;
      }
      return ERROR_SUCCESS;
    });
    // No handle is made until the commit succeeds, so none can refer to a row that was rolled
    // back.
    if (rc != ERROR_SUCCESS) return rc;
    *result = platform::NewHandle(id);
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return ERROR_SUCCESS;
  });
}

LONG RegCloseKey(HKEY key) {
  return platform::ApiBoundary<LONG>(ERROR_OUTOFMEMORY, [&]() -> LONG {
    int64_t id;
    // Closing a root does nothing and succeeds, however often it is called.
    if (platform::IsRoot(key, &id)) return ERROR_SUCCESS;
    std::lock_guard<std::recursive_mutex> lock(CRegistryDb::Lock());
    // Only the map entry goes; the key stays in the database. Closing the same handle twice gives
    // ERROR_INVALID_HANDLE.
    return platform::Handles().erase((uintptr_t)key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
  });
}

LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
  return platform::ApiBoundary<LONG>(ERROR_OUTOFMEMORY, [&]() -> LONG {
    if (data && !dataSize) return ERROR_INVALID_PARAMETER;
    return platform::OnKey(key, [&](sqlite3* db, int64_t id) -> LONG {
      CStatement s(db, "SELECT type, data FROM vals WHERE key = ? AND fold = ?");
      int step = s.Bind(1, id).Bind(2, platform::FoldName(platform::ValueName(valueName))).Step();
      if (step == SQLITE_DONE) return ERROR_FILE_NOT_FOUND;
      if (step != SQLITE_ROW) return ERROR_CANTREAD;
      // The type is set even when the data turns out not to fit, so a size query can fetch both.
      if (type) *type = (DWORD)s.Int(0);
      return platform::CopyData(s.Blob(1), data, dataSize);
    });
  });
}

LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize) {
  return platform::ApiBoundary<LONG>(ERROR_OUTOFMEMORY, [&]() -> LONG {
    // Null data with size 0 is accepted and stores an empty value.
    if ((!data && dataSize) || dataSize > platform::kMaxValueBytes) return ERROR_INVALID_PARAMETER;
    return platform::WriteOnKey(key, [&](sqlite3* db, int64_t id) -> LONG {
      std::string name = platform::ValueName(valueName);
      // Setting an existing value replaces its type and data but keeps the name as first spelled.
      // The conflict clause needs key and fold to be unique together.
      CStatement s(db,
                   "INSERT INTO vals(key, name, fold, type, data) VALUES (?, ?, ?, ?, ?)"
                   " ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data");
      s.Bind(1, id)
          .Bind(2, name)
          .Bind(3, platform::FoldName(name))
          .Bind(4, (int64_t)type)
          .BindBlob(5, data, dataSize);
      return s.Step() == SQLITE_DONE ? ERROR_SUCCESS : ERROR_CANTWRITE;
    });
  });
}

LONG RegDeleteValueW(HKEY key, LPCWSTR valueName) {
  return platform::ApiBoundary<LONG>(ERROR_OUTOFMEMORY, [&]() -> LONG {
    return platform::WriteOnKey(key, [&](sqlite3* db, int64_t id) -> LONG {
      CStatement s(db, "DELETE FROM vals WHERE key = ? AND fold = ?");
      if (s.Bind(1, id).Bind(2, platform::FoldName(platform::ValueName(valueName))).Step() != SQLITE_DONE)
        return ERROR_CANTWRITE;
      // The count belongs to the delete just run, so it must be read before another statement
      // changes rows on this connection.
      return sqlite3_changes(db) == 0 ? ERROR_FILE_NOT_FOUND : ERROR_SUCCESS;
    });
  });
}

LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey) {
  return platform::ApiBoundary<LONG>(ERROR_OUTOFMEMORY, [&]() -> LONG {
    return platform::WriteOnKey(key, [&](sqlite3* db, int64_t id) -> LONG {
      for (const std::string& part : platform::SplitPath(subKey)) {
        id = platform::FindChild(db, id, part);
        if (!id) return ERROR_FILE_NOT_FOUND;
      }
      // An empty subkey leaves id at the handle's own key, so this check also covers a root handle
      // passed directly.
      if (id <= 4) return ERROR_ACCESS_DENIED;  // the root keys stay
      // Starts from the bound id and keeps adding children: key 9 with child 12 and grandchild 15
      // gives 9, 12 and 15. Both deletes use it, so a key goes together with everything below it.
      const char* kSubtree =
          "WITH RECURSIVE sub(id) AS (SELECT ? UNION ALL"
          " SELECT keys.id FROM keys JOIN sub ON keys.parent = sub.id) ";
      std::string delVals = std::string(kSubtree) + "DELETE FROM vals WHERE key IN sub";
      std::string delKeys = std::string(kSubtree) + "DELETE FROM keys WHERE id IN sub";
      CStatement a(db, delVals.c_str());
      CStatement b(db, delKeys.c_str());
      // Values go first because their statement finds the subtree through the keys table; with the
      // keys already gone it would reach only the top key's values.
      if (a.Bind(1, id).Step() != SQLITE_DONE || b.Bind(1, id).Step() != SQLITE_DONE) return ERROR_CANTWRITE;
      return ERROR_SUCCESS;
    });
  });
}

LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameChars, LPDWORD, LPWSTR className,
                   LPDWORD classChars, LPFILETIME lastWrite) {
  return platform::ApiBoundary<LONG>(ERROR_OUTOFMEMORY, [&]() -> LONG {
    return platform::OnKey(key, [&](sqlite3* db, int64_t id) -> LONG {
      CStatement s(db, "SELECT name FROM keys WHERE parent = ? ORDER BY fold LIMIT 1 OFFSET ?");
      if (LONG rc = platform::StepToEntry(s, id, index); rc != ERROR_SUCCESS) return rc;
      // The query supplies no class or write time, so callers that ask get an empty class and a
      // zero time.
      if (className && classChars && *classChars) className[0] = 0;
      if (classChars) *classChars = 0;
      if (lastWrite) *lastWrite = FILETIME{0, 0};
      return platform::PutName(s.Text(0), name, nameChars);
    });
  });
}

LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameChars, LPDWORD, LPDWORD type, LPBYTE data,
                   LPDWORD dataSize) {
  return platform::ApiBoundary<LONG>(ERROR_OUTOFMEMORY, [&]() -> LONG {
    return platform::OnKey(key, [&](sqlite3* db, int64_t id) -> LONG {
      CStatement s(db, "SELECT name, type, data FROM vals WHERE key = ? ORDER BY fold LIMIT 1 OFFSET ?");
      LONG rc = platform::StepToEntry(s, id, index);
      if (rc != ERROR_SUCCESS) return rc;
      // A name buffer that is too small ends the call before type or data is written, so the
      // caller can retry the same index.
      rc = platform::PutName(s.Text(0), name, nameChars);
      if (rc != ERROR_SUCCESS) return rc;
      if (type) *type = (DWORD)s.Int(1);
      return platform::CopyData(s.Blob(2), data, dataSize);
    });
  });
}

LONG RegFlushKey(HKEY key) {
  return platform::ApiBoundary<LONG>(ERROR_OUTOFMEMORY, [&]() -> LONG {
    // WriteOnKey commits before each change returns, so only the handle is checked here.
    return platform::OnKey(key, [](sqlite3*, int64_t) -> LONG { return ERROR_SUCCESS; });
  });
}
