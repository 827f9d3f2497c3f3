// A registry file that SQLite cannot read (random bytes, a cut-off copy) is
// not taken for an empty registry: it is kept aside under a name that says
// so, and a fresh one takes its place.
#pragma once

#include <sqlite3.h>

#include <string>

namespace platform {

// True when the open database is damaged, with what SQLite said in *why.
// A busy or locked file is not damage.
bool IsRegistryDamaged(sqlite3* db, std::string* why);
// Moves the damaged file (and its write-ahead log) to
// "<path>.damaged-<date>-<time>", says so on standard error with how to
// get the install folder back, and returns the new name ("" on failure).
std::string SetDamagedRegistryAside(const std::string& path, const std::string& why);

}  // namespace platform
