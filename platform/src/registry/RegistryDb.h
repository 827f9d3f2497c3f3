// The registry database of the current device root: one SQLite connection
// per process, used under one lock.
//
// Tables: keys(id, parent, name, fold) with the four root keys as ids 1 to
// 4 under parent 0; vals(key, name, fold, type, data). `fold` is the name
// in lower case, the column that lookups and uniqueness use.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform {

// A prepared statement that finalises itself.
class CStatement {
 public:
  CStatement(sqlite3* db, const char* sql);
  virtual ~CStatement();
  bool Ok() const { return stmt_ != nullptr; }
  CStatement& Bind(int i, int64_t v);
  CStatement& Bind(int i, const std::string& text);
  CStatement& BindBlob(int i, const void* data, size_t size);
  // SQLITE_ROW, SQLITE_DONE or an error.
  int Step();
  int64_t Int(int col);
  std::string Text(int col);
  std::vector<uint8_t> Blob(int col);

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

class CRegistryDb {
 public:
  // The open connection for the current device root, reopened after the
  // root changed or the process forked; null when it cannot be opened.
  // Call with Lock() held.
  static sqlite3* Connection();
  static std::recursive_mutex& Lock();
  // BEGIN IMMEDIATE / COMMIT / ROLLBACK.
  static bool Begin(sqlite3* db);
  static bool Commit(sqlite3* db);
  static void Rollback(sqlite3* db);
};

std::string FoldName(const std::string& utf8);

}  // namespace platform
