// The resource manifest: one resource a line,
//   <name-or-id> <type-or-typename> <file>
//   STRING <id> "text"
// with '#' starting a comment line. Tokens are separated by white space;
// a token in double quotes may hold spaces and the escapes \" \\ \n \t.
// Integer names and types are ids; the type names RCDATA and BITMAP stand
// for their ids 10 and 2; any other name is kept as written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RcKey {
  bool isId = false;
  unsigned id = 0;
  std::string name;
};

struct RcResource {
  RcKey name;
  RcKey type;
  std::string file;  // as written in the manifest
  int line = 0;
};

struct RcString {
  unsigned id = 0;
  std::string utf8;
  int line = 0;
};

struct RcManifest {
  std::vector<RcResource> resources;
  std::vector<RcString> strings;
};

// Parses the manifest text; on failure returns false with a message naming
// the line.
bool ParseManifest(const std::string& text, RcManifest* out, std::string* error);
