// What the score service knows and answers: accounts, best scores per
// level, tournaments and their logos, kept as plain text files in one
// folder so that a person can read and seed them.
//
//   players.txt      login TAB password            (one account a line)
//   scores.txt       level TAB name TAB score      (best score per name)
//   tournaments.txt  id TAB title TAB begin TAB end TAB scores TAB entries
//                    TAB quota TAB prize TAB advertising text
//   logos/ID.jpg     the tournaments' logos
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace scoreservice {

// One node of a request: "<id 0a 1b 2c>text/>".
struct RequestNode {
  int id = -1;
  std::string attr[3];
  std::string text;
};

// The nodes after the six-digit request number; empty when malformed.
std::vector<RequestNode> ParseRequestNodes(const std::string& inner);

struct Tournament {
  int id = 0;
  std::string fields[8];  // title, begin, end, scores, entries, quota, prize, advertising
};

class CScoreGame {
 public:
  // Reads the state folder (created when missing); empty: nothing is kept.
  explicit CScoreGame(const std::string& folder);

  // The reply package for one request's inner text.
  std::string Answer(const std::string& inner);
  std::string LogoFolder() const { return folder_.empty() ? std::string() : folder_ + "/logos"; }

 private:
  std::string Login(const RequestNode& lgn, const RequestNode& pw);
  std::string Submit(const std::vector<RequestNode>& nodes, const RequestNode& gs);
  std::string TopList(const RequestNode& gs) const;
  std::string Placement(const RequestNode& gs) const;
  std::string NextTournament(const RequestNode& tid, const std::string& nick) const;
  int Rank(const std::string& level, const std::string& name) const;
  void Save() const;

  std::string folder_;
  mutable std::mutex lock_;
  std::map<std::string, std::string> players_;                 // login -> password
  std::map<std::string, std::map<std::string, long>> scores_;  // level -> name -> best
  std::vector<Tournament> tournaments_;
  // name -> tournament -> "SCORE_YYYY-MM-DD HH:MM" (UTC), as p_score carries it
  std::map<std::string, std::map<int, std::string>> played_;
  int nextLogin_ = 1001;
};

}  // namespace scoreservice
