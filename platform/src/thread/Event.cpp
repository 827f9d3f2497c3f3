// Manual- and auto-reset events.
#include "platform/thread.h"
#include "thread/Dispatcher.h"
#include "thread/NamedObjects.h"
#include "types/ApiBoundary.h"

namespace platform {
namespace {

// The signal is a flag, not a count: setting it twice before a wait leaves one signal. An
// auto-reset event loses it in AcquireLocked, a manual one keeps it until it is reset.
class CEvent : public CKernelObject {
 public:
  CEvent(bool manual, bool state) : manualReset(manual), signaled(state) {}
  bool IsWaitable() const override { return true; }
  bool IsSignaledLocked(DWORD) const override { return signaled; }
  void AcquireLocked(DWORD) override {
    if (!manualReset) signaled = false;
  }
  const bool manualReset;
  bool signaled;  // guarded by the dispatcher lock
};

BOOL SetState(HANDLE h, bool state) {
  // Null for an unknown handle and for an object of another type. The shared pointer keeps the
  // event alive if its handle is closed meanwhile.
  auto e = HandleTableGetAs<CEvent>(h);
  if (!e) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  {
    std::lock_guard<std::mutex> lock(DispatcherLock());
    e->signaled = state;
  }
  // Resetting wakes nobody, as it cannot satisfy a wait.
  if (state) DispatcherWakeAll();
  return TRUE;
}

}  // namespace
}  // namespace platform

using platform::CEvent;

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCWSTR name) {
  return platform::ApiBoundary<HANDLE>(nullptr, [&]() -> HANDLE {
    auto make = [&] { return std::make_shared<CEvent>(manualReset != FALSE, initialState != FALSE); };
    if (!name || !*name) {
      SetLastError(ERROR_SUCCESS);
      return platform::HandleTableAdd(make());
    }
    bool existed = false;
    auto e = platform::FindOrMakeNamed<CEvent>(name, &existed, make);
    if (!e) {
      SetLastError(ERROR_INVALID_HANDLE);
      return nullptr;
    }
    HANDLE h = platform::HandleTableAdd(e);
    // Set on success too: a valid handle with ERROR_ALREADY_EXISTS tells the caller that the name
    // was in use.
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return h;
  });
}

BOOL SetEvent(HANDLE event) { return platform::SetState(event, true); }
BOOL ResetEvent(HANDLE event) { return platform::SetState(event, false); }
