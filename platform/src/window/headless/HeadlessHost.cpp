/*
 * Runs the window host without a screen: Idle lets time pass and MessageBox replies from a queue
 * of prepared answers. Idle serves a wait begun by StartWait first, then the hook, then plain
 * waiting, so the hook is not called during a wait.
 */
#include "window/headless/HeadlessHost.h"

#include "platform/time.h"
#include "window/MessageBoxButtons.h"
#include "window/MessageQueue.h"

namespace kolva {

CHeadlessHost& CHeadlessHost::Get() {
  static CHeadlessHost host;
  return host;
}

void CHeadlessHost::Idle(DWORD waitMs) {
  if (m_waiting) {
    int32_t left = static_cast<int32_t>(m_waitEnd - GetTickCount());
    if (left <= 0) {
      m_waiting = false;
      return;
    }
    // Stop at the next timer so that it falls due at its own time.
    DWORD step = waitMs < static_cast<DWORD>(left) ? waitMs : static_cast<DWORD>(left);
    if (PlatformClockIsVirtual()) {
      PlatformClockAdvance(step);
    } else {
      CMessageQueue::Get().WaitForPost(step);
    }
    return;
  }
  if (m_hook) {
    // A hook that returns zero is finished and is not called again.
    if (!m_hook()) m_hook = nullptr;
    return;
  }
  // With no timer pending there is no time to advance to, so even the virtual clock waits for a
  // post.
  if (PlatformClockIsVirtual() && waitMs != 0xFFFFFFFFu) {
    PlatformClockAdvance(waitMs);
    return;
  }
  CMessageQueue::Get().WaitForPost(waitMs);
}

void CHeadlessHost::Wake() {}

int CHeadlessHost::MessageBox(const WCHAR* text, const WCHAR* caption, UINT type) {
  std::lock_guard<std::mutex> guard(m_answersLock);
  // Called with the lock held, so an observer must not call QueueAnswer or SetObserver.
  if (m_observer) m_observer(text, caption, type);
  if (m_answers.empty()) return MessageBoxDefaultAnswer(type);
  int answer = m_answers.front();
  m_answers.pop_front();
  return answer;
}

void CHeadlessHost::StartWait(DWORD ms) {
  m_waiting = true;
  m_waitEnd = GetTickCount() + ms;
}

void CHeadlessHost::QueueAnswer(int answer) {
  std::lock_guard<std::mutex> guard(m_answersLock);
  m_answers.push_back(answer);
}

void CHeadlessHost::SetObserver(PlatformMessageBoxObserver observer) {
  std::lock_guard<std::mutex> guard(m_answersLock);
  m_observer = observer;
}

}  // namespace kolva
