// The per-device key lives in "<device root>/protect.key", mode 0600. Two
// processes making it at once agree: the first link into place wins and
// the other reads what it wrote.
#include "DeviceKey.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <string>

#include "platform/device.h"

namespace kolva::protect {

namespace {

bool ReadKey(const std::string& path, unsigned char* key) {
  // Non-blocking, so that a FIFO in the key's place is refused, not waited on.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == crypto_secretbox_KEYBYTES &&
            st.st_uid == getuid();
  if (ok) ok = read(fd, key, crypto_secretbox_KEYBYTES) == crypto_secretbox_KEYBYTES;
  close(fd);
  return ok;
}

bool MakeKey(const std::string& path, unsigned char* key) {
  const std::string tmp = path + ".new." + std::to_string(getpid());
  int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  crypto_secretbox_keygen(key);
  bool ok = write(fd, key, crypto_secretbox_KEYBYTES) == crypto_secretbox_KEYBYTES && fsync(fd) == 0;
  close(fd);
  // link() fails when another process got there first; its key then stands.
  ok = ok && link(tmp.c_str(), path.c_str()) == 0;
  unlink(tmp.c_str());
  return ok;
}

}  // namespace

bool LoadDeviceKey(unsigned char key[crypto_secretbox_KEYBYTES]) {
  static std::mutex mutex;
  std::lock_guard<std::mutex> lock(mutex);
  if (sodium_init() < 0) return false;
  const char* root = PlatformDeviceRoot();
  if (!root) return false;
  const std::string path = std::string(root) + "/protect.key";
  if (ReadKey(path, key)) return true;
  if (MakeKey(path, key)) return true;
  return ReadKey(path, key);
}

}  // namespace kolva::protect
