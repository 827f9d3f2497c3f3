// The game's options, scores, remembered login and single-entry tournament
// records: the in-memory image of "kolva.ini", an 808-byte file without a
// header, followed by the protected-password record. Every writer writes
// the whole file; every reader but LoadModeOptions reloads it first. The
// options and scores go to and come from the global game model and the
// current kit.
#pragma once

#include <string>
#include <vector>

#include "game/settings/SettingsProblems.h"
#include "platform/time.h"
#include "platform/types.h"

constexpr int SETTINGS_IMAGE_SIZE = 808;
constexpr int SETTINGS_ENTRY_RECORDS = 10;
// The protected password never grows past this; a larger count is damage.
constexpr uint32_t SETTINGS_MAX_PASSWORD_BLOB = 4096;

// One game type's stored options: next-ball colours, next-ball cells, level.
struct ModeOptions {
  bool showNextBalls = true;
  bool showNextPositions = false;
  int level = 0;
};

class CSettingsFile {
 public:
  CSettingsFile();
  virtual ~CSettingsFile();

  // The install folder; the file is "<folder>\kolva.ini".
  void SetFolder(const WCHAR* installFolder);

  // Readers.
  int LoadModeOptions(int type);
  // What LoadModeOptions would hand out, kept from the model and the kit, so
  // a screen can show the stored options without changing the game in play.
  // Types other than 0 to 2 leave `options` as it is.
  int ReadModeOptions(int type, ModeOptions* options);
  int LoadCommonOptions();
  int LoadScores(int type);
  int IsLogoShown();
  int IsMusicAllowed();
  int ReadBestScore(int type, int level);
  int ReadLastScore(int type, int level);
  int ReadGamesPlayed(int type);
  int ReadRememberLogin();
  std::u16string ReadSavedName();
  std::u16string ReadSavedPassword();
  int FindEntryRecord(int tournamentId, SYSTEMTIME* time, int* score);

  // Writers: 1, or 0 when the file cannot be written (the image keeps the change).
  int SaveCommonOptions();
  int SaveBestScores(int type);
  int SaveLastScore(int type);
  int CountGamePlayed(int type);
  int SaveShowNextBalls(int type, int flag);
  int SaveShowNextPositions(int type, int flag);
  int SaveLevel(int type, int level);
  int SaveRememberLogin(int flag);
  int SaveName(const WCHAR* name);
  int SavePassword(const WCHAR* password);
  int SaveEntryRecord(int index, int tournamentId, int played, const SYSTEMTIME* time, int score);
  int UpdateEntryRecord(int tournamentId, int played, const SYSTEMTIME* time, int score);

  // The image as it stands, for tests and tools.
  const BYTE* Image() const { return abImage; }

 private:
  // Reads the file into `image` and `blob`; false when it cannot be opened.
  bool ReadFileInto(BYTE* image, std::vector<BYTE>* blob);
  bool Load() { return ReadFileInto(abImage, &abPassword); }
  int Write();
  // Writes the file through `temp`: ERROR_SUCCESS or the failing step's error.
  DWORD WriteThrough(const std::u16string& temp);
  void SetDefaults();
  // A clear password left by an older file moves into the protected record.
  void ProtectOldPassword();

  BYTE abImage[SETTINGS_IMAGE_SIZE];
  std::vector<BYTE> abPassword;
  std::u16string sPath;
  CSettingsProblems oProblems;
};

// The application's settings file, not owned here; set at start-up.
CSettingsFile* GetSettingsFile();
void SetSettingsFile(CSettingsFile* file);
