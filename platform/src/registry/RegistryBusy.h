// Waiting for another process's registry transaction, within a bound: one
// registry call waits at most about a second in all, then fails, and the
// user hears once that the file is locked.
#pragma once

#include <sqlite3.h>

#include <string>

namespace platform {

// Starts the wait budget of one registry call. Call with the registry lock held.
void StartRegistryCallBudget();
// Makes the connection wait within the current call's budget; `path` is
// the file the message names.
void InstallRegistryBusyHandler(sqlite3* db, const std::string& path);

}  // namespace platform
