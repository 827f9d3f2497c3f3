/*
 * Launches nothing: the file and its parameters go to the debug output as one line, such as
 * "ShellExecuteEx a.exe -x", and the call reports success.
 */
#include "platform/debug.h"
#include "platform/execute.h"
#include "platform/strings.h"
#include "types/ApiBoundary.h"

BOOL ShellExecuteExW(LPSHELLEXECUTEINFOW info) {
  return platform::ApiBoundary<BOOL>(FALSE, [&]() -> BOOL {
    if (info == nullptr || info->lpFile == nullptr) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    std::u16string line = u"ShellExecuteEx ";
    line += info->lpFile;
    if (info->lpParameters != nullptr) {
      line += u" ";
      line += info->lpParameters;
    }
    line += u"\n";
    OutputDebugStringW(line.c_str());
    // By the ShellExecute convention, values above 32 mean success.
    info->hInstApp = reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(33));
    return TRUE;
  });
}
