// The headless window host: no host window; the virtual clock; the test
// driver's idle hook, virtual waits and scripted message box answers.
#pragma once

#include <deque>
#include <mutex>

#include "platform/backend.h"
#include "window/Host.h"

namespace kolva {

class CHeadlessHost : public CWindowHost {
 public:
  static CHeadlessHost& Get();

  void Idle(DWORD waitMs) override;
  void Wake() override;
  int MessageBox(const WCHAR* text, const WCHAR* caption, UINT type) override;

  void SetIdleHook(PlatformIdleHook hook) { hook_ = hook; }
  void StartWait(DWORD ms);
  void QueueAnswer(int answer);
  void SetObserver(PlatformMessageBoxObserver observer);

 private:
  PlatformIdleHook hook_ = nullptr;
  bool waiting_ = false;
  DWORD waitEnd_ = 0;
  std::mutex answersLock_;
  std::deque<int> answers_;
  PlatformMessageBoxObserver observer_ = nullptr;
};

}  // namespace kolva
