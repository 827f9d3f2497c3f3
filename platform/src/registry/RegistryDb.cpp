/*
 * Opens the registry database on demand and keeps the handle in g_db for later calls. A caller
 * takes Lock(), gets the handle from Connection() and runs CStatement objects on it, with Begin
 * and Commit around writes. Connection() drops a handle made in another process or for another
 * device root; Open() then creates the file, has it checked for damage, sets the journal mode and
 * adds the schema where it is missing. Failures come back as null, false or an SQLite code.
 */
#include "registry/RegistryDb.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "device/DeviceRoot.h"
#include "file/RegularFile.h"
#include "platform/device.h"
#include "platform/report.h"
#include "platform/strings.h"
#include "registry/RegistryBusy.h"
#include "registry/RegistryRepair.h"

namespace platform {
namespace {

// Can run again on a file that already has it: existing tables and root rows stay as they are.
// UNIQUE(parent, fold) keeps names that differ only in case from being siblings.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS keys(id INTEGER PRIMARY KEY, parent INTEGER NOT NULL,"
    " name TEXT NOT NULL, fold TEXT NOT NULL, UNIQUE(parent, fold));"
    "CREATE TABLE IF NOT EXISTS vals(key INTEGER NOT NULL, name TEXT NOT NULL,"
    " fold TEXT NOT NULL, type INTEGER NOT NULL, data BLOB NOT NULL, PRIMARY KEY(key, fold));"
    "INSERT OR IGNORE INTO keys(id, parent, name, fold) VALUES"
    " (1, 0, 'HKEY_CLASSES_ROOT', 'hkey_classes_root'),"
    " (2, 0, 'HKEY_CURRENT_USER', 'hkey_current_user'),"
    " (3, 0, 'HKEY_LOCAL_MACHINE', 'hkey_local_machine'),"
    " (4, 0, 'HKEY_USERS', 'hkey_users');";

sqlite3* g_db = nullptr;
pid_t g_pid = 0;
unsigned g_generation = 0;

// The file is made here, not by SQLite, so that it is private to the user
// (it holds the service's login) and never anything but a plain file.
sqlite3* OpenFile(const std::string& path) {
  const int fd = OpenRegularFile(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    // Every call tries again; one message is enough.
    static std::string s_reported;
    if (s_reported != path)
      PlatformReportProblemA(("the registry " + path + " cannot be opened: " + strerror(errno)).c_str());
    s_reported = path;
    return nullptr;
  }
  // Closed before SQLite opens the file: closing any descriptor of a file drops the process's
  // POSIX locks on it, SQLite's included.
  close(fd);
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  InstallRegistryBusyHandler(db, path);
  return db;
}

// In a new file the keys table is missing, so the prepare fails, Step() gives SQLITE_ERROR and the
// answer is false.
bool HasSchema(sqlite3* db) {
  CStatement s(db, "SELECT count(*) FROM keys WHERE id BETWEEN 1 AND 4");
  return s.Step() == SQLITE_ROW && s.Int(0) == 4;
}

sqlite3* Open() {
  std::string path = std::string(PlatformDeviceRoot()) + "/registry.db";
  sqlite3* db = OpenFile(path);
  std::string why;
  if (db && IsRegistryDamaged(db, &why)) {
    // The handle must be closed before the file is renamed. If the move fails, the result is null,
    // not a fresh file.
    sqlite3_close(db);
    db = SetDamagedRegistryAside(path, why).empty() ? nullptr : OpenFile(path);
  }
  if (!db) return nullptr;
  // Switching to WAL needs a moment without other writers; the busy
  // handler covers that.
  bool ok = sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr) ==
            SQLITE_OK;
  // Only a new file needs a write here, so a registry that another process
  // holds locked can still be read.
  if (ok && !HasSchema(db)) {
    ok = CRegistryDb::Begin(db);
    ok = ok && sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && CRegistryDb::Commit(db);
  }
  if (!ok) {
    CRegistryDb::Rollback(db);
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

}  // namespace

// Allocated once and not destroyed, so code that runs at process exit can still take it.
// Recursive, so its holder may lock it again.
std::recursive_mutex& CRegistryDb::Lock() {
  static std::recursive_mutex* lock = new std::recursive_mutex;
  return *lock;
}

sqlite3* CRegistryDb::Connection() {
  StartRegistryCallBudget();
  pid_t pid = getpid();
  unsigned generation = DeviceRootGeneration();
  if (g_db && g_pid != pid) {
    g_db = nullptr;  // the parent's connection must not be used or closed in a child
  }
  if (g_db && g_generation != generation) {
    sqlite3_close(g_db);
    g_db = nullptr;
  }
  if (!g_db) {
    g_db = Open();
    g_pid = pid;
    g_generation = generation;
  }
  return g_db;
}

bool CRegistryDb::Begin(sqlite3* db) {
  return sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool CRegistryDb::Commit(sqlite3* db) {
  // A COMMIT that fails as busy leaves the transaction open, and the next Begin on this connection
  // would then fail.
  if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  Rollback(db);
  return false;
}

void CRegistryDb::Rollback(sqlite3* db) {
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

// After a failed prepare the binds do nothing and Step() returns SQLITE_ERROR, so a chain of calls
// needs just one check at its end.
CStatement::CStatement(sqlite3* db, const char* sql) {
  if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
}

CStatement::~CStatement() { sqlite3_finalize(stmt_); }

CStatement& CStatement::Bind(int i, int64_t v) {
  if (stmt_) sqlite3_bind_int64(stmt_, i, v);
  return *this;
}

CStatement& CStatement::Bind(int i, const std::string& text) {
  if (stmt_) sqlite3_bind_text(stmt_, i, text.data(), (int)text.size(), SQLITE_TRANSIENT);
  return *this;
}

// A null pointer would bind NULL, which the NOT NULL data column refuses; an empty value therefore
// points at kEmpty with size 0.
CStatement& CStatement::BindBlob(int i, const void* data, size_t size) {
  static const char kEmpty = 0;
  if (stmt_) sqlite3_bind_blob(stmt_, i, size ? data : &kEmpty, (int)size, SQLITE_TRANSIENT);
  return *this;
}

int CStatement::Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }

int64_t CStatement::Int(int col) { return sqlite3_column_int64(stmt_, col); }

std::string CStatement::Text(int col) {
  // The text is fetched before its byte count, since the fetch may convert the value and change
  // its length.
  const unsigned char* t = sqlite3_column_text(stmt_, col);
  return t ? std::string((const char*)t, (size_t)sqlite3_column_bytes(stmt_, col)) : std::string();
}

std::vector<uint8_t> CStatement::Blob(int col) {
  const uint8_t* b = (const uint8_t*)sqlite3_column_blob(stmt_, col);
  int n = sqlite3_column_bytes(stmt_, col);
  return b ? std::vector<uint8_t>(b, b + n) : std::vector<uint8_t>();
}

// Stored folds and lookups must use the same mapping: "HKEY_USERS" gives "hkey_users", as in
// kSchema.
std::string FoldName(const std::string& utf8) {
  std::u16string w = Utf8ToWide(utf8);
  for (WCHAR& c : w) c = towlower(c);
  return WideToUtf8(w);
}

}  // namespace platform
