/*
 * Walks a host tree and recreates it through the device's file calls, counting entries that fail
 * and going on to the next. DevicePath turns each relative host path into a rooted device path,
 * and MakeDeviceFolder or CopyOneFile then acts on it.
 */
#include "DeviceFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/file.h"
#include "platform/strings.h"

namespace fs = std::filesystem;

namespace {

// The relative path `a/b.txt` becomes `\a\b.txt`.
std::u16string DevicePath(const fs::path& relative) {
  std::u16string path;
  for (const fs::path& part : relative) path += u"\\" + Utf8ToWide(part.string());
  return path;
}

bool CopyOneFile(const fs::path& from, const std::u16string& to) {
  std::ifstream in(from, std::ios::binary);
  if (!in) return false;
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  HANDLE file = CreateFileW(to.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) && written == bytes.size();
  CloseHandle(file);
  return ok;
}

}  // namespace

bool MakeDeviceFolder(const WCHAR* path) {
  if (CreateDirectoryW(path, nullptr)) return true;
  // Creation also fails when the folder already exists, so the attributes decide; a plain file of
  // that name gives false.
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

CopyFailures CopyIntoDevice(const std::string& source) {
  CopyFailures failed;
  std::error_code ec;
  // The iterator yields a folder before its contents, so the folder is made before files are
  // copied into it.
  for (fs::recursive_directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
    const std::u16string target = DevicePath(fs::relative(it->path(), source));
    if (it->is_directory()) {
      if (!MakeDeviceFolder(target.c_str())) ++failed.folders;
    } else if (it->is_regular_file() && !CopyOneFile(it->path(), target)) {
      ++failed.files;
    }
  }
  // An error in the walk itself, such as a missing source, ends the walk and counts as one folder.
  if (ec) ++failed.folders;
  return failed;
}
