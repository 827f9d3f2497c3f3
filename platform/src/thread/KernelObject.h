// Base of every object reached through a HANDLE, and the handle table.
#pragma once

#include <memory>

#include "platform/types.h"

namespace platform {

class CKernelObject {
 public:
  virtual ~CKernelObject() = default;
  // Waitable objects answer these under the dispatcher lock.
  virtual bool IsWaitable() const { return false; }
  virtual bool IsSignaledLocked(DWORD /*tid*/) const { return false; }
  // Takes what the wait consumed: an auto-reset event's signal, a mutex.
  virtual void AcquireLocked(DWORD /*tid*/) {}
};

HANDLE HandleTableAdd(std::shared_ptr<CKernelObject> object);
std::shared_ptr<CKernelObject> HandleTableGet(HANDLE h);
// Removes the handle; false when it was not open.
bool HandleTableRemove(HANDLE h);

template <class T>
std::shared_ptr<T> HandleTableGetAs(HANDLE h) {
  return std::dynamic_pointer_cast<T>(HandleTableGet(h));
}

}  // namespace platform
