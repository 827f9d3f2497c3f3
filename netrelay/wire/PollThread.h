// The long poll: one background thread per object keeps a poll request open
// to the service, hands each answer's text to the client window as
// NET_ASYNC_TEXT through the queue, and polls again, until the end marker,
// Abort or Stop, or too many failures in a row.
#pragma once

#include <cstdint>
#include <string>

#include "netrelay/wire/WireHost.h"

class CTransportControl;

struct HookParams {
  CTransportControl* object;
  HWND window;
  char first[20];
  char second[20];
  char address[16];
  int32_t port;
  int32_t game;
};

// Fills the record; null fields give "0000" and "0000". 0 when a given
// field cannot travel (a control character, comma or angle bracket) or the
// object has no service address and port to poll.
int FillHookParams(HookParams* params, CTransportControl* object, HWND window, const std::string* first,
                   const std::string* second, const char* address, int port, int game);

class CPollLoop {
 public:
  CPollLoop(CWireHost& host, const HookParams& params) : host_(host), params_(params) {}
  virtual ~CPollLoop() = default;

  // The passes of the thread; returns when the thread is to end.
  void Run();

 private:
  enum class Pass { kNext, kEnd };
  Pass RunPass();
  Pass ReadAnswer(SOCKET s);

  CWireHost& host_;
  HookParams params_;
  int budget_ = 10;
};
