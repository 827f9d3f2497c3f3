/*
 * Makes one connection per poll and repeats until a pass reports the end. RunPass connects a
 * non-blocking socket, sends the request and hands the socket to ReadAnswer, which closes it on
 * every way out. Both share budget_: a failed socket, send or receive lowers it by one, and the
 * start of an answer sets it back to full. The address, port and fields come from the record that
 * FillHookParams prepares.
 */
#include "netrelay/wire/PollThread.h"

#include <cstring>

#include "netrelay/NetMessages.h"
#include "netrelay/wire/Connection.h"
#include "netrelay/wire/ReplyFrame.h"
#include "netrelay/wire/RequestBuilder.h"
#include "netrelay/wire/SocketWait.h"
#include "netrelay/wire/WireTimings.h"
#include "platform/time.h"

namespace {

constexpr int kFullBudget = 10;
constexpr int kWaitBelow = 5;
constexpr int kConnectSeries = 2;
constexpr int kTriesPerSeries = 5;
constexpr DWORD kBackoffStepMs = 100;
constexpr const char* kEndMarker = "<g45>00";
constexpr const char* kDefaultField = "0000";

// Cuts the text so that a zero always remains at the end: a 25-character text keeps 19 characters
// in a 20-byte field.
void CopyField(char* out, size_t size, const std::string& text) {
  std::memset(out, 0, size);
  std::memcpy(out, text.data(), text.size() < size - 1 ? text.size() : size - 1);
}

}  // namespace

int FillHookParams(HookParams* params, CTransportControl* object, HWND window, const std::string* first,
                   const std::string* second, const char* address, int port, int game) {
  std::memset(params, 0, sizeof *params);
  params->object = object;
  params->window = window;
  // The two fields count only as a pair; if either is null, both get the default.
  const bool given = first != nullptr && second != nullptr;
  if (given && (!IsSafeCommandField(*first, false) || !IsSafeCommandField(*second, false))) return 0;
  // Without a connected address there is nothing to poll.
  if (address == nullptr || std::strlen(address) >= sizeof params->address || inet_addr(address) == INADDR_NONE ||
      inet_addr(address) == INADDR_ANY || port <= 0 || port > 0xffff) {
    // An address too long for the field is refused, not cut. The longest dotted form, 15
    // characters, just fits with its zero.
    return 0;
  }
  CopyField(params->first, sizeof params->first, given ? *first : kDefaultField);
  CopyField(params->second, sizeof params->second, given ? *second : kDefaultField);
  CopyField(params->address, sizeof params->address, address != nullptr ? address : "");
  params->port = port;
  params->game = game;
  return 1;
}

void CPollLoop::Run() {
  budget_ = kFullBudget;
  while (RunPass() == Pass::kNext) {
  }
}

CPollLoop::Pass CPollLoop::RunPass() {
  if (budget_ < kWaitBelow) {
    // Back off after repeated failures: 6 to 9 seconds.
    const int steps = (kFullBudget - budget_) * 1000 / static_cast<int>(kBackoffStepMs);
    // Budget 4 gives 60 steps of 100 ms, budget 1 gives 90. Sleeping in short steps lets a stop
    // take effect without waiting out the whole pause.
    for (int i = 0; i < steps; ++i) {
      if (!host_.Running() || budget_ <= 0) return Pass::kEnd;
      Sleep(kBackoffStepMs);
    }
  }
  if (!host_.Running() || budget_ <= 0) return Pass::kEnd;
  const std::string request =
      BuildPollRequest(params_.first, params_.second, params_.address, params_.port, params_.game);
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s == INVALID_SOCKET) {
    --budget_;
    return Pass::kNext;
  }
  bool connected = false;
  for (int series = 0; series < kConnectSeries && !connected; ++series) {
    for (int i = 0; i < kTriesPerSeries && !connected; ++i) {
      unsigned long on = 1;
      ioctlsocket(s, FIONBIO, &on);
      connected = CConnection::ConnectAsyncSocket(s, params_.address, params_.port) != 0;
      if (!host_.Running()) {
        CConnection::CloseSocketHandle(s);
        return Pass::kEnd;
      }
      Sleep(static_cast<DWORD>(Timings().connectPauseMs));
    }
  }
  // Running out of connect attempts ends the thread at once, whatever budget is left; the other
  // failures only lower the budget.
  if (!connected) {
    CConnection::CloseSocketHandle(s);
    return Pass::kEnd;
  }
  WaitResult w;
  // A non-blocking connect shows its completion by the socket becoming writable, so the request
  // waits for that. Silent waits repeat without limit, but a stop is noticed after each one.
  do {
    w = WaitSocket(s, true, Timings().selectMs);
    if (!host_.Running()) {
      CConnection::CloseSocketHandle(s);
      return Pass::kEnd;
    }
  } while (w == WaitResult::kTimeout);
  if (w == WaitResult::kFailed) {
    CConnection::CloseSocketHandle(s);
    --budget_;
    return Pass::kNext;
  }
  int r = CConnection::SendAndAwaitReply(s, request.data(), request.size(), host_.fields.running);
  if (r == -1) {
    CConnection::CloseSocketHandle(s);
    --budget_;
    return Pass::kNext;
  }
  if (!host_.Running()) {
    CConnection::CloseSocketHandle(s);
    return Pass::kEnd;
  }
  return ReadAnswer(s);
}

CPollLoop::Pass CPollLoop::ReadAnswer(SOCKET s) {
  std::string collected;
  for (;;) {
    WaitResult w = WaitSocket(s, false, Timings().selectMs);
    if (!host_.Running()) {
      CConnection::CloseSocketHandle(s);
      return Pass::kEnd;
    }
    if (w == WaitResult::kTimeout) continue;
    char chunk[kReceiveChunk];
    int n = w == WaitResult::kFailed ? -1 : recv(s, chunk, static_cast<int>(sizeof chunk), 0);
    if (n == 0) {
      // Closed without an answer: poll again at once.
      CConnection::CloseSocketHandle(s);
      return Pass::kNext;
    }
    if (n < 0) {
      CConnection::CloseSocketHandle(s);
      --budget_;
      return Pass::kNext;
    }
    host_.AddTraffic(n);
    collected.append(chunk, static_cast<size_t>(n));
    // The opening tag is enough to renew the budget, before the frame is complete. If this pass
    // then fails, the next one starts with 9.
    if (collected.find("<g45") != std::string::npos) budget_ = kFullBudget;
    std::string text;
    if (FindFrame(collected, "g45", &text) != FrameStatus::kFound) {
      // Tested only after FindFrame has found no complete frame. Without this limit an answer that
      // never closes its tag would grow the string for ever.
      if (collected.size() >= kReplyCap) {
        CConnection::CloseSocketHandle(s);
        --budget_;
        return Pass::kNext;
      }
      continue;
    }
    CConnection::CloseSocketHandle(s);
    if (text.compare(0, std::strlen(kEndMarker), kEndMarker) == 0) {
      host_.QueueWord(NET_PROGRESS, NET_PROGRESS_ASYNC_END);
      return Pass::kEnd;
    }
    // Queued before the stop is tested again, so an answer already complete is not dropped here.
    host_.QueueText(NET_ASYNC_TEXT, text);
    if (!host_.Running()) return Pass::kEnd;
    budget_ = kFullBudget;
    return Pass::kNext;
  }
}
