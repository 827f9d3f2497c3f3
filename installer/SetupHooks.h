// The device's setup interface: the hooks that a cabinet's setup library
// exports by name and that the installer calls around copying the files in
// and around removing them, with the results they may give.
#pragma once

#include "platform/types.h"

enum codeINSTALL_INIT { codeINSTALL_INIT_CONTINUE = 0, codeINSTALL_INIT_CANCEL = 1 };
enum codeINSTALL_EXIT { codeINSTALL_EXIT_DONE = 0 };
enum codeUNINSTALL_INIT { codeUNINSTALL_INIT_CONTINUE = 0, codeUNINSTALL_INIT_CANCEL = 1 };
enum codeUNINSTALL_EXIT { codeUNINSTALL_EXIT_DONE = 0 };

// (parent window, first call, previously installed, install folder)
typedef codeINSTALL_INIT (*InstallInitHook)(HWND, BOOL, BOOL, LPCWSTR);
// (parent window, install folder, failed folders, files, registry keys,
// registry values, shortcuts)
typedef codeINSTALL_EXIT (*InstallExitHook)(HWND, LPCWSTR, WORD, WORD, WORD, WORD, WORD);
// (parent window, install folder)
typedef codeUNINSTALL_INIT (*UninstallInitHook)(HWND, LPCWSTR);
// (parent window)
typedef codeUNINSTALL_EXIT (*UninstallExitHook)(HWND);
