/*
 * Keeps the settings as one byte image plus a separate password blob, and reaches every value
 * through little-endian helpers and the offsets of the layout header. Readers go through
 * ReadFileInto, which overlays the file on an image, repairs it and moves an old clear password
 * into the blob. Writers change the image in memory and then call Write, which puts image, blob
 * length and blob into a temporary file and renames it over the real one. Since a reload
 * overwrites the image, a change that could not be written lasts only until the next successful
 * load.
 */
#include "game/settings/SettingsFile.h"

#include <cstdint>
#include <cstring>

#include "game/kits/GameKit.h"
#include "game/kits/GameType.h"
#include "game/model/GameModel.h"
#include "game/settings/SettingsLayout.h"
#include "platform/file.h"
#include "platform/protect.h"

using namespace settings;

namespace {

// Assembles the value byte by byte, so neither alignment nor the host's byte order matters: 01 02
// 00 00 gives 513. The unsigned casts keep the top byte's shift out of the sign bit of an int.
int32_t Get32(const BYTE* image, int at) {
  return int32_t(uint32_t(image[at]) | uint32_t(image[at + 1]) << 8 | uint32_t(image[at + 2]) << 16 |
                 uint32_t(image[at + 3]) << 24);
}

void Put32(BYTE* image, int at, int32_t value) {
  const uint32_t v = uint32_t(value);
  for (int i = 0; i < 4; ++i) image[at + i] = BYTE(v >> (8 * i));
}

uint16_t Get16(const BYTE* image, int at) { return uint16_t(image[at] | image[at + 1] << 8); }

void Put16(BYTE* image, int at, uint16_t v) {
  image[at] = BYTE(v);
  image[at + 1] = BYTE(v >> 8);
}

// Stops at the first zero unit or after 100 units, so a field that lost its terminator cannot run
// into the next one.
std::u16string GetText(const BYTE* image, int at) {
  std::u16string text;
  for (int i = 0; i < kTextFieldUnits; ++i) {
    const char16_t c = char16_t(Get16(image, at + 2 * i));
    if (!c) break;
    text.push_back(c);
  }
  return text;
}

// Keeps at most 99 characters, so the field always holds its terminator.
void PutText(BYTE* image, int at, const WCHAR* text) {
  // The whole field is cleared first, so nothing of a longer old text stays behind the new one; a
  // null text leaves the field empty.
  std::memset(image + at, 0, 2 * kTextFieldUnits);
  for (int i = 0; text && text[i] && i < kTextFieldUnits - 1; ++i) Put16(image, at + 2 * i, uint16_t(text[i]));
}

// Guards every index into kModeBlocks. The championship type, 3, fails this test and is handled
// apart, because it has only best scores.
bool IsModeType(int type) { return type >= GAME_CLASSIC && type <= GAME_JUMPER; }
bool IsLevel(int level) { return level >= 0 && level < LEVEL_COUNT; }
// Record 9 starts at 524 + 9 * 28 = 776 and ends at 804, exactly where the logo flag begins.
int EntryAt(int index) { return kEntryRecords + index * kEntryRecordSize; }

// The field order is the stored order and must match PutTime. Eight 16-bit values take 16 bytes,
// so a time at record offset 6 ends at 22, before the score at 24.
void GetTime(const BYTE* image, int at, SYSTEMTIME* t) {
  WORD* fields[8] = {&t->wYear, &t->wMonth,  &t->wDayOfWeek, &t->wDay,
                     &t->wHour, &t->wMinute, &t->wSecond,    &t->wMilliseconds};
  for (int i = 0; i < 8; ++i) *fields[i] = Get16(image, at + 2 * i);
}

void PutTime(BYTE* image, int at, const SYSTEMTIME* t) {
  const WORD fields[8] = {t->wYear, t->wMonth,  t->wDayOfWeek, t->wDay,
                          t->wHour, t->wMinute, t->wSecond,    t->wMilliseconds};
  for (int i = 0; i < 8; ++i) Put16(image, at + 2 * i, fields[i]);
}

void ClampToZero(BYTE* image, int at, int count) {
  for (int i = 0; i < count; ++i)
    if (Get32(image, at + 4 * i) < 0) Put32(image, at + 4 * i, 0);
}

// A damaged file is kept to what the game can produce: levels would index
// three-entry tables, and no count or score is ever negative.
void RepairDamage(BYTE* image) {
  for (const ModeBlock& b : kModeBlocks) {
    Put32(image, b.level, ClampLevel(Get32(image, b.level)));
    ClampToZero(image, b.best, LEVEL_COUNT);
    ClampToZero(image, b.gamesPlayed, 1);
    ClampToZero(image, b.last, LEVEL_COUNT);
  }
  ClampToZero(image, kChampionshipBest, LEVEL_COUNT);
  for (int i = 0; i < SETTINGS_ENTRY_RECORDS; ++i) ClampToZero(image, EntryAt(i) + kEntryScore, 1);
}

bool ReadExactly(HANDLE file, void* buffer, DWORD size) {
  // ReadFile also succeeds at the end of the file with fewer bytes, so the count has to be
  // compared as well.
  DWORD got = 0;
  return ReadFile(file, buffer, size, &got, nullptr) && got == size;
}

bool WriteExactly(HANDLE file, const void* buffer, DWORD size) {
  DWORD put = 0;
  return WriteFile(file, buffer, size, &put, nullptr) && put == size;
}

CSettingsFile* g_settingsFile = nullptr;

}  // namespace

CSettingsFile* GetSettingsFile() { return g_settingsFile; }
void SetSettingsFile(CSettingsFile* file) { g_settingsFile = file; }

CSettingsFile::CSettingsFile() { SetDefaults(); }

CSettingsFile::~CSettingsFile() = default;

void CSettingsFile::SetDefaults() {
  std::memset(abImage, 0, sizeof(abImage));
  abImage[kAnimationOn] = 1;
  for (const ModeBlock& b : kModeBlocks) abImage[b.showColours] = 1;
  // The cleared image would give every slot the id 0; -1 marks the slots as unused instead.
  for (int i = 0; i < SETTINGS_ENTRY_RECORDS; ++i) Put32(abImage, EntryAt(i) + kEntryId, -1);
  abImage[kShowLogo] = 1;
}

void CSettingsFile::SetFolder(const WCHAR* installFolder) {
  sPath = installFolder ? installFolder : u"";
  sPath += u"\\kolva.ini";
}

bool CSettingsFile::ReadFileInto(BYTE* image, std::vector<BYTE>* blob) {
  HANDLE file = CreateFileW(sPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    oProblems.ReadFailed(sPath, GetLastError());
    return false;
  }
  // Opening the file is enough to end a run of equal failures, so a later one is reported again.
  oProblems.Cleared();
  // A short file replaces only the start of the image.
  DWORD got = 0;
  ReadFile(file, image, SETTINGS_IMAGE_SIZE, &got, nullptr);
  blob->clear();
  uint32_t count = 0;
  // The blob is looked for only behind a complete image. The count is checked before the resize,
  // so a damaged length cannot ask for a huge buffer; a blob cut short is dropped whole.
  if (got == SETTINGS_IMAGE_SIZE && ReadExactly(file, &count, sizeof(count)) && count > 0 &&
      count <= SETTINGS_MAX_PASSWORD_BLOB) {
    blob->resize(count);
    if (!ReadExactly(file, blob->data(), count)) blob->clear();
  }
  CloseHandle(file);
  RepairDamage(image);
  // Only the object's own image may be migrated: ReadModeOptions passes a local copy and a
  // separate blob, and must not cause a write.
  if (image == abImage) ProtectOldPassword();
  return true;
}

void CSettingsFile::ProtectOldPassword() {
  // An existing blob wins over the old field, and an empty old field leaves nothing to move. After
  // a successful move SavePassword has cleared the field, so the next load stops here.
  if (!abPassword.empty() || Get16(abImage, kOldPassword) == 0) return;
  const std::u16string clear = GetText(abImage, kOldPassword);
  SavePassword(clear.c_str());
}

DWORD CSettingsFile::WriteThrough(const std::u16string& temp) {
  HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError();
  const uint32_t count = uint32_t(abPassword.size());
  // The chain stops at the first failing step, and the flush comes last so that the data is on the
  // disk before the rename makes it the real file.
  bool ok = WriteExactly(file, abImage, SETTINGS_IMAGE_SIZE) && WriteExactly(file, &count, sizeof(count)) &&
            (count == 0 || WriteExactly(file, abPassword.data(), count)) && FlushFileBuffers(file);
  // The error is taken before CloseHandle, which could change it.
  const DWORD error = ok ? DWORD(ERROR_SUCCESS) : GetLastError();
  CloseHandle(file);
  if (!ok) return error;
  // The rename replaces the old file whole, so a crash never leaves half of
  // one; writing through syncs the folder, so a power loss cannot undo it.
  if (!MoveFileExW(temp.c_str(), sPath.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return GetLastError();
  return ERROR_SUCCESS;
}

int CSettingsFile::Write() {
  // The temporary file sits beside the real one, so the rename stays within one folder.
  const std::u16string temp = sPath + u".new";
  const DWORD error = WriteThrough(temp);
  if (error == ERROR_SUCCESS) {
    oProblems.Cleared();
    return 1;
  }
  DeleteFileW(temp.c_str());
  oProblems.SaveFailed(sPath, error);
  return 0;
}

int CSettingsFile::ReadModeOptions(int type, ModeOptions* options) {
  BYTE local[SETTINGS_IMAGE_SIZE];
  // The copy starts from the current image, so whatever a missing or short file does not supply
  // keeps its present value, and abImage itself is not touched.
  std::memcpy(local, abImage, sizeof(local));
  std::vector<BYTE> blob;
  // Without a file the image's defaults apply, so a fresh device starts with
  // the documented options (next-ball colours on) instead of all flags off.
  const int found = ReadFileInto(local, &blob) ? 1 : 0;
  if (!IsModeType(type) || !options) return found;
  const ModeBlock& b = kModeBlocks[type];
  options->showNextBalls = local[b.showColours] != 0;
  options->showNextPositions = local[b.showCells] != 0;
  options->level = ClampLevel(Get32(local, b.level));
  return found;
}

int CSettingsFile::LoadModeOptions(int type) {
  ModeOptions options;
  const int found = ReadModeOptions(type, &options);
  // For an unknown type the options still hold their initial values, which must not reach the
  // model or the kit.
  if (!IsModeType(type)) return found;
  if (CGameModel* model = GetGameModel()) {
    model->SetShowNextBalls(options.showNextBalls);
    model->SetShowNextPositions(options.showNextPositions);
  }
  if (CGameKit* kit = GetCurrentKit()) kit->SetLevel(options.level);
  return found;
}

int CSettingsFile::LoadCommonOptions() {
  const int found = Load() ? 1 : 0;
  // The flags are applied even when the file could not be opened; the image then supplies its
  // defaults or the last values set.
  if (CGameModel* model = GetGameModel()) {
    model->SetSoundOn(abImage[kSoundOn] != 0);
    model->SetAnimationOn(abImage[kAnimationOn] != 0);
  }
  return found;
}

int CSettingsFile::LoadScores(int type) {
  // Unlike the options, scores are not handed out after a failed load, so the model keeps those it
  // has.
  if (!Load()) return 0;
  CGameModel* model = GetGameModel();
  if (!model) return 1;
  for (int level = 0; level < LEVEL_COUNT; ++level) {
    if (IsModeType(type)) model->SetBestScore(level, Get32(abImage, kModeBlocks[type].best + 4 * level));
    if (type == kTypeChampionship) model->SetChampionshipBest(level, Get32(abImage, kChampionshipBest + 4 * level));
  }
  return 1;
}

int CSettingsFile::IsLogoShown() { return Load() ? abImage[kShowLogo] : 1; }

int CSettingsFile::IsMusicAllowed() { return Load() ? abImage[kSoundOn] : 1; }

// Gives 0 when the file cannot be opened and -1 for a type or level out of range. Classic at level
// 2, for example, is read at 80 + 4 * 2 = 88.
int CSettingsFile::ReadBestScore(int type, int level) {
  if (!Load()) return 0;
  if (!IsLevel(level)) return -1;
  if (IsModeType(type)) return Get32(abImage, kModeBlocks[type].best + 4 * level);
  if (type == kTypeChampionship) return Get32(abImage, kChampionshipBest + 4 * level);
  return -1;
}

int CSettingsFile::ReadLastScore(int type, int level) {
  if (!Load()) return 0;
  if (!IsModeType(type) || !IsLevel(level)) return -1;
  return Get32(abImage, kModeBlocks[type].last + 4 * level);
}

int CSettingsFile::ReadGamesPlayed(int type) {
  if (!Load()) return 0;
  return IsModeType(type) ? Get32(abImage, kModeBlocks[type].gamesPlayed) : -1;
}

int CSettingsFile::ReadRememberLogin() { return Load() ? abImage[kRememberLogin] : 0; }

std::u16string CSettingsFile::ReadSavedName() { return Load() ? GetText(abImage, kLoginName) : std::u16string(); }

std::u16string CSettingsFile::ReadSavedPassword() {
  if (!Load()) return std::u16string();
  // With no blob the old clear field is returned. It still holds text when protecting it failed
  // during the load.
  if (abPassword.empty()) return GetText(abImage, kOldPassword);
  DATA_BLOB in{DWORD(abPassword.size()), abPassword.data()}, out{};
  // With UI forbidden the call fails instead of prompting; a blob that cannot be unprotected reads
  // as an empty password.
  if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
    return std::u16string();
  }
  // The length comes from the byte count, since SavePassword seals the characters without a
  // terminator.
  std::u16string text(reinterpret_cast<const char16_t*>(out.pbData), out.cbData / sizeof(char16_t));
  // The clear text is wiped before the buffer goes back to the heap, because LocalFree does not
  // erase it.
  std::memset(out.pbData, 0, out.cbData);
  LocalFree(out.pbData);
  return text;
}

// Returns the played flag, so 0 can mean an unplayed record, no record or no file. The time and
// score are filled in only when a record matches, and either pointer may be null.
int CSettingsFile::FindEntryRecord(int tournamentId, SYSTEMTIME* time, int* score) {
  if (!Load()) return 0;
  for (int i = 0; i < SETTINGS_ENTRY_RECORDS; ++i) {
    const int at = EntryAt(i);
    if (Get32(abImage, at + kEntryId) != tournamentId) continue;
    if (time) GetTime(abImage, at + kEntryTime, time);
    if (score) *score = Get32(abImage, at + kEntryScore);
    return abImage[at + kEntryPlayed];
  }
  return 0;
}

int CSettingsFile::SaveCommonOptions() {
  // Without a model the image is written as it stands.
  if (CGameModel* model = GetGameModel()) {
    abImage[kSoundOn] = model->IsSoundOn() ? 1 : 0;
    abImage[kAnimationOn] = model->IsAnimationOn() ? 1 : 0;
  }
  return Write();
}

int CSettingsFile::SaveBestScores(int type) {
  if (CGameModel* model = GetGameModel()) {
    for (int level = 0; level < LEVEL_COUNT; ++level) {
      if (IsModeType(type)) Put32(abImage, kModeBlocks[type].best + 4 * level, model->GetBestScore(level));
      if (type == kTypeChampionship)
        Put32(abImage, kChampionshipBest + 4 * level, model->GetChampionshipBest(level));
    }
  }
  return Write();
}

int CSettingsFile::SaveLastScore(int type) {
  CGameModel* model = GetGameModel();
  CGameKit* kit = GetCurrentKit();
  if (IsModeType(type) && model && kit) {
    // The level picks one of three slots, so it is clamped to keep the write inside the block.
    Put32(abImage, kModeBlocks[type].last + 4 * ClampLevel(kit->GetLevel()), model->GetScore());
  }
  return Write();
}

int CSettingsFile::CountGamePlayed(int type) {
  if (IsModeType(type)) {
    const int at = kModeBlocks[type].gamesPlayed;
    const int32_t played = Get32(abImage, at);
    // The count stops at INT32_MAX; a wrapped, negative count would be reset to 0 by the repair on
    // the next load.
    if (played < INT32_MAX) Put32(abImage, at, played + 1);
  }
  return Write();
}

int CSettingsFile::SaveShowNextBalls(int type, int flag) {
  // An unknown type changes nothing in the image, yet the file is still written and its result
  // returned; the next two savers do the same.
  if (IsModeType(type)) abImage[kModeBlocks[type].showColours] = flag ? 1 : 0;
  return Write();
}

int CSettingsFile::SaveShowNextPositions(int type, int flag) {
  if (IsModeType(type)) abImage[kModeBlocks[type].showCells] = flag ? 1 : 0;
  return Write();
}

int CSettingsFile::SaveLevel(int type, int level) {
  if (IsModeType(type)) Put32(abImage, kModeBlocks[type].level, ClampLevel(level));
  return Write();
}

int CSettingsFile::SaveRememberLogin(int flag) {
  abImage[kRememberLogin] = flag ? 1 : 0;
  return Write();
}

int CSettingsFile::SaveName(const WCHAR* name) {
  PutText(abImage, kLoginName, name);
  return Write();
}

int CSettingsFile::SavePassword(const WCHAR* password) {
  size_t length = 0;
  while (password && password[length]) ++length;
  std::vector<BYTE> sealed;
  if (length) {
    DATA_BLOB in{DWORD(length * sizeof(WCHAR)), reinterpret_cast<BYTE*>(const_cast<WCHAR*>(password))}, out{};
    // Sealing comes before any change, so a failure here leaves both the old blob and the old
    // clear field in place. A null or empty password skips it and stores a blob of length 0.
    if (!CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return 0;
    sealed.assign(out.pbData, out.pbData + out.cbData);
    LocalFree(out.pbData);
  }
  abPassword.swap(sealed);
  // The clear field is emptied in the same write that stores the blob, so the file does not hold
  // the password in both forms.
  std::memset(abImage + kOldPassword, 0, 2 * kTextFieldUnits);
  return Write();
}

int CSettingsFile::SaveEntryRecord(int index, int tournamentId, int played, const SYSTEMTIME* time, int score) {
  if (index < 0 || index >= SETTINGS_ENTRY_RECORDS) return 0;
  const int at = EntryAt(index);
  // A played record keeps its play only under its own id: a slot that
  // another tournament takes over starts from what the caller gives.
  const bool keepPlay = abImage[at + kEntryPlayed] && !played && Get32(abImage, at + kEntryId) == tournamentId;
  Put32(abImage, at + kEntryId, tournamentId);
  if (!keepPlay) {
    abImage[at + kEntryPlayed] = played ? 1 : 0;
    if (time) PutTime(abImage, at + kEntryTime, time);
    Put32(abImage, at + kEntryScore, score);
  }
  return Write();
}

// Updates the first record with this id and, unlike SaveEntryRecord, can also turn a played record
// back to unplayed. Without a match no record changes, but the file is still written.
int CSettingsFile::UpdateEntryRecord(int tournamentId, int played, const SYSTEMTIME* time, int score) {
  for (int i = 0; i < SETTINGS_ENTRY_RECORDS; ++i) {
    const int at = EntryAt(i);
    if (Get32(abImage, at + kEntryId) != tournamentId) continue;
    abImage[at + kEntryPlayed] = played ? 1 : 0;
    if (time) PutTime(abImage, at + kEntryTime, time);
    Put32(abImage, at + kEntryScore, score);
    break;
  }
  return Write();
}
