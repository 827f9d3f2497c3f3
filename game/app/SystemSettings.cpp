/*
 * Reads the install folder and switches the system's click sounds off and back on through the
 * registry. SilenceClicks keeps the user's values in g_appState and RestoreClicks writes them
 * back, so silencing has to come first. Both call AudioUpdateFromRegistry after writing, because
 * the write alone changes only the stored values.
 */
#include "game/app/SystemSettings.h"

#include "game/app/AppState.h"
#include "platform/audio.h"
#include "platform/registry.h"

namespace {

const WCHAR kInstallKey[] = u"\\Software\\Apps\\Tarvix Kolva";
const WCHAR kVolumeKey[] = u"\\ControlPanel\\Volume";

// Reads into a local and copies it only after a successful read of exactly four bytes, so a
// missing or differently sized value leaves the output alone.
void QueryDword(HKEY key, const WCHAR* name, DWORD* out) {
  DWORD value = 0;
  DWORD size = sizeof(value);
  DWORD type = 0;
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS &&
      size == sizeof(value))
    *out = value;
}

}  // namespace

int ReadInstallDir(WCHAR* buffer) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kInstallKey, 0, 0, &key) != ERROR_SUCCESS) return 0;
  // Read into a local so that a value without its terminator, or one cut at
  // the 256-byte limit, still leaves a terminated folder name.
  WCHAR value[INSTALL_DIR_CHARS + 1] = {};
  DWORD size = INSTALL_DIR_CHARS * sizeof(WCHAR);
  DWORD type = 0;
  if (RegQueryValueExW(key, u"InstallDir", nullptr, &type, reinterpret_cast<BYTE*>(value), &size) ==
          ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ)) {
    value[INSTALL_DIR_CHARS - 1] = 0;
    // Copies the full array and not just the text, so the buffer must hold INSTALL_DIR_CHARS
    // characters however short the folder name is.
    for (int i = 0; i < INSTALL_DIR_CHARS; ++i) buffer[i] = value[i];
  }
  RegCloseKey(key);
  return 1;
}

int ReadClickSounds(DWORD* screen, DWORD* key) {
  HKEY volume = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kVolumeKey, 0, 0, &volume) != ERROR_SUCCESS) return 0;
  QueryDword(volume, u"Screen", screen);
  QueryDword(volume, u"Key", key);
  RegCloseKey(volume);
  return 1;
}

int WriteClickSounds(DWORD screen, DWORD key) {
  HKEY volume = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kVolumeKey, 0, 0, &volume) != ERROR_SUCCESS) return 0;
  RegSetValueExW(volume, u"Screen", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&screen), sizeof(screen));
  RegSetValueExW(volume, u"Key", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&key), sizeof(key));
  RegCloseKey(volume);
  return 1;
}

void SilenceClicks() {
  // Without the flag a second call would read back the zeros written by the first and lose the
  // user's values: saved settings of 1 and 1 would become 0 and 0.
  if (!g_appState.bClicksSilenced) ReadClickSounds(&g_appState.dwSavedScreenClick, &g_appState.dwSavedKeyClick);
  WriteClickSounds(0, 0);
  AudioUpdateFromRegistry();
  g_appState.bClicksSilenced = true;
}

void RestoreClicks() {
  WriteClickSounds(g_appState.dwSavedScreenClick, g_appState.dwSavedKeyClick);
  AudioUpdateFromRegistry();
  g_appState.bClicksSilenced = false;
}
