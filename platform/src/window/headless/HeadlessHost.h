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

  void SetIdleHook(PlatformIdleHook hook) { m_hook = hook; }
  void StartWait(DWORD ms);
  void QueueAnswer(int answer);
  void SetObserver(PlatformMessageBoxObserver observer);

 private:
  PlatformIdleHook m_hook = nullptr;
  bool m_waiting = false;
  DWORD m_waitEnd = 0;
  std::mutex m_answersLock;
  std::deque<int> m_answers;
  PlatformMessageBoxObserver m_observer = nullptr;
};

}  // namespace kolva
