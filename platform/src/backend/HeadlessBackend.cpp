/*
 * Offers the headless host and presenter as a backend that cannot fail to start, which lets it
 * serve as the fallback. The Platform functions below forward to the same single host, whichever
 * backend was selected.
 */
#include "backend/Backends.h"
#include "display/headless/HeadlessPresenter.h"
#include "window/headless/HeadlessHost.h"

namespace kolva {

bool StartHeadlessBackend(Backend* out) {
  static CHeadlessPresenter presenter;
  out->host = &CHeadlessHost::Get();
  out->presenter = &presenter;
  out->beforeSleep = nullptr;
  out->shutdown = nullptr;
  return true;
}

}  // namespace kolva

using kolva::CHeadlessHost;

void PlatformSetIdleHook(PlatformIdleHook hook) { CHeadlessHost::Get().SetIdleHook(hook); }
void PlatformWaitVirtual(DWORD ms) { CHeadlessHost::Get().StartWait(ms); }
void PlatformQueueMessageBoxAnswer(int answer) { CHeadlessHost::Get().QueueAnswer(answer); }
void PlatformSetMessageBoxObserver(PlatformMessageBoxObserver observer) {
  CHeadlessHost::Get().SetObserver(observer);
}
