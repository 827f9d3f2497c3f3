// kolva-setup [--device DIR] [--empty FILE]
//
// Prepares a device root for playing, as the device's installer left it:
// HKEY_LOCAL_MACHINE "\Software\Apps\Tarvix Kolva" "InstallDir" =
// "\Program Files\Kolva" when the value is missing, that folder, and the
// system sound "Empty" as "\Windows\Empty.wav" (from FILE, by default the
// one the asset build made). Values and files already there are kept,
// except the sound, which is brought up to date.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/file.h"
#include "platform/registry.h"
#include "platform/strings.h"
#include "platform/thread.h"

namespace {

const WCHAR kInstallKey[] = u"\\Software\\Apps\\Tarvix Kolva";
const WCHAR kInstallDir[] = u"\\Program Files\\Kolva";

int Usage() {
  std::fprintf(stderr, "usage: kolva-setup [--device DIR] [--empty FILE]\n");
  return 2;
}

bool MakeFolder(const WCHAR* path) {
  return CreateDirectoryW(path, nullptr) || GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

// The install folder's value, written only when missing.
bool EnsureInstallDir() {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kInstallKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return false;
  DWORD type = 0, size = 0;
  bool ok = true;
  if (RegQueryValueExW(key, u"InstallDir", nullptr, &type, nullptr, &size) != ERROR_SUCCESS || size == 0) {
    const DWORD bytes = static_cast<DWORD>((lstrlenW(kInstallDir) + 1) * sizeof(WCHAR));
    ok = RegSetValueExW(key, u"InstallDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(kInstallDir), bytes) ==
         ERROR_SUCCESS;
  }
  RegCloseKey(key);
  return ok;
}

bool InstallSound(const char* source) {
  std::ifstream in(source, std::ios::binary);
  if (!in) return false;
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!MakeFolder(u"\\Windows")) return false;
  HANDLE file = CreateFileW(u"\\Windows\\Empty.wav", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                  written == bytes.size();
  CloseHandle(file);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const char* device = nullptr;
  const char* empty = KOLVA_EMPTY_WAV;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--device") == 0 && i + 1 < argc) {
      device = argv[++i];
    } else if (std::strcmp(argv[i], "--empty") == 0 && i + 1 < argc) {
      empty = argv[++i];
    } else {
      return Usage();
    }
  }
  if (device && !PlatformSetDeviceRoot(device)) {
    std::fprintf(stderr, "kolva-setup: cannot use the device folder %s\n", device);
    return 1;
  }
  if (!EnsureInstallDir()) {
    std::fprintf(stderr, "kolva-setup: cannot write the install folder's registry value\n");
    return 1;
  }
  if (!MakeFolder(u"\\Program Files") || !MakeFolder(kInstallDir)) {
    std::fprintf(stderr, "kolva-setup: cannot create the install folder\n");
    return 1;
  }
  // Without the sound the game still runs; the volume keys are then silent.
  if (!InstallSound(empty)) std::fprintf(stderr, "kolva-setup: warning: cannot install %s as \\Windows\\Empty.wav\n", empty);
  return 0;
}
