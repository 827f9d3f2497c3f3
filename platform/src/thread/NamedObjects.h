// The process's table of named kernel objects (events and mutexes share
// one name space, as on the device).
#pragma once

#include <memory>
#include <string>

#include "thread/KernelObject.h"

namespace platform {

// Finds the live object of that name, or makes one with `make` and files
// it; *existed tells which. Returns null (ERROR_INVALID_HANDLE) when the
// name belongs to an object of another kind.
template <class T, class Make>
std::shared_ptr<T> FindOrMakeNamed(const std::u16string& name, bool* existed, Make make);

std::shared_ptr<CKernelObject> NamedFind(const std::u16string& name);
void NamedAdd(const std::u16string& name, const std::shared_ptr<CKernelObject>& object);
std::mutex& NamedLock();

template <class T, class Make>
std::shared_ptr<T> FindOrMakeNamed(const std::u16string& name, bool* existed, Make make) {
  std::lock_guard<std::mutex> lock(NamedLock());
  std::shared_ptr<CKernelObject> found = NamedFind(name);
  if (found) {
    *existed = true;
    return std::dynamic_pointer_cast<T>(found);
  }
  *existed = false;
  std::shared_ptr<T> made = make();
  if (made) NamedAdd(name, made);
  return made;
}

}  // namespace platform
