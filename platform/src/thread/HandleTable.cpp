// Handles are small numbers (multiples of 4 from 0x100), never 0 and never
// INVALID_HANDLE_VALUE; a closed handle's number is not reused soon.
#include <mutex>
#include <unordered_map>

#include "platform/thread.h"
#include "thread/KernelObject.h"

namespace platform {
namespace {

struct Table {
  std::mutex lock;
  std::unordered_map<uintptr_t, std::shared_ptr<CKernelObject>> objects;
  uintptr_t next = 0x100;
};

Table& TheTable() {
  static Table* t = new Table;
  return *t;
}

}  // namespace

HANDLE HandleTableAdd(std::shared_ptr<CKernelObject> object) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> lock(t.lock);
  uintptr_t h;
  do {
    h = t.next;
    t.next += 4;
    if (t.next >= 0x7FFFFFF0u) t.next = 0x100;
  } while (t.objects.count(h));
  t.objects.emplace(h, std::move(object));
  return (HANDLE)h;
}

std::shared_ptr<CKernelObject> HandleTableGet(HANDLE h) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> lock(t.lock);
  auto it = t.objects.find((uintptr_t)h);
  return it == t.objects.end() ? nullptr : it->second;
}

bool HandleTableRemove(HANDLE h) {
  std::shared_ptr<CKernelObject> doomed;  // destroyed outside the table lock
  Table& t = TheTable();
  std::lock_guard<std::mutex> lock(t.lock);
  auto it = t.objects.find((uintptr_t)h);
  if (it == t.objects.end()) return false;
  doomed = std::move(it->second);
  t.objects.erase(it);
  return true;
}

}  // namespace platform

BOOL CloseHandle(HANDLE h) {
  if (!platform::HandleTableRemove(h)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}
