/*
 * Turns a failed read or save into one sentence with the path and the cause, and passes it to the
 * platform's problem report. Both entry points build their text and hand it to Report, which drops
 * a repeat of the last message.
 */
#include "game/settings/SettingsProblems.h"

#include "platform/device.h"
#include "platform/file.h"
#include "platform/report.h"
#include "platform/strings.h"

namespace {

// The host path the user can look at, or the device path when it has none.
std::u16string Shown(const std::u16string& path) {
  std::string host;
  return PlatformMapDevicePath(path.c_str(), &host) ? Utf8ToWide(host) : path;
}

// What stands in the way, in the words a user would look for.
std::u16string Reason(const std::u16string& path, DWORD error) {
  // The file's present state is checked before the error code, because a folder or a read-only
  // file explains more than a bare access error.
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return u"a folder is in its place";
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
    return u"the file is read-only";
  if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES)
    return u"access denied (it is not a plain file, or its folder is read-only)";
  return PlatformErrorText(error);
}

}  // namespace

void CSettingsProblems::ReadFailed(const std::u16string& path, DWORD error) {
  // This is the normal state before the first save.
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return;
  Report(FormatW(u"cannot read the settings file %s: %s. The game goes on with the options it has.",
                 Shown(path).c_str(), Reason(path, error).c_str()));
}

void CSettingsProblems::SaveFailed(const std::u16string& path, DWORD error) {
  Report(
      FormatW(u"cannot save the settings file %s: %s. The file on disk is unchanged; this change lasts only "
              u"until the game ends.",
              Shown(path).c_str(), Reason(path, error).c_str()));
}

void CSettingsProblems::Report(const std::u16string& text) {
  // The comparison covers path and reason, so the same failure with a new cause is still reported.
  if (text == sLast) return;
  sLast = text;
  PlatformReportProblem(text.c_str());
}
