// The settings file from any bytes: every reader, the sealed password, and
// one write that a fresh reader must read back unchanged.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "FuzzHelpers.h"
#include "game/kits/ClassicKit.h"
#include "game/model/GameModel.h"
#include "game/settings/SettingsFile.h"

namespace {

// The device's name for the folder that IniPath builds as a host path under the device root. The
// two must change together, or the readers miss the file.
const WCHAR kFolder[] = u"\\Program Files\\Kolva";

std::string IniPath() {
  static const std::string path = [] {
    const std::string folder = FuzzDeviceRoot() + "/Program Files/Kolva";
    std::filesystem::create_directories(folder);
    return folder + "/kolva.ini";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CClassicKit kit;
  static CGameModel* model = [] {
    SetCurrentKit(&kit);
    CGameModel* m = new CGameModel();
    SetGameModel(m);
    return m;
  }();
  (void)model;
  {
    // The inner block closes the stream, and so flushes it, before a reader opens the file.
    // Truncating removes the tail of a longer earlier input.
    std::ofstream out(IniPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  CSettingsFile file;
  file.SetFolder(kFolder);
  // The ranges overshoot on purpose: the check below accepts kit levels 0 to 2, so -1 and 3 fall
  // just outside, and -1 does the same for the type.
  for (int type = -1; type <= 4; ++type) {
    file.LoadModeOptions(type);
    file.LoadScores(type);
    file.ReadGamesPlayed(type);
    for (int level = -1; level <= 3; ++level) {
      file.ReadBestScore(type, level);
      file.ReadLastScore(type, level);
    }
  }
  file.LoadCommonOptions();
  file.IsLogoShown();
  file.IsMusicAllowed();
  file.ReadRememberLogin();
  file.ReadSavedName();
  file.ReadSavedPassword();
  SYSTEMTIME time;
  int score = 0;
  int32_t id = -1;
  // Bytes 524 to 527 of the input supply the id, hence the minimum of 528. A shorter input looks
  // up -1.
  if (size >= 528) std::memcpy(&id, data + 524, 4);
  file.FindEntryRecord(id, &time, &score);
  if (kit.GetLevel() < 0 || kit.GetLevel() > 2 || file.ReadGamesPlayed(0) < 0) abort();

  // After this write the image in memory and the one a second object loads from disk must agree in
  // every byte.
  if (file.SaveRememberLogin(1) != 1) abort();
  CSettingsFile again;
  again.SetFolder(kFolder);
  again.LoadCommonOptions();
  if (std::memcmp(again.Image(), file.Image(), SETTINGS_IMAGE_SIZE) != 0) abort();
  return 0;
}
