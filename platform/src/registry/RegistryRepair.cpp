/*
 * Decides whether an open database is damaged and moves a damaged file out of the way. The check
 * needs the open handle, while the move works on paths alone, so the caller closes the handle in
 * between. A move that succeeds leaves the path free for a new file.
 */
#include "registry/RegistryRepair.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "platform/report.h"

namespace platform {
namespace {

bool IsDamageCode(int rc) { return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT; }

// A second move within the same second gets "-2" after the stamp, the next "-3". lstat also counts
// a dangling link as a taken name.
std::string FreeAsideName(const std::string& path) {
  char stamp[32];
  const time_t now = time(nullptr);
  struct tm local;
  localtime_r(&now, &local);
  strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path + ".damaged-" + stamp;
  std::string name = base;
  struct stat st;
  for (int n = 2; lstat(name.c_str(), &st) == 0; ++n) name = base + "-" + std::to_string(n);
  return name;
}

}  // namespace

bool IsRegistryDamaged(sqlite3* db, std::string* why) {
  sqlite3_stmt* check = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  std::string verdict;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(check, 0);
      verdict = text ? reinterpret_cast<const char*>(text) : "";
    }
  }
  // Copied before the finalize, as later calls on the connection can replace the message.
  const std::string message = sqlite3_errmsg(db);
  sqlite3_finalize(check);
  if (rc == SQLITE_ROW && verdict != "ok") {
    *why = verdict;
    return true;
  }
  // The low byte is the primary code: SQLITE_CORRUPT_VTAB, 267, becomes 11, SQLITE_CORRUPT.
  if (IsDamageCode(rc & 0xFF)) {
    *why = message;
    return true;
  }
  return false;
}

std::string SetDamagedRegistryAside(const std::string& path, const std::string& why) {
  const std::string aside = FreeAsideName(path);
  // The main file goes first, so a failure here leaves its log beside it.
  if (rename(path.c_str(), aside.c_str()) != 0) {
    PlatformReportProblemA(("the registry " + path + " is damaged (" + why +
                            ") and cannot be moved aside; the registry stays unreadable")
                               .c_str());
    return std::string();
  }
  // The log belongs to the damaged file; the shared-memory index is rebuilt.
  rename((path + "-wal").c_str(), (aside + "-wal").c_str());
  unlink((path + "-shm").c_str());
  PlatformReportProblemA(("the registry " + path + " is damaged (" + why + "); it is kept as " + aside +
                          " and a fresh registry is started. Re-running the installer (kolva-install install) "
                          "restores the install folder, so that the game finds its settings and scores again.")
                             .c_str());
  return aside;
}

}  // namespace platform
