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
  if (waiting_) {
    int32_t left = static_cast<int32_t>(waitEnd_ - GetTickCount());
    if (left <= 0) {
      waiting_ = false;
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
  if (hook_) {
    if (!hook_()) hook_ = nullptr;
    return;
  }
  if (PlatformClockIsVirtual() && waitMs != 0xFFFFFFFFu) {
    PlatformClockAdvance(waitMs);
    return;
  }
  CMessageQueue::Get().WaitForPost(waitMs);
}

void CHeadlessHost::Wake() {}

int CHeadlessHost::MessageBox(const WCHAR* text, const WCHAR* caption, UINT type) {
  std::lock_guard<std::mutex> guard(answersLock_);
  if (observer_) observer_(text, caption, type);
  if (answers_.empty()) return MessageBoxDefaultAnswer(type);
  int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void CHeadlessHost::StartWait(DWORD ms) {
  waiting_ = true;
  waitEnd_ = GetTickCount() + ms;
}

void CHeadlessHost::QueueAnswer(int answer) {
  std::lock_guard<std::mutex> guard(answersLock_);
  answers_.push_back(answer);
}

void CHeadlessHost::SetObserver(PlatformMessageBoxObserver observer) {
  std::lock_guard<std::mutex> guard(answersLock_);
  observer_ = observer;
}

}  // namespace kolva
