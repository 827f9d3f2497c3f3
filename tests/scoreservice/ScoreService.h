// A score service for tests and for trying online play by hand
// (kolva-scoreservice): listens on 127.0.0.1 (never any other address) on a
// port whose low byte is not 0, answers package requests,
// holds long polls, serves downloads from one folder, records every request
// as it arrived, and can be told to misbehave.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/socket.h"

namespace scoreservice {

enum class Behaviour {
  kNormal,
  kCloseWithoutReply,  // reads the request, closes without answering
  kSplit,              // sends the answer in pieces of SetPieceSize bytes
  kHuge,               // sends an answer larger than any reader's cap
  kStall,              // reads the request and never answers
  kStallAfterHead,     // sends the response head, then nothing more
  kStallMidway,        // sends the first half of the answer, then nothing more
  kReset,              // reads the request and resets the connection
  kResetAfterHead,     // sends the response head, then resets the connection
  kRefuseRead,         // closes at once, before reading anything
  kGarbage,            // answers with bytes that hold no frame
};

struct Request {
  std::string raw;   // everything that arrived, trailing zero bytes included
  std::string body;  // the body after "choice="
  int tag = 0;       // 44 package, 45 poll or command
  int game = -1;
  std::string inner;  // between the opening and the closing frame tags
};

class CScoreService {
 public:
  CScoreService();
  ~CScoreService();

  // On 127.0.0.1 only: port 0 takes a free one.
  bool Start(u_short port = 0);
  void Stop();
  u_short Port() const { return port_; }

  // Answers to package requests: given the inner text of "<g44G>...</g44G>"
  // (number and node text), the package to send back.
  void SetPackageHandler(std::function<std::string(const std::string& inner)> handler);
  void SetBehaviour(Behaviour b);
  void SetPieceSize(size_t bytes);
  void SetDownloadFolder(const std::string& folder);
  // Downloads answer with up to this many bytes whatever was asked (0: as asked).
  void SetChunkOverride(size_t bytes);
  // Texts handed to the held polls, in order; "<g45>00" is the end marker.
  void PushPollAnswer(const std::string& text);

  std::vector<Request> Requests() const;
  size_t RequestCount() const;
  // Waits (at most timeoutMs of real time) until count requests arrived.
  bool WaitForRequests(size_t count, int timeoutMs) const;
  int HeldPolls() const { return heldPolls_.load(); }
  bool WaitForHeldPolls(int count, int timeoutMs) const;

  // Used by the connection handlers.
  Behaviour CurrentBehaviour() const;
  size_t PieceSize() const;
  std::string Answer(const Request& r);
  bool WaitPollAnswer(std::string* text);
  void Record(const Request& r);
  bool Stopping() const { return stopping_.load(); }

 private:
  void AcceptLoop();
  std::string DownloadAnswer(const std::string& command);

  SOCKET listener_ = INVALID_SOCKET;
  u_short port_ = 0;
  std::thread acceptThread_;
  std::vector<std::thread> handlers_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> heldPolls_{0};

  mutable std::mutex lock_;
  mutable std::condition_variable changed_;
  std::vector<Request> requests_;
  std::deque<std::string> pollAnswers_;
  std::function<std::string(const std::string&)> packageHandler_;
  Behaviour behaviour_ = Behaviour::kNormal;
  size_t pieceSize_ = 1;
  std::string downloadFolder_;
  size_t chunkOverride_ = 0;
};

// Serves one connection: reads the request, answers by the service's
// current behaviour, drains what follows and closes.
void ServeConnection(CScoreService* service, SOCKET s);

}  // namespace scoreservice
