// The English status text and the severity of a NET_ERROR code, for the
// online screens to show and act on. Built on the stack per NET_ERROR.
#pragma once

#include "platform/types.h"

enum : int32_t {
  STATUS_TRANSIENT = 0,  // the transport retries; keep waiting
  STATUS_FATAL = 1,      // online play ends here
  STATUS_NO_TEXT = 2,    // a code without a text: change nothing
};

class CNetStatus {
 public:
  // The code is the NET_ERROR message's wParam; its lParam is no pointer
  // and is never read.
  CNetStatus(HWND window, int32_t code);
  virtual ~CNetStatus() = default;

  char szText[256];
  char* pText;
  int32_t nCode;
  HWND hWnd;
  int32_t nSeverity;
};
