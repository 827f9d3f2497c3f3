// The registry routines of start-up, shutdown and the screens: the install
// folder and the system's key and screen-tap click settings.
#pragma once

#include "platform/types.h"

// HKEY_LOCAL_MACHINE "\Software\Apps\Tarvix Kolva" "InstallDir" into a
// buffer of 128 characters; 0 when the key cannot be opened. A missing
// value leaves the buffer as it was.
int ReadInstallDir(WCHAR* buffer);
// HKEY_CURRENT_USER "\ControlPanel\Volume" DWORDs "Screen" and "Key"; 0 when
// the key cannot be opened; a missing value leaves its output as it was.
int ReadClickSounds(DWORD* screen, DWORD* key);
// Sets "Screen", then "Key"; 0 when the key cannot be opened.
int WriteClickSounds(DWORD screen, DWORD key);

// The state machine over the application state's saved values and silenced
// flag. SilenceClicks saves the user's values unless they are already
// silenced, then writes zeros; RestoreClicks writes the saved values back.
// Both tell the audio system to reload them.
void SilenceClicks();
void RestoreClicks();
