/*
 * Answers score requests that arrive as text made of numbered nodes. Answer takes the lock, parses
 * the text and lets attribute 1 of node 2 choose between login, score submission, top list and
 * placement; failing that, node 103 asks for a tournament. The handlers take no lock themselves
 * and rely on Answer holding it. Players and scores are loaded from tab-separated files by the
 * constructor and written back by Save, while tournaments are only read and the record of
 * tournament play stays in memory.
 */
#include "tests/scoreservice/ScoreGame.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace scoreservice {
namespace {

constexpr int kTagLogin = 0, kTagPassword = 1, kTagGs = 2, kTagFrom = 8, kTagTournamentId = 103, kTagNick = 111;
constexpr size_t kListEntries = 10;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Empty fields in the middle are kept, but an empty one at the end of a line is not returned,
// which matters to callers that check the field count.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, '\t');) out.push_back(f);
  return out;
}

// Returns the first match, or null when the id is absent. The pointer leads into the caller's
// vector, so that vector must outlive it unchanged.
const RequestNode* Find(const std::vector<RequestNode>& nodes, int id) {
  for (const RequestNode& n : nodes) {
    if (n.id == id) return &n;
  }
  return nullptr;
}

// Texts of the service's own making travel in reply texts: keep them plain.
std::string Clean(const std::string& text) {
  std::string out;
  for (char c : text) {
    // The angle brackets and slash delimit nodes, the comma separates top-list entries, and tab
    // and newline separate fields and records in the saved files.
    if (c != '<' && c != '>' && c != '/' && c != ',' && c != '\t' && c != '\n') out.push_back(c);
  }
  return out;
}

std::string Node(int id, const std::string& text) { return "<" + std::to_string(id) + ">" + text + "/>"; }

}  // namespace

// Skips the first six characters unread, then expects nodes back to back. Any malformed node
// empties the whole result, so callers never act on half a request. An attribute part of " 0500
// 18" gives attr[0] = "500" and attr[1] = "8".
std::vector<RequestNode> ParseRequestNodes(const std::string& inner) {
  std::vector<RequestNode> nodes;
  if (inner.size() < 6) return nodes;
  size_t i = 6;
  while (i < inner.size()) {
    if (inner[i] != '<') return {};
    RequestNode n;
    size_t j = i + 1;
    while (j < inner.size() && IsDigit(inner[j])) ++j;
    if (j == i + 1) return {};
    n.id = std::stoi(inner.substr(i + 1, j - i - 1));
    const size_t end = inner.find("/>", j);
    if (end == std::string::npos) return {};
    std::string body = inner.substr(j, end - j);
    const size_t gt = body.find('>');
    if (gt != std::string::npos) {
      // The text is copied out before body is cut down to its attributes.
      n.text = body.substr(gt + 1);
      body.resize(gt);
    }
    // " 0a 1b 2c": a blank and a digit start each attribute.
    for (size_t k = 0; k + 1 < body.size();) {
      // Only 0, 1 and 2 open an attribute, matching the slots used; anything else is passed over
      // one character at a time.
      if (body[k] != ' ' || body[k + 1] < '0' || body[k + 1] > '2') {
        ++k;
        continue;
      }
      const int index = body[k + 1] - '0';
      size_t next = k + 2;
      while (next + 1 < body.size() && !(body[next] == ' ' && IsDigit(body[next + 1]))) ++next;
      // The scan stops one short of the end because it looks a character ahead; this takes the
      // last character into the value. For " 18" it moves next from 2 to 3, giving "8".
      if (next + 1 >= body.size()) next = body.size();
      n.attr[index] = body.substr(k + 2, next - k - 2);
      k = next;
    }
    nodes.push_back(n);
    i = end + 2;
  }
  return nodes;
}

CScoreGame::CScoreGame(const std::string& folder) : folder_(folder) {
  // Without a folder the service works in memory alone: nothing is loaded here and Save does
  // nothing.
  if (folder_.empty()) return;
  std::filesystem::create_directories(folder_ + "/logos");
  std::ifstream players(folder_ + "/players.txt");
  for (std::string line; std::getline(players, line);) {
    const std::vector<std::string> f = SplitTabs(line);
    if (f.size() < 2) continue;
    players_[f[0]] = f[1];
    // Keeps new account numbers clear of saved ones: a saved "1041" raises nextLogin_ to at least
    // 1042. Names that are not all digits cannot collide and are ignored.
    if (!f[0].empty() && std::all_of(f[0].begin(), f[0].end(), IsDigit)) {
      nextLogin_ = std::max(nextLogin_, std::stoi(f[0]) + 1);
    }
  }
  std::ifstream scores(folder_ + "/scores.txt");
  for (std::string line; std::getline(scores, line);) {
    const std::vector<std::string> f = SplitTabs(line);
    if (f.size() == 3) scores_[f[0]][f[1]] = std::atol(f[2].c_str());
  }
  std::ifstream tournaments(folder_ + "/tournaments.txt");
  for (std::string line; std::getline(tournaments, line);) {
    const std::vector<std::string> f = SplitTabs(line);
    // An id and eight fields are needed; shorter lines are skipped.
    if (f.size() < 9) continue;
    Tournament t;
    t.id = std::atoi(f[0].c_str());
    // Cleaned once on loading, since NextTournament puts these fields into its replies as they
    // are.
    for (int k = 0; k < 8; ++k) t.fields[k] = Clean(f[k + 1]);
    tournaments_.push_back(t);
  }
}

// Rewrites both files in full from the maps, so lines that the constructor skipped are not carried
// over.
void CScoreGame::Save() const {
  if (folder_.empty()) return;
  std::ofstream players(folder_ + "/players.txt");
  for (const auto& [login, password] : players_) players << login << '\t' << password << '\n';
  std::ofstream scores(folder_ + "/scores.txt");
  for (const auto& [level, names] : scores_) {
    for (const auto& [name, score] : names) scores << level << '\t' << name << '\t' << score << '\n';
  }
}

std::string CScoreGame::Answer(const std::string& inner) {
  std::lock_guard<std::mutex> g(lock_);
  // The handlers get references and pointers into this vector, so it has to live until the reply
  // is built.
  const std::vector<RequestNode> nodes = ParseRequestNodes(inner);
  const RequestNode* gs = Find(nodes, kTagGs);
  const RequestNode* tid = Find(nodes, kTagTournamentId);
  if (gs && gs->attr[1] == "8") {
    // Used where a login or password node is absent; its empty text matches no account, so Login
    // creates one.
    const RequestNode none;
    const RequestNode* lgn = Find(nodes, kTagLogin);
    const RequestNode* pw = Find(nodes, kTagPassword);
    return Login(lgn ? *lgn : none, pw ? *pw : none);
  }
  if (gs && gs->attr[1] == "2") return Submit(nodes, *gs);
  if (gs && gs->attr[1] == "1") return TopList(*gs);
  if (gs && gs->attr[1] == "7") return Placement(*gs);
  if (tid) {
    const RequestNode* nick = Find(nodes, kTagNick);
    return NextTournament(*tid, nick ? nick->text : std::string());
  }
  return "<10/>" + Node(12, "unknown request");
}

std::string CScoreGame::Login(const RequestNode& lgn, const RequestNode& pw) {
  auto known = players_.find(lgn.text);
  if (!lgn.text.empty() && known != players_.end() && known->second == pw.text) {
    return "<10/>" + Node(kTagLogin, lgn.text) + Node(kTagPassword, pw.text);
  }
  // Anyone else gets an account of their own.
  const std::string login = std::to_string(nextLogin_++);
  // Derived from the number alone: login 20 gives 20 * 7919 = 158380, whose last five digits make
  // "k58380".
  const std::string password = "k" + std::to_string((std::stol(login) * 7919L) % 100000L);
  players_[login] = password;
  Save();
  return "<10/>" + Node(kTagLogin, login) + Node(kTagPassword, password);
}

// Replies "0" when the submission is refused or names an unknown tournament, "1" when it counts
// for a known tournament, and "2" when it names none. An unknown tournament does not stop the
// score from being stored.
std::string CScoreGame::Submit(const std::vector<RequestNode>& nodes, const RequestNode& gs) {
  const RequestNode* from = Find(nodes, kTagFrom);
  const RequestNode* pw = Find(nodes, kTagPassword);
  std::string name = Clean(gs.text);
  const std::string password = pw ? pw->text : std::string();
  if (name.empty()) {
    // No name typed: the score goes to the session's own account.
    name = from ? Clean(from->attr[0]) : std::string();
  } else {
    // A new name is registered with the password sent along; a known name needs its own password,
    // and a mismatch returns before any score changes.
    auto known = players_.find(name);
    if (known == players_.end()) {
      players_[name] = password;
    } else if (known->second != password) {
      return "<10/>" + Node(kTagGs, "0");
    }
  }
  if (name.empty()) return "<10/>" + Node(kTagGs, "0");
  const std::string& level = gs.attr[2];
  const size_t bar = level.find('_');
  // The number after the underscore selects the tournament: "3_12" gives 12, plain "3" gives 0.
  // The whole string stays the key in scores_, so the two keep separate lists.
  const int tournament = bar == std::string::npos ? 0 : std::atoi(level.c_str() + bar + 1);
  const long score = std::atol(gs.attr[0].c_str());
  // A first submission creates the entry at 0, so the stored best is never below 0.
  long& best = scores_[level][name];
  best = std::max(best, score);
  Save();
  if (tournament == 0) return "<10/>" + Node(kTagGs, "2");
  const bool active = std::any_of(tournaments_.begin(), tournaments_.end(),
                                  [&](const Tournament& t) { return t.id == tournament; });
  if (active) {
    const std::time_t now = std::time(nullptr);
    char when[32] = {};
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", std::gmtime(&now));
    // Holds this submission's score, not the best one, with the time in UTC; a later submission to
    // the same tournament replaces it.
    played_[name][tournament] = std::to_string(score) + "_" + when;
  }
  return "<10/>" + Node(kTagGs, active ? "1" : "0");
}

// One plus the number of strictly higher scores, so equal scores share a rank: 50, 40, 40, 30 rank
// 1, 2, 2, 4. Zero means that the name has no score at this level.
int CScoreGame::Rank(const std::string& level, const std::string& name) const {
  auto names = scores_.find(level);
  if (names == scores_.end()) return 0;
  auto own = names->second.find(name);
  if (own == names->second.end()) return 0;
  int rank = 1;
  for (const auto& [other, score] : names->second) {
    if (score > own->second) ++rank;
  }
  return rank;
}

// Ten "name score," entries (Anonymous 0 where none), then the player's
// rank and best score.
std::string CScoreGame::TopList(const RequestNode& gs) const {
  std::vector<std::pair<long, std::string>> ranked;
  auto names = scores_.find(gs.attr[2]);
  if (names != scores_.end()) {
    // Negating the score lets the plain ascending sort put the highest first and order equal
    // scores by name; the sign is turned back when the list is written.
    for (const auto& [name, score] : names->second) ranked.push_back({-score, name});
  }
  std::sort(ranked.begin(), ranked.end());
  std::string list;
  for (size_t i = 0; i < kListEntries; ++i) {
    if (i < ranked.size()) {
      list += ranked[i].second + " " + std::to_string(-ranked[i].first) + ",";
    } else {
      list += "Anonymous 0,";
    }
  }
  // Submit stores names cleaned, so the lookup has to clean in the same way to find them.
  const std::string name = Clean(gs.attr[0]);
  long own = 0;
  if (names != scores_.end() && names->second.count(name)) own = names->second.at(name);
  list += std::to_string(Rank(gs.attr[2], name)) + "," + std::to_string(own);
  return "<10/>" + Node(kTagGs, list);
}

std::string CScoreGame::Placement(const RequestNode& gs) const {
  return "<10/>" + Node(kTagGs, std::to_string(Rank(gs.attr[2], Clean(gs.attr[0]))));
}

// The tournament after the one named by t_pred_id (0: the first).
std::string CScoreGame::NextTournament(const RequestNode& tid, const std::string& nick) const {
  const int after = std::atoi(tid.attr[0].c_str());
  const Tournament* next = nullptr;
  for (const Tournament& t : tournaments_) {
    // Picks the smallest id above the given one, so the file need not be sorted: with ids 5, 2 and
    // 9, asking after 2 gives 5.
    if (t.id > after && (!next || t.id < next->id)) next = &t;
  }
  std::string reply = "<10/>" + Node(101, std::to_string(tournaments_.size()));
  // None left: the empty fields still come, so the record completes.
  if (!next) return reply + Node(110, "");
  const Tournament& t = *next;
  // Stays null when this player has no record for the tournament; nodes 112 and 113 then both
  // carry "0".
  const std::string* played = nullptr;
  auto player = played_.find(nick);
  if (player != played_.end() && player->second.count(t.id)) played = &player->second.at(t.id);
  reply += Node(102, t.fields[0]) + Node(103, std::to_string(t.id)) + Node(104, t.fields[1]) +
           Node(109, t.fields[6]) + Node(106, t.fields[3]) + Node(107, t.fields[4]) + Node(108, t.fields[5]) +
           Node(105, t.fields[2]) + Node(110, t.fields[7]) + Node(112, played ? "1" : "0") +
           Node(113, played ? *played : std::string("0"));
  return reply;
}

}  // namespace scoreservice
