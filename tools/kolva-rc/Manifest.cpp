/*
 * Turns manifest text into a list of resources and a list of strings. ParseManifest goes through
 * the lines, has Tokenise split those that are neither blank nor comments, and takes a line as a
 * string when its first token is STRING and as a resource otherwise. MakeKey settles whether a
 * name or type is a number or text, and KeyText gives the form in which duplicates are compared.
 * Parsing stops at the first error, and entries added before it stay in the output.
 */
#include "Manifest.h"

#include <cctype>
#include <climits>
#include <set>
#include <sstream>

namespace {

// A closing quote ends its token even with no white space after it, so "a"b gives two tokens. An
// empty pair of quotes still gives a token, an empty one.
bool Tokenise(const std::string& line, std::vector<std::string>* tokens, std::string* error) {
  size_t i = 0;
  while (i < line.size()) {
    if (isspace((unsigned char)line[i])) {
      ++i;
      continue;
    }
    std::string tok;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size()) {
          char e = line[i++];
          c = e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
        }
        tok += c;
      }
      if (!closed) {
        *error = "unterminated quoted text";
        return false;
      }
    } else {
      while (i < line.size() && !isspace((unsigned char)line[i])) tok += line[i++];
    }
    tokens->push_back(tok);
  }
  return true;
}

// The limit of five characters keeps the sum far from overflow. 65535 is an id; 65536 and 123456
// are not, and *id is then left unchanged.
bool ParseId(const std::string& s, unsigned* id) {
  if (s.empty() || s.size() > 5) return false;
  unsigned v = 0;
  for (char c : s) {
    if (!isdigit((unsigned char)c)) return false;
    v = v * 10 + (unsigned)(c - '0');
  }
  if (v > 0xFFFF) return false;
  *id = v;
  return true;
}

RcKey MakeKey(const std::string& s, bool isType) {
  RcKey k;
  // A number that ParseId refuses, such as 70000, ends up as a name, with id still 0.
  if (ParseId(s, &k.id)) {
    k.isId = true;
  } else if (isType && (s == "RCDATA" || s == "rcdata")) {
    k.isId = true;
    k.id = 10;
  } else if (isType && (s == "BITMAP" || s == "bitmap")) {
    k.isId = true;
    k.id = 2;
  } else {
    k.name = s;
  }
  return k;
}

std::string Upper(const std::string& s) {
  std::string u = s;
  for (char& c : u) c = (char)toupper((unsigned char)c);
  return u;
}

std::string KeyText(const RcKey& k) { return k.isId ? std::to_string(k.id) : Upper(k.name); }

}  // namespace

bool ParseManifest(const std::string& text, RcManifest* out, std::string* error) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  std::set<std::string> seen;
  std::set<unsigned> seenStrings;
  while (std::getline(in, line)) {
    ++lineNo;
    // getline leaves the \r of a CRLF ending in place, and an empty line would then not count as
    // blank below.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::vector<std::string> tok;
    std::string why;
    if (!Tokenise(line, &tok, &why)) {
      *error = "line " + std::to_string(lineNo) + ": " + why;
      return false;
    }
    if (tok[0] == "STRING") {
      RcString s;
      if (tok.size() != 3 || !ParseId(tok[1], &s.id)) {
        *error = "line " + std::to_string(lineNo) + ": expected STRING <id> \"text\"";
        return false;
      }
      if (!seenStrings.insert(s.id).second) {
        *error = "line " + std::to_string(lineNo) + ": string " + tok[1] + " given twice";
        return false;
      }
      s.utf8 = tok[2];
      s.line = lineNo;
      out->strings.push_back(s);
      continue;
    }
    if (tok.size() != 3) {
      *error = "line " + std::to_string(lineNo) + ": expected <name-or-id> <type> <file>";
      return false;
    }
    RcResource r;
    r.name = MakeKey(tok[0], false);
    r.type = MakeKey(tok[1], true);
    r.file = tok[2];
    r.line = lineNo;
    // Names are compared in upper case and ids as plain decimals, so logo clashes with LOGO, 007
    // with 7, and type RCDATA with type 10.
    if (!seen.insert(KeyText(r.type) + "/" + KeyText(r.name)).second) {
      *error = "line " + std::to_string(lineNo) + ": resource " + tok[1] + " " + tok[0] + " given twice";
      return false;
    }
    out->resources.push_back(r);
  }
  return true;
}
