/*
 * Maps names to live kernel objects through weak pointers, so a name does not keep its object
 * alive. NamedFind and NamedAdd take no lock themselves; the caller must hold NamedLock() across
 * both for find-or-create to be one step.
 */
#include "thread/NamedObjects.h"

#include <map>
#include <mutex>

namespace platform {
namespace {

std::map<std::u16string, std::weak_ptr<CKernelObject>>& Names() {
  static auto* names = new std::map<std::u16string, std::weak_ptr<CKernelObject>>;
  return *names;
}

}  // namespace

std::mutex& NamedLock() {
  static std::mutex* lock = new std::mutex;
  return *lock;
}

std::shared_ptr<CKernelObject> NamedFind(const std::u16string& name) {
  auto it = Names().find(name);
  if (it == Names().end()) return nullptr;
  std::shared_ptr<CKernelObject> live = it->second.lock();
  // The object is gone, so its stale entry is dropped and the name counts as free.
  if (!live) Names().erase(it);
  return live;
}

void NamedAdd(const std::u16string& name, const std::shared_ptr<CKernelObject>& object) { Names()[name] = object; }

}  // namespace platform
