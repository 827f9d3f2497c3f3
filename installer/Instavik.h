// The setup library's exports, called by the device's installer only.
#pragma once

#include "installer/SetupHooks.h"
#include "platform/com.h"

// Continues at once on the first call of a first installation; otherwise
// closes a running game and cancels when it stays.
KOLVA_DLL_EXPORT codeINSTALL_INIT Install_Init(HWND parent, BOOL firstCall, BOOL previouslyInstalled,
                                               LPCWSTR installDir);
KOLVA_DLL_EXPORT codeINSTALL_EXIT Install_Exit(HWND parent, LPCWSTR installDir, WORD failedDirs, WORD failedFiles,
                                               WORD failedRegKeys, WORD failedRegValues, WORD failedShortcuts);
// Closes a running game and cancels when it stays; otherwise clears the
// family's data folder and continues.
KOLVA_DLL_EXPORT codeUNINSTALL_INIT Uninstall_Init(HWND parent, LPCWSTR installDir);
KOLVA_DLL_EXPORT codeUNINSTALL_EXIT Uninstall_Exit(HWND parent);
