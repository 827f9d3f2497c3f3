// Per-thread COM set-up. Objects are always called on the caller's thread,
// so the model only has to be consistent per thread.
#include "platform/com.h"

namespace {

thread_local int t_initCount = 0;
thread_local DWORD t_model = 0;

}  // namespace

HRESULT CoInitializeEx(LPVOID, DWORD coinit) {
  DWORD model = coinit & COINIT_APARTMENTTHREADED;
  if (t_initCount > 0) {
    if (model != t_model) return RPC_E_CHANGED_MODE;
    ++t_initCount;
    return S_FALSE;
  }
  t_model = model;
  t_initCount = 1;
  return S_OK;
}

void CoUninitialize(void) {
  if (t_initCount > 0) --t_initCount;
}

namespace kolva_com {

bool ThreadInitialized() { return t_initCount > 0; }

}  // namespace kolva_com
