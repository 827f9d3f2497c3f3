/*
 * Writes problem messages to standard error and turns error codes into short texts. The
 * wide-character call converts its text to UTF-8 and passes it to the narrow one, where a mutex
 * keeps messages from different threads apart.
 */
#include <cerrno>
#include <cstdio>
#include <mutex>

#include "platform/file.h"
#include "platform/registry.h"
#include "platform/report.h"
#include "platform/strings.h"
#include "types/ApiBoundary.h"

namespace {

struct Reason {
  DWORD code;
  const char16_t* text;
};

const Reason kReasons[] = {
    {ERROR_FILE_NOT_FOUND, u"the file does not exist"},
    {ERROR_PATH_NOT_FOUND, u"its folder does not exist"},
    {ERROR_ACCESS_DENIED, u"access denied"},
    {ERROR_DISK_FULL, u"the disk is full"},
    {ERROR_WRITE_FAULT, u"the write failed"},
    {ERROR_SHARING_VIOLATION, u"the file is in use"},
    {ERROR_INVALID_NAME, u"the name is not valid"},
    {ERROR_NOT_ENOUGH_MEMORY, u"out of memory"},
    {ERROR_CANTOPEN, u"the registry cannot be opened"},
    {ERROR_CANTREAD, u"the registry cannot be read"},
    {ERROR_CANTWRITE, u"the registry cannot be written"},
};

}  // namespace

void PlatformReportProblemA(const char* utf8) {
  static std::mutex lock;
  std::lock_guard<std::mutex> guard(lock);
  // A null text still prints the program name, followed by an empty message.
  fprintf(stderr, "%s: %s\n", program_invocation_short_name, utf8 ? utf8 : "");
  fflush(stderr);
}

void PlatformReportProblem(LPCWSTR text) {
  platform::ApiBoundary<int>(0, [&] {
    PlatformReportProblemA(text ? WideToUtf8(text).c_str() : "");
    return 1;
  });
}

// Codes without an entry in kReasons keep their number: an unlisted 1234 gives "error 1234".
std::u16string PlatformErrorText(DWORD code) {
  for (const Reason& r : kReasons)
    if (r.code == code) return r.text;
  return FormatW(u"error %u", unsigned(code));
}
