// The wave volume, kept in the device registry so that it outlives the program.
#include "AudioOutput.h"
#include "platform/registry.h"

namespace {

constexpr WCHAR kVolumeKey[] = u"ControlPanel\\Volume";
constexpr WCHAR kVolumeValue[] = u"Volume";
// Full volume on both channels, 0xFFFF in each 16-bit half.
constexpr DWORD kDefaultVolume = 0xFFFFFFFF;

}  // namespace

DWORD kolva::audio::StoredVolume() {
  HKEY key = nullptr;
  DWORD value = kDefaultVolume;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kVolumeKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
    DWORD type = 0, size = sizeof(value), read = 0;
    // The value goes into read first, so a missing value, a wrong type or a wrong size leaves the
    // default in place.
    if (RegQueryValueExW(key, kVolumeValue, nullptr, &type, reinterpret_cast<LPBYTE>(&read), &size) ==
            ERROR_SUCCESS &&
        type == REG_DWORD && size == sizeof(read)) {
      value = read;
    }
    RegCloseKey(key);
  }
  return value;
}

namespace {

bool StoreVolume(DWORD value) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  // This opens the key when it exists and creates it otherwise, so the first store needs no setup.
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kVolumeKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, &disposition) !=
      ERROR_SUCCESS) {
    return false;
  }
  const bool ok = RegSetValueExW(key, kVolumeValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                                 sizeof(value)) == ERROR_SUCCESS;
  RegCloseKey(key);
  return ok;
}

}  // namespace

MMRESULT waveOutGetVolume(HWAVEOUT device, LPDWORD volume) {
  if (device) return MMSYSERR_BADDEVICEID;
  if (!volume) return MMSYSERR_INVALPARAM;
  *volume = kolva::audio::StoredVolume();
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutSetVolume(HWAVEOUT device, DWORD volume) {
  if (device) return MMSYSERR_BADDEVICEID;
  // The registry is written first, so a failed write leaves the backend's volume untouched;
  // waveOutGetVolume reads the registry, not the backend.
  if (!StoreVolume(volume)) return MMSYSERR_ERROR;
  auto& out = kolva::audio::Output();
  std::lock_guard<std::mutex> lock(out.mutex);
  out.backend->SetVolume(volume);
  return MMSYSERR_NOERROR;
}

void AudioUpdateFromRegistry(void) {
  const DWORD volume = kolva::audio::StoredVolume();
  // Output() has to come before the lock because it owns the mutex; on first use it opens the
  // backend and sets the stored volume itself.
  auto& out = kolva::audio::Output();
  std::lock_guard<std::mutex> lock(out.mutex);
  out.backend->SetVolume(volume);
}
