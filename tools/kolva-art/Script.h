// The item script of one skin: a line-based description of every item, its
// place on the screen, its colour key, its state variants and the drawing
// operations that make its picture. See assets/README.md for the syntax.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace art {

// One drawing operation: its name, positional arguments and key=value options.
// `onlyState` limits it to one variant ("base", "Pushed", ...); empty = all.
struct Op {
  std::string name;
  std::vector<std::string> args;
  std::map<std::string, std::string> opts;
  std::string onlyState;
  std::string where;  // file:line, for messages
};

// One variant to render: the item's base picture or one of its states.
struct Variant {
  std::string name;   // the item name it is stored under
  std::string state;  // "base", "Pushed", "Disabled", "Highlighted", "Shine", ...
};

struct Item {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;
  long key = -1;                  // COLORREF 0x00BBGGRR, -1 = none
  int store = 0;                  // storage type; 0 = let the packer decide
  std::string backdrop;           // item whose pixels lie under this one
  bool backdropRelative = false;  // x, y are relative to the backdrop
  long matte = 0xFFFFFF;          // colour under antialiased edges when there is no backdrop
  std::vector<Variant> variants;
  std::map<std::string, std::string> filters;  // state -> filter name
  std::vector<Op> ops;
  std::string where;
};

struct Script {
  int skinId = 0;
  std::string skinName;
  std::vector<Item> items;
};

// Reads a script with its includes, definitions and loops. Returns false and
// fills `error` on the first fault.
bool LoadScript(const std::string& path, Script& out, std::string& error);

// Parses "#RRGGBB" (or "none"/"-1") into a COLORREF; false when malformed.
bool ParseColour(const std::string& text, long& out);

}  // namespace art
