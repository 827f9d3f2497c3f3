#include "registry/RegistryBusy.h"

#include <chrono>
#include <thread>

#include "platform/report.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kCallBudget = std::chrono::milliseconds(1000);
constexpr auto kPollStep = std::chrono::milliseconds(10);

// Guarded by the registry lock, like every use of the connection.
Clock::time_point g_deadline;
bool g_gaveUp = false;
bool g_reported = false;
std::string g_path;

// Real time on purpose: the other process runs on the host's clock, not on
// the test driver's virtual one.
int WaitOrGiveUp(void*, int) {
  const Clock::time_point now = Clock::now();
  if (now < g_deadline) {
    std::this_thread::sleep_for(std::min<Clock::duration>(kPollStep, g_deadline - now));
    return 1;
  }
  g_gaveUp = true;
  if (!g_reported) {
    g_reported = true;
    PlatformReportProblemA(("the registry " + g_path +
                            " is locked by another process; gave up waiting after a second, so a setting may "
                            "not be read or kept")
                               .c_str());
  }
  return 0;
}

}  // namespace

void StartRegistryCallBudget() {
  // One message per spell of failures: a call that got through ends it.
  if (!g_gaveUp) g_reported = false;
  g_gaveUp = false;
  g_deadline = Clock::now() + kCallBudget;
}

void InstallRegistryBusyHandler(sqlite3* db, const std::string& path) {
  g_path = path;
  sqlite3_busy_handler(db, WaitOrGiveUp, nullptr);
}

}  // namespace platform
