/*
 * Runs the install and the removal as fixed sequences between the setup library's init and exit
 * hooks. An init hook that does not answer with its continue code ends the run before these
 * functions copy, write or delete anything. After that a failed step is reported but does not stop
 * the later ones, and the failure counters decide the return value; on install they also go to the
 * exit hook.
 */
#include "Steps.h"

#include <cstdio>

#include "DeviceFiles.h"
#include "ServerRegistration.h"
#include "platform/file.h"
#include "platform/registry.h"
#include "platform/strings.h"

namespace {

const WCHAR kAppKey[] = u"\\Software\\Apps\\Tarvix Kolva";
const WCHAR kInstallDir[] = u"\\Program Files\\Kolva";

// The installer's own idea of "previously installed": the install
// folder's value is there.
bool PreviouslyInstalled() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kAppKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  DWORD type = 0, size = 0;
  // A null data pointer asks only for the size, so a value of zero bytes counts as not installed.
  const bool found =
      RegQueryValueExW(key, u"InstallDir", nullptr, &type, nullptr, &size) == ERROR_SUCCESS && size > 0;
  RegCloseKey(key);
  return found;
}

bool WriteInstallDir() {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kAppKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return false;
  // A REG_SZ size is in bytes and includes the terminator: 20 characters plus one, at 2 bytes
  // each, make 42.
  const DWORD bytes = DWORD((lstrlenW(kInstallDir) + 1) * sizeof(WCHAR));
  const bool ok = RegSetValueExW(key, u"InstallDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(kInstallDir),
                                 bytes) == ERROR_SUCCESS;
  RegCloseKey(key);
  return ok;
}

void Say(const char* what) { std::fprintf(stderr, "kolva-install: %s\n", what); }

// Counts a failed step and says which.
void Check(bool ok, const char* what, unsigned* failures) {
  if (ok) return;
  Say(what);
  ++*failures;
}

// Clamps instead of truncating: 65536 becomes 65535, where a plain cast would give 0 and report no
// failures.
WORD Count(unsigned n) { return WORD(n > 0xFFFF ? 0xFFFF : n); }

}  // namespace

int InstallGame(const CSetupLibrary& setup, const InstallSources& sources) {
  // PreviouslyInstalled has to run before WriteInstallDir, which creates the very value it looks
  // for.
  if (setup.installInit(nullptr, TRUE, PreviouslyInstalled() ? TRUE : FALSE, kInstallDir) !=
      codeINSTALL_INIT_CONTINUE) {
    Say("installation cancelled: the game is still running");
    return 1;
  }
  CopyFailures failed = CopyIntoDevice(sources.deviceFiles);
  if (failed.folders || failed.files)
    std::fprintf(stderr, "kolva-install: %u files and %u folders of %s not copied\n", failed.files, failed.folders,
                 sources.deviceFiles.c_str());
  // The parent comes first because CreateDirectoryW makes only one level at a time.
  Check(MakeDeviceFolder(u"\\Program Files") && MakeDeviceFolder(kInstallDir),
        "cannot create the install folder \\Program Files\\Kolva", &failed.folders);
  unsigned failedKeys = 0, failedValues = 0;
  Check(WriteInstallDir(), "cannot write the install folder's registry value", &failedValues);
  std::string error;
  Check(CallServerRegistration(sources.netrelay, false, &error), error.c_str(), &failedKeys);
  if (sources.service)
    Check(WriteServiceAddress(*sources.service), "cannot write the score service's values", &failedValues);
  // Called even when steps have failed, so that the hook receives the counts; nothing done so far
  // is rolled back here.
  setup.installExit(nullptr, kInstallDir, Count(failed.folders), Count(failed.files), Count(failedKeys),
                    Count(failedValues), 0);
  return failed.folders + failed.files + failedKeys + failedValues ? 1 : 0;
}

int RemoveGame(const CSetupLibrary& setup, const std::string& netrelay) {
  if (setup.uninstallInit(nullptr, kInstallDir) != codeUNINSTALL_INIT_CONTINUE) {
    Say("removal cancelled: the game is still running");
    return 1;
  }
  std::string error;
  // Not registered is as good as unregistered.
  if (!CallServerRegistration(netrelay, true, &error))
    std::fprintf(stderr, "kolva-install: warning: %s\n", error.c_str());
  unsigned failures = 0;
  const LONG rc = RegDeleteKeyW(HKEY_LOCAL_MACHINE, kAppKey);
  // A key that is already gone counts as deleted, so a second removal does not fail at this step.
  Check(rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND, "cannot delete the game's registry key", &failures);
  // The folder stays while it holds the player's settings.
  RemoveDirectoryW(kInstallDir);
  setup.uninstallExit(nullptr);
  return failures ? 1 : 0;
}
