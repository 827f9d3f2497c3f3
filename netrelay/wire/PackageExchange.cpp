/*
 * Carries one request out and its reply back over socket slot 0. SendPackage builds the request,
 * sends it until the first bytes of an answer arrive, and then calls ReceivePackage with what is
 * left of the receive budget. ReceivePackage collects the rest, hands a complete package to the
 * host and closes the slot. Results go two ways, as a code in *err and as words queued for the
 * client, and the two do not always agree.
 */
#include "netrelay/wire/PackageExchange.h"

#include <string>

#include "netrelay/NetMessages.h"
#include "netrelay/wire/Connection.h"
#include "netrelay/wire/ReplyFrame.h"
#include "netrelay/wire/RequestBuilder.h"
#include "netrelay/wire/SocketWait.h"
#include "netrelay/wire/WireTimings.h"
#include "platform/connmgr.h"
#include "platform/debug.h"
#include "platform/strings.h"
#include "platform/time.h"

namespace {

constexpr int kStatusCountdown = 1500;
constexpr DWORD kStatusIntervalMs = 30000;
constexpr DWORD kDisconnectedBit = 0x20;

// Charges one wait against a budget; true when a given budget is used up.
bool Charge(LONG budget, LONG* remaining, int ms) {
  *remaining -= ms;
  // A budget of 3000 with steps of 1000 is used up at the third charge. A budget of 0 or less
  // never runs out.
  return budget > 0 && *remaining <= 0;
}

}  // namespace

void CPackageExchange::SendPackage(LONG* err, const PacketNode* nodes, LONG number, LONG sendBudget,
                                   LONG receiveBudget) {
  *err = NET_ERR_RESENDING;
  const std::string nodeText = BuildNodeText(nodes);
  CConnection connection(host_);
  SOCKET* sockets = host_.fields.sockets;
  // An early return here, on a stop or on a failed reopen leaves *err at NET_ERR_RESENDING.
  if (!connection.OpenSendSocket(0)) return;
  const std::string request =
      BuildPackageRequest(nodeText, host_.fields.serverAddress, *host_.fields.port, *host_.fields.game, number);
  // The trailer is sent with the request but left out of the traffic count.
  const int requestLength = static_cast<int>(request.size() - kRequestTrailerBytes);
  LONG remaining = sendBudget;
  LONG receiveLeft = receiveBudget;
  const int stepMs = Timings().selectMs;
  for (;;) {
    WaitResult w = WaitSocket(sockets[0], true, stepMs);
    if (!host_.Running()) return;
    bool resend = false;
    if (w == WaitResult::kReady) {
      // The wait for the answer's first bytes is part of the receive budget.
      LONG waited = 0;
      int r = CConnection::SendAndAwaitReply(sockets[0], request.data(), request.size(), host_.fields.running,
                                             receiveBudget, &waited);
      host_.AddTraffic(requestLength);
      if (r == CConnection::kAwaitTimedOut) {
        *err = NET_ERR_RECEIVE_TIMEOUT;
        host_.QueueWord(NET_ERROR, NET_ERR_RECEIVE_TIMEOUT);
        connection.CloseSendSocket(0);
        return;
      }
      // A result of 0 also ends the loop: ReceivePackage then finds the stop or the closed
      // connection itself.
      if (r != -1) {
        // With a budget of 10000 and 3000 waited, 7000 remain. The rest cannot reach 0, which
        // would mean no limit, because a used-up budget has already returned as kAwaitTimedOut.
        receiveLeft = receiveBudget > 0 ? receiveBudget - waited : receiveBudget;
        *err = 0;
        break;
      }
      resend = true;
    } else if (w == WaitResult::kFailed) {
      resend = true;
    }
    // Every wait and every resend costs the same step of the budget.
    if (Charge(sendBudget, &remaining, stepMs)) {
      *err = NET_ERR_RETRYING;
      connection.CloseSendSocket(0);
      return;
    }
    if (resend) {
      host_.QueueWord(NET_ERROR, NET_ERR_RESENDING);
      // A failed send may have left half a request on the old connection, so the repeat needs a
      // new one. A mere timeout keeps the socket and waits again.
      if (!connection.OpenSendSocket(0)) return;
    }
  }
  // This has to come before ReceivePackage, which may store the new package.
  host_.ClearPackageReady();
  host_.QueueWord(NET_PROGRESS, NET_PROGRESS_SENT);
  host_.QueueWord(NET_PROGRESS, NET_PROGRESS_WAITING);
  host_.SetInSendPackage(true);
  ReceivePackage(err, receiveLeft);
  host_.SetInSendPackage(false);
}

// Sets *err anew, and with no open socket returns at once with 0. Every exit from the loop closes
// slot 0.
void CPackageExchange::ReceivePackage(LONG* err, LONG budget) {
  *err = 0;
  SOCKET* sockets = host_.fields.sockets;
  if (sockets[0] == INVALID_SOCKET) return;
  CConnection connection(host_);
  DWORD start = GetTickCount();
  int countdown = kStatusCountdown;
  LONG remaining = budget;
  const int stepMs = Timings().receiveStepMs;
  std::string collected;
  // The code is always queued, but reaches *err only when asErr is set.
  auto fail = [&](LONG code, bool asErr) {
    if (asErr) *err = code;
    host_.QueueWord(NET_ERROR, code);
  };
  for (;;) {
    host_.PumpEvents();
    HANDLE link = *host_.fields.connection;
    if (link != nullptr && countdown > 0) {
      if (--countdown == 0 && GetTickCount() - start > kStatusIntervalMs) {
        start = GetTickCount();
        countdown = kStatusCountdown;
        DWORD status = 0;
        if (SUCCEEDED(ConnMgrConnectionStatus(link, &status)) && (status & kDisconnectedBit)) {
          fail(NET_ERR_CONNECTION_LOST, true);
          break;
        }
      }
    }
    WaitResult w = WaitSocket(sockets[0], false, stepMs);
    if (!host_.Running()) {
      host_.DropNodeList();
      break;
    }
    if (w == WaitResult::kFailed) {
      // A wait that fails within the last step of the budget counts as a timeout: with steps of
      // 20, 15 ms left gives NET_ERR_RECEIVE_TIMEOUT and 500 gives NET_ERR_RECEIVE.
      fail(budget > 0 && remaining <= stepMs ? NET_ERR_RECEIVE_TIMEOUT : NET_ERR_RECEIVE, true);
      break;
    }
    if (w == WaitResult::kTimeout) {
      // Only silent steps are charged, and arriving data does not refill the budget.
      if (Charge(budget, &remaining, stepMs)) {
        fail(NET_ERR_RECEIVE_TIMEOUT, true);
        break;
      }
      continue;
    }
    char chunk[kReceiveChunk];
    int n = recv(sockets[0], chunk, static_cast<int>(sizeof chunk), 0);
    if (n < 0) {
      fail(NET_ERR_RECEIVE, false);
      break;
    }
    if (n == 0) {
      // Closed before a complete reply: the client must hear of it.
      fail(NET_ERR_RECEIVE, true);
      break;
    }
    collected.append(chunk, static_cast<size_t>(n));
    OutputDebugStringW(u"Exit");
    std::string package;
    // The end of the frame may arrive split, so the whole text is searched after each receive. An
    // empty package ends the exchange without an error and stores nothing.
    if (FindFrame(collected, "g44", &package) == FrameStatus::kFound) {
      if (!package.empty()) host_.StorePackage(NarrowToWide(package));
      break;
    }
    // Bounds the memory used for a reply whose frame never completes.
    if (collected.size() >= kReplyCap) {
      fail(NET_ERR_RECEIVE, true);
      break;
    }
  }
  connection.CloseSendSocket(0);
}
