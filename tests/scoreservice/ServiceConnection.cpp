/*
 * Carries one connection from its first byte to its close, on the thread the accept loop made for
 * it. ServeConnection reads the request, records it, gets the answer from the service and sends it
 * whole, in pieces, damaged or not at all, as the behaviour says. The behaviour is read once at
 * the start, so a change affects later connections only. Waits are cut into short steps that look
 * at Stopping, because Stop joins these threads. ServeConnection owns the socket, and each way out
 * of it closes the socket.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/scoreservice/ScoreService.h"

namespace scoreservice {
namespace {

// Tested before a read, so the header can pass this by up to one buffer before it is given up.
constexpr size_t kHeaderCap = 64 * 1024;
constexpr size_t kTrailerBytes = 50;
constexpr size_t kHugeBytes = 20000;
// There is no Content-Length: the client learns the end of the answer from the close.
constexpr const char* kResponseHead = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n";

// One receive, waiting at most timeoutMs in short steps so that Stop is seen.
int ReceiveSome(CScoreService* service, SOCKET s, char* buf, int len, int timeoutMs) {
  // Above 0 is a byte count, 0 means the peer has closed, -1 an error, and -2 that time ran out or
  // the service is stopping. A timeout of 5000 makes 250 steps of 20 ms.
  for (int waited = 0; waited < timeoutMs && !service->Stopping(); waited += 20) {
    fd_set r;
    FD_ZERO(&r);
    FD_SET(s, &r);
    timeval tv{0, 20000};
    int rc = select(0, &r, nullptr, nullptr, &tv);
    if (rc < 0) return -1;
    if (rc > 0) return recv(s, buf, len, 0);
  }
  return -2;
}

// send may take only part of the data, so the rest is offered again until all is handed over or a
// call fails.
bool SendAll(SOCKET s, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    int n = send(s, data.data() + sent, static_cast<int>(data.size() - sent), 0);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

// False means the request did not arrive whole. A complete body without a proper frame still
// returns true with inner empty, and if the tag is not 44 Answer then replies "<g45>bad</g45>".
bool ReadRequest(CScoreService* service, SOCKET s, Request* r) {
  char buf[4096];
  size_t headerEnd = std::string::npos;
  while ((headerEnd = r->raw.find("\r\n\r\n")) == std::string::npos) {
    if (r->raw.size() > kHeaderCap) return false;
    int n = ReceiveSome(service, s, buf, sizeof buf, 5000);
    if (n <= 0) return false;
    r->raw.append(buf, static_cast<size_t>(n));
  }
  const std::string head = r->raw.substr(0, headerEnd);
  size_t cl = head.find("Content-Length: ");
  if (cl == std::string::npos) return false;
  // 16 is the length of "Content-Length: ", whose spelling must match exactly.
  const size_t length = std::strtoul(head.c_str() + cl + 16, nullptr, 10);
  const size_t bodyStart = headerEnd + 4;
  while (r->raw.size() < bodyStart + length) {
    int n = ReceiveSome(service, s, buf, sizeof buf, 5000);
    if (n <= 0) return false;
    r->raw.append(buf, static_cast<size_t>(n));
  }
  r->body = r->raw.substr(bodyStart, length);
  // The raw body after "choice=", not a form: "<gTG>inner</gTG>".
  const std::string prefix = "choice=<g";
  if (r->body.compare(0, prefix.size(), prefix) != 0 || r->body.size() < prefix.size() + 4) return true;
  // The first two digits are the tag and the rest the game: "choice=<g4412>7</g4412>" gives tag
  // 44, game 12 and inner "7".
  r->tag = std::atoi(r->body.substr(prefix.size(), 2).c_str());
  size_t close = r->body.find('>', prefix.size());
  if (close == std::string::npos) return true;
  r->game = std::atoi(r->body.substr(prefix.size() + 2, close - prefix.size() - 2).c_str());
  const std::string closing = "</g" + r->body.substr(prefix.size(), close - prefix.size()) + ">";
  // The last closing tag counts, so the inner text may itself contain the same characters.
  size_t end = r->body.rfind(closing);
  if (end != std::string::npos && end > close) r->inner = r->body.substr(close + 1, end - close - 1);
  if (r->tag == 44) {
    // Package requests carry zero bytes behind them; read them so that the
    // close is orderly.
    while (r->raw.size() < bodyStart + length + kTrailerBytes) {
      int n =
          ReceiveSome(service, s, buf, static_cast<int>(bodyStart + length + kTrailerBytes - r->raw.size()), 2000);
      // Missing trailing bytes do not fail the request; they only cost the wait.
      if (n <= 0) break;
      r->raw.append(buf, static_cast<size_t>(n));
    }
  }
  return true;
}

void Reset(SOCKET s) {
  // Lingering for zero seconds makes closesocket drop unsent data and send a reset instead of an
  // orderly close.
  linger l{1, 0};
  setsockopt(s, SOL_SOCKET, SO_LINGER, reinterpret_cast<char*>(&l), sizeof l);
  closesocket(s);
}

// After the answer: half-close and wait for the client to close, so that
// nothing it still sends is answered with a reset.
void Finish(CScoreService* service, SOCKET s) {
  shutdown(s, SD_SEND);
  char buf[512];
  while (ReceiveSome(service, s, buf, sizeof buf, 2000) > 0) {
  }
  closesocket(s);
}

}  // namespace

void ServeConnection(CScoreService* service, SOCKET s) {
  const Behaviour behaviour = service->CurrentBehaviour();
  int on = 1;
  // Without this the system could join small sends, and a split answer would not leave in its
  // pieces.
  setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<char*>(&on), sizeof on);
  if (behaviour == Behaviour::kRefuseRead) {
    Reset(s);
    return;
  }
  Request r;
  bool complete = ReadRequest(service, s, &r);
  // Recorded before the completeness check, so a request that broke off is listed too; a refused
  // connection is not.
  service->Record(r);
  if (!complete) {
    closesocket(s);
    return;
  }
  switch (behaviour) {
    case Behaviour::kCloseWithoutReply:
      Finish(service, s);
      return;
    case Behaviour::kReset:
      Reset(s);
      return;
    case Behaviour::kResetAfterHead:
      // Long enough for the client to read the head before the reset.
      SendAll(s, kResponseHead);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      Reset(s);
      return;
    case Behaviour::kStallAfterHead:
      SendAll(s, kResponseHead);
      [[fallthrough]];
    case Behaviour::kStall:
      while (!service->Stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      closesocket(s);
      return;
    default:
      break;
  }
  std::string answer = service->Answer(r);
  if (answer.empty()) {
    Finish(service, s);
    return;
  }
  // The answer is replaced only after Answer has run, so the package handler has already done its
  // work for this request.
  if (behaviour == Behaviour::kHuge) answer = "<g44>" + std::string(kHugeBytes, 'x') + "</g44>";
  if (behaviour == Behaviour::kGarbage) {
    answer.clear();
    // The shift by i % 3 breaks up the pattern, which starts "g5>/?.0y". Every '<' it yields is
    // followed by '0', so no "<g" ever opens a frame.
    for (size_t i = 0; i < 700; ++i) answer.push_back(static_cast<char>("g4</>,0x"[i % 8] + (i % 3)));
  }
  const std::string response = kResponseHead + answer;
  if (behaviour == Behaviour::kStallMidway) {
    // Half of head and answer together: "<g45>ok</g45>" makes 76 bytes with the head, so 38 are
    // sent and the cut falls inside the 63-byte head.
    SendAll(s, response.substr(0, response.size() / 2));
    while (!service->Stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    closesocket(s);
    return;
  }
  if (behaviour == Behaviour::kSplit) {
    const size_t piece = service->PieceSize();
    // With pieces of 7 bytes, a 76-byte response goes out as ten full pieces and one of 6.
    for (size_t at = 0; at < response.size(); at += piece) {
      if (!SendAll(s, response.substr(at, piece))) break;
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  } else {
    SendAll(s, response);
  }
  Finish(service, s);
}

}  // namespace scoreservice
