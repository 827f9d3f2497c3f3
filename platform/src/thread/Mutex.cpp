// Mutexes. Ownership is per process; a name also takes a shared lock on a
// file in the device root, so that a second process opening the same name
// learns that it already exists (the game's single-instance check).
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "device/DeviceRoot.h"
#include "platform/device.h"
#include "platform/strings.h"
#include "platform/thread.h"
#include "thread/Dispatcher.h"
#include "thread/NamedObjects.h"
#include "types/ApiBoundary.h"

namespace platform {
namespace {

class CMutex : public CKernelObject {
 public:
  ~CMutex() override {
    if (lockFd >= 0) close(lockFd);
  }
  bool IsWaitable() const override { return true; }
  bool IsSignaledLocked(DWORD tid) const override { return owner == 0 || owner == tid; }
  void AcquireLocked(DWORD tid) override {
    owner = tid;
    ++count;
  }
  // Guarded by the dispatcher lock.
  DWORD owner = 0;
  DWORD count = 0;
  int lockFd = -1;
};

// A file name for an object name: letters, digits, '-', '_' and '.' kept,
// other bytes of its UTF-8 form written as %XX; long names are hashed.
std::string LockFileName(const std::u16string& name) {
  std::string utf8 = WideToUtf8(name);
  std::string out;
  static const char kHex[] = "0123456789ABCDEF";
  for (unsigned char c : utf8) {
    if (isalnum(c) || c == '-' || c == '_' || (c == '.' && !out.empty())) {
      out += (char)c;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  if (out.size() > 180) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : utf8) h = (h ^ c) * 1099511628211ull;
    char tail[24];
    snprintf(tail, sizeof tail, "#%016llx", (unsigned long long)h);
    out = out.substr(0, 160) + tail;
  }
  return out + ".lock";
}

// Takes the shared lock that marks the name as open in this process; true
// when another process had it open already. -1 in *fd when the lock file
// cannot be made (then no other process can be seen).
bool MarkNameOpen(const std::u16string& name, int* fd) {
  *fd = -1;
  std::string folder = std::string(PlatformDeviceRoot()) + "/.objects";
  if (!MakeFolders(folder)) return false;
  std::string path = folder + "/" + LockFileName(name);
  // The guard makes "try exclusive, then share" one step for other
  // processes doing the same.
  int guard = open((path + ".guard").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (guard < 0) return false;
  flock(guard, LOCK_EX);
  bool existed = false;
  int f = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (f >= 0) {
    if (flock(f, LOCK_EX | LOCK_NB) == 0) {
      flock(f, LOCK_SH);
    } else {
      existed = true;
      flock(f, LOCK_SH);
    }
    *fd = f;
  }
  flock(guard, LOCK_UN);
  close(guard);
  return existed;
}

}  // namespace
}  // namespace platform

using platform::CMutex;

HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES, BOOL initialOwner, LPCWSTR name) {
  return platform::ApiBoundary<HANDLE>(nullptr, [&]() -> HANDLE {
    DWORD tid = GetCurrentThreadId();
    bool existed = false;
    std::shared_ptr<CMutex> m;
    if (!name || !*name) {
      m = std::make_shared<CMutex>();
    } else {
      bool otherProcess = false;
      m = platform::FindOrMakeNamed<CMutex>(name, &existed, [&] {
        auto made = std::make_shared<CMutex>();
        otherProcess = platform::MarkNameOpen(name, &made->lockFd);
        return made;
      });
      if (!m) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
      }
      existed = existed || otherProcess;
    }
    // Initial ownership is granted only to the creator of a new mutex.
    if (initialOwner && !existed) {
      std::lock_guard<std::mutex> lock(platform::DispatcherLock());
      if (m->owner == 0 || m->owner == tid) m->AcquireLocked(tid);
    }
    HANDLE h = platform::HandleTableAdd(m);
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return h;
  });
}

BOOL ReleaseMutex(HANDLE mutex) {
  auto m = platform::HandleTableGetAs<CMutex>(mutex);
  if (!m) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  {
    std::lock_guard<std::mutex> lock(platform::DispatcherLock());
    if (m->owner != GetCurrentThreadId() || m->count == 0) {
      SetLastError(ERROR_NOT_OWNER);
      return FALSE;
    }
    if (--m->count == 0) m->owner = 0;
  }
  platform::DispatcherWakeAll();
  return TRUE;
}
