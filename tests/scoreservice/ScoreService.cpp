/*
 * Listens on a loopback socket, gives each accepted connection a thread running ServeConnection,
 * and works out the text to send back. Start must succeed before anything is served; Stop ends the
 * accept thread first and then joins the connection threads. One mutex guards the settings, the
 * recorded requests and the queued poll texts, and one condition variable wakes the threads
 * waiting for a request, a held poll or a poll text. A connection thread calls Record and then
 * Answer, which asks the package handler, waits for a pushed poll text or reads part of a logo
 * file.
 */
#include "tests/scoreservice/ScoreService.h"

#include <chrono>
#include <fstream>
#include <sstream>

namespace scoreservice {

CScoreService::CScoreService() {
  packageHandler_ = [](const std::string&) { return std::string("<0>ok/>"); };
}

CScoreService::~CScoreService() { Stop(); }

// A given port gets one attempt, so 8192, whose low byte is 0, fails even when it is free; port 0
// gets up to 20. On failure listener_ stays invalid and WSAStartup is undone, so Start can be
// called again.
bool CScoreService::Start(u_short wanted) {
  WSADATA data;
  if (WSAStartup(MAKEWORD(1, 1), &data) != 0) return false;
  // An ephemeral port whose low byte is 0 would look like a missing value
  // to older readers of the port; take another.
  for (int attempt = 0; attempt < (wanted ? 1 : 20); ++attempt) {
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET) break;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(wanted);
    a.sin_addr.s_addr = inet_addr("127.0.0.1");
    int len = sizeof a;
    int reuse = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<char*>(&reuse), sizeof reuse);
    // getsockname replaces the requested port in a with the one really bound, which is how port 0
    // becomes a usable number.
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(s, 16) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0 && (ntohs(a.sin_port) & 0xff) != 0) {
      listener_ = s;
      port_ = ntohs(a.sin_port);
      break;
    }
    closesocket(s);
  }
  if (listener_ == INVALID_SOCKET) {
    WSACleanup();
    return false;
  }
  // An earlier Stop leaves this true, and AcceptLoop would then end at once.
  stopping_ = false;
  acceptThread_ = std::thread([this] { AcceptLoop(); });
  return true;
}

// Does nothing without a successful Start or on a second call, so the destructor can follow an
// explicit Stop.
void CScoreService::Stop() {
  if (listener_ == INVALID_SOCKET) return;
  {
    // Under the lock, so that a handler about to wait for a poll answer
    // cannot miss the wake-up and hold Stop's join for ever.
    std::lock_guard<std::mutex> g(lock_);
    stopping_ = true;
  }
  changed_.notify_all();
  // The accept thread is the one that appends to handlers_, so it must be gone before the list is
  // walked. It also uses listener_, which is therefore closed only further down.
  if (acceptThread_.joinable()) acceptThread_.join();
  for (std::thread& t : handlers_) {
    if (t.joinable()) t.join();
  }
  handlers_.clear();
  closesocket(listener_);
  listener_ = INVALID_SOCKET;
  WSACleanup();
}

void CScoreService::AcceptLoop() {
  while (!stopping_) {
    fd_set r;
    FD_ZERO(&r);
    FD_SET(listener_, &r);
    // select may change the set and the timeout, so both are rebuilt on every turn. The 20 ms
    // bound how long a Stop goes unnoticed here.
    timeval tv{0, 20000};
    if (select(0, &r, nullptr, nullptr, &tv) <= 0) continue;
    SOCKET s = accept(listener_, nullptr, nullptr);
    if (s == INVALID_SOCKET) continue;
    handlers_.emplace_back([this, s] { ServeConnection(this, s); });
  }
}

void CScoreService::SetPackageHandler(std::function<std::string(const std::string&)> handler) {
  std::lock_guard<std::mutex> g(lock_);
  packageHandler_ = std::move(handler);
}

void CScoreService::SetBehaviour(Behaviour b) {
  std::lock_guard<std::mutex> g(lock_);
  behaviour_ = b;
}

void CScoreService::SetPieceSize(size_t bytes) {
  std::lock_guard<std::mutex> g(lock_);
  // A split answer advances by this size, so with 0 it would never reach its end.
  pieceSize_ = bytes == 0 ? 1 : bytes;
}

void CScoreService::SetDownloadFolder(const std::string& folder) {
  std::lock_guard<std::mutex> g(lock_);
  downloadFolder_ = folder;
}

void CScoreService::SetChunkOverride(size_t bytes) {
  std::lock_guard<std::mutex> g(lock_);
  chunkOverride_ = bytes;
}

void CScoreService::PushPollAnswer(const std::string& text) {
  std::lock_guard<std::mutex> g(lock_);
  pollAnswers_.push_back(text);
  changed_.notify_all();
}

Behaviour CScoreService::CurrentBehaviour() const {
  std::lock_guard<std::mutex> g(lock_);
  return behaviour_;
}

size_t CScoreService::PieceSize() const {
  std::lock_guard<std::mutex> g(lock_);
  return pieceSize_;
}

std::vector<Request> CScoreService::Requests() const {
  std::lock_guard<std::mutex> g(lock_);
  return requests_;
}

size_t CScoreService::RequestCount() const {
  std::lock_guard<std::mutex> g(lock_);
  return requests_.size();
}

bool CScoreService::WaitForRequests(size_t count, int timeoutMs) const {
  std::unique_lock<std::mutex> g(lock_);
  // The condition is tested before waiting, so a count already reached returns at once; after a
  // timeout the result is whether it holds by then.
  return changed_.wait_for(g, std::chrono::milliseconds(timeoutMs), [&] { return requests_.size() >= count; });
}

bool CScoreService::WaitForHeldPolls(int count, int timeoutMs) const {
  std::unique_lock<std::mutex> g(lock_);
  return changed_.wait_for(g, std::chrono::milliseconds(timeoutMs), [&] { return heldPolls_.load() >= count; });
}

void CScoreService::Record(const Request& r) {
  std::lock_guard<std::mutex> g(lock_);
  requests_.push_back(r);
  changed_.notify_all();
}

bool CScoreService::WaitPollAnswer(std::string* text) {
  std::unique_lock<std::mutex> g(lock_);
  // WaitForHeldPolls can read the count only when the wait below has released the lock, or after
  // this poll has found its text.
  ++heldPolls_;
  changed_.notify_all();
  changed_.wait(g, [&] { return stopping_.load() || !pollAnswers_.empty(); });
  --heldPolls_;
  // A text still queued is handed out even while stopping; false means the service stops with
  // nothing to send.
  if (pollAnswers_.empty()) return false;
  *text = pollAnswers_.front();
  pollAnswers_.pop_front();
  return true;
}

std::string CScoreService::Answer(const Request& r) {
  if (r.tag == 44) {
    std::function<std::string(const std::string&)> handler;
    {
      // The handler is copied and then called without the lock, so a slow one does not hold up
      // other connections and it may itself call methods that lock.
      std::lock_guard<std::mutex> g(lock_);
      handler = packageHandler_;
    }
    return "<g44>" + handler(r.inner) + "</g44>";
  }
  // "first,second,command": an empty command is a poll.
  size_t c1 = r.inner.find(',');
  // Only the first two commas split, so the command keeps its own: "1234,5,98,logos/12.jpg,0,1000"
  // gives first "1234" and command "98,logos/12.jpg,0,1000".
  size_t c2 = c1 == std::string::npos ? std::string::npos : r.inner.find(',', c1 + 1);
  if (c2 == std::string::npos) return "<g45>bad</g45>";
  const std::string first = r.inner.substr(0, c1);
  const std::string command = r.inner.substr(c2 + 1);
  if (command.empty()) {
    std::string text;
    // The empty string makes ServeConnection close without sending even a response head.
    if (!WaitPollAnswer(&text)) return std::string();
    return "<g45>" + text + "</g45>";
  }
  if (first.size() == 4 && command.rfind("98,", 0) == 0) return DownloadAnswer(command);
  return "<g45>ok</g45>";
}

namespace {

// Digits only, at most max of them.
bool Digits(const std::string& text, size_t max) {
  if (text.empty() || text.size() > max) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Empty fields are kept: "98,,0," gives four, the second and the last empty, so the caller can
// check the exact count.
std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> fields;
  size_t from = 0;
  for (size_t comma; (comma = text.find(',', from)) != std::string::npos; from = comma + 1) {
    fields.push_back(text.substr(from, comma - from));
  }
  fields.push_back(text.substr(from));
  return fields;
}

}  // namespace

// "98,<name>,<offset>,<size>": name "logos/<digits>.jpg" only, read from
// the download folder as "<digits>.jpg".
std::string CScoreService::DownloadAnswer(const std::string& command) {
  std::string folder;
  size_t override = 0;
  {
    std::lock_guard<std::mutex> g(lock_);
    folder = downloadFolder_;
    override = chunkOverride_;
  }
  const std::string refused = "<g46>98,-,0,refused,";
  const std::vector<std::string> f = SplitFields(command);
  const std::string prefix = "logos/", suffix = ".jpg";
  // The length is tested before the comparison from the end, whose start position would otherwise
  // wrap below zero. Nine digits at most keep std::stoul within 32 bits.
  if (folder.empty() || f.size() != 4 || f[0] != "98" || f[1].size() <= prefix.size() + suffix.size() ||
      f[1].compare(0, prefix.size(), prefix) != 0 ||
      f[1].compare(f[1].size() - suffix.size(), suffix.size(), suffix) != 0 || !Digits(f[2], 9) ||
      !Digits(f[3], 9)) {
    return refused;
  }
  const std::string logo = f[1].substr(prefix.size(), f[1].size() - prefix.size() - suffix.size());
  // Only digits from the request reach the file path, so a name such as "logos/../a.jpg" is
  // refused here.
  if (!Digits(logo, 6)) return refused;
  std::ifstream in(folder + "/" + logo + ".jpg", std::ios::binary);
  if (!in) return refused;
  std::stringstream all;
  all << in.rdbuf();
  const std::string file = all.str();
  const size_t offset = std::stoul(f[2]);
  const size_t size = override ? override : std::stoul(f[3]);
  // The count sent is that of the bytes really read: 1000 asked at offset 2000 of a 2500-byte file
  // gives 500, and an offset at or past the end gives 0.
  const std::string data = offset >= file.size() ? std::string() : file.substr(offset, size);
  return "<g46>98," + std::to_string(data.size()) + "," + f[2] + "," + f[1] + "," + data;
}

}  // namespace scoreservice
