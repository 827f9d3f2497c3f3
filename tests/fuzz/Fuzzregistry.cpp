// Registry values as the game and its transport read them, from any bytes:
// each record (type byte, length byte, data) becomes the next value of the
// list below, and every reader of those values runs.
#include <cstdlib>
#include <string>

#include "FuzzHelpers.h"
#include "framework/app/MainWindow.h"
#include "game/app/AppState.h"
#include "game/app/SystemSettings.h"
#include "game/sound/TitleMusic.h"
#include "netrelay/GameNames.h"
#include "netrelay/TagDictionary.h"
#include "netrelay/wire/TransportRegistry.h"
#include "platform/registry.h"

namespace {

// One game number serves both the key path built in Values and the calls below that take a game,
// so they all concern the same game.
constexpr LONG kGame = 4;

struct Value {
  HKEY root;
  std::u16string key;
  const WCHAR* name;
};

// The order of this table is part of the input format, since record i goes to entry i. Inserting
// or moving an entry changes what saved inputs mean.
const Value* Values(size_t* count) {
  static const std::u16string nr = std::u16string(u"SOFTWARE\\Tarvix\\NR\\") + GameName(kGame);
  static const Value values[] = {
      {HKEY_LOCAL_MACHINE, u"\\Software\\Apps\\Tarvix Kolva", u"InstallDir"},
      {HKEY_CURRENT_USER, u"\\ControlPanel\\Volume", u"Screen"},
      {HKEY_CURRENT_USER, u"\\ControlPanel\\Volume", u"Key"},
      {HKEY_CURRENT_USER, u"\\ControlPanel\\Volume", u"Mute"},
      {HKEY_LOCAL_MACHINE, u"\\System\\GDI\\Rotation", u"Angle"},
      {HKEY_LOCAL_MACHINE, nr, u"URL"},
      {HKEY_LOCAL_MACHINE, nr, u"HOSTNAME"},
      {HKEY_LOCAL_MACHINE, nr, u"Port"},
      {HKEY_LOCAL_MACHINE, nr, u"TRAFIC"},
  };
  *count = sizeof(values) / sizeof(values[0]);
  return values;
}

// Deletes the value before setting it, so nothing from an earlier input remains when type is 0xFF
// or the new data is refused.
void Put(const Value& v, DWORD type, const uint8_t* data, DWORD size) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(v.root, v.key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return;
  RegDeleteValueW(key, v.name);
  if (type != 0xFF) RegSetValueExW(key, v.name, 0, type, data, size);  // 0xFF: no value at all
  RegCloseKey(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzDeviceRoot();
  size_t count = 0;
  const Value* values = Values(&count);
  size_t at = 0;
  for (size_t i = 0; i < count; ++i) {
    // A record needs its two header bytes. Once they run out, the remaining values are deleted
    // rather than left, because the registry outlives one input.
    if (at + 2 > size) {
      Put(values[i], 0xFF, nullptr, 0);
      continue;
    }
    const DWORD type = data[at];
    // The check above keeps the subtraction from wrapping. With 5 bytes of input and a first
    // length byte of 200, length is min(200, 3) = 3, at becomes 5 and the other values are absent.
    const DWORD length = std::min<size_t>(data[at + 1], size - at - 2);
    Put(values[i], type, data + at + 2, length);
    at += 2 + length;
  }

  WCHAR folder[INSTALL_DIR_CHARS + 8];
  // The filler shows whether the reader wrote at all: a missing terminator aborts only if the
  // first character is no longer the filler.
  for (WCHAR& c : folder) c = u'x';
  ReadInstallDir(folder);
  bool terminated = false;
  for (int i = 0; i < INSTALL_DIR_CHARS && !terminated; ++i) terminated = folder[i] == 0;
  if (!terminated && folder[0] != u'x') abort();
  DWORD screen = 0, key = 0;
  ReadClickSounds(&screen, &key);
  IsSystemSoundOn();
  ReadRotationAngle();
  ReadServerValues(kGame);
  AddTrafficValue(kGame, 1);
  CTagDictionary::FileName(kGame);
  return 0;
}
