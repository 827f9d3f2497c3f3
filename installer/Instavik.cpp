/*
 * Lets an installation or removal go ahead only once the game's window is gone. FindRunningGame
 * does the asking and waiting, and a window that stays turns into a warning and a cancel result;
 * the two exit hooks just report that they are done.
 */
#include "installer/Instavik.h"

#include "installer/DataFolder.h"
#include "installer/RunningGame.h"
#include "platform/window.h"

namespace {

const WCHAR kCaption[] = u"Warning";
const WCHAR kInstallMessage[] = u"The previous version is running. Please close it and try again";
const WCHAR kRemovalMessage[] = u"Please exit Kolva and try again";

// The user is told why; either button cancels.
void Warn(HWND parent, const WCHAR* text) { MessageBoxW(parent, text, kCaption, MB_OKCANCEL); }

}  // namespace

codeINSTALL_INIT Install_Init(HWND parent, BOOL firstCall, BOOL previouslyInstalled, LPCWSTR) {
  // A repeated call or an earlier installation goes on to FindRunningGame, which can hold the
  // installer for about kGameCloseWaitMs.
  if (!previouslyInstalled && firstCall) return codeINSTALL_INIT_CONTINUE;
  if (!FindRunningGame()) return codeINSTALL_INIT_CONTINUE;
  Warn(parent, kInstallMessage);
  return codeINSTALL_INIT_CANCEL;
}

codeINSTALL_EXIT Install_Exit(HWND, LPCWSTR, WORD, WORD, WORD, WORD, WORD) { return codeINSTALL_EXIT_DONE; }

codeUNINSTALL_INIT Uninstall_Init(HWND parent, LPCWSTR) {
  // Checked first: a cancelled removal keeps the family's data.
  if (FindRunningGame()) {
    Warn(parent, kRemovalMessage);
    return codeUNINSTALL_INIT_CANCEL;
  }
  ClearFamilyDataFolder();
  return codeUNINSTALL_INIT_CONTINUE;
}

codeUNINSTALL_EXIT Uninstall_Exit(HWND) { return codeUNINSTALL_EXIT_DONE; }
