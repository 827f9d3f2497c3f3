/*
 * Builds the item list from the preprocessed lines. Each line is cut into tokens and is either the
 * skin header, the start of an item or a drawing operation, which is added to the item started
 * last. Options are separated from positional words by their key=value form. Operation names and
 * arguments are passed on unchecked, as is the existence of a backdrop; those are tested during
 * rendering.
 */
#include "Script.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Preprocess.h"

// Tables below are laid out by hand.
// clang-format off

namespace art {
namespace {

// Splits a line into tokens; quoted parts may hold spaces and \n, \", \\.
std::vector<std::string> Tokens(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i >= s.size()) break;
    std::string tok;
    bool quoted = false;
    while (i < s.size() && (quoted || (s[i] != ' ' && s[i] != '\t'))) {
      char c = s[i++];
      // Quotes may open in the middle of a token, so text="a b" is the single token text=a b. A
      // bare "" yields an empty token.
      if (c == '"') { quoted = !quoted; continue; }
      if (quoted && c == '\\' && i < s.size()) {
        // Backslashes are special only inside quotes; \n becomes a line break and other characters
        // stand for themselves.
        char e = s[i++];
        tok += e == 'n' ? '\n' : e;
        continue;
      }
      tok += c;
    }
    out.push_back(tok);
  }
  return out;
}

void SplitOpts(const std::vector<std::string>& toks, size_t from, std::vector<std::string>& args,
               std::multimap<std::string, std::string>& opts) {
  for (size_t i = from; i < toks.size(); ++i) {
    size_t eq = toks[i].find('=');
    // The key has to start with a letter, so "=x" and "1=2" remain positional.
    if (eq != std::string::npos && eq > 0 && std::isalpha((unsigned char)toks[i][0]))
      opts.insert({toks[i].substr(0, eq), toks[i].substr(eq + 1)});
    else
      args.push_back(toks[i]);
  }
}

}  // namespace

bool ParseColour(const std::string& text, long& out) {
  if (text == "none" || text == "-1") { out = -1; return true; }
  if (text.size() != 7 || text[0] != '#') return false;
  char* end = nullptr;
  long rgb = std::strtol(text.c_str() + 1, &end, 16);
  if (*end) return false;
  // Swaps red and blue and leaves green where it is: #FF8000 becomes 0x0080FF.
  out = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
  return true;
}

bool LoadScript(const std::string& path, Script& out, std::string& error) {
  std::vector<Line> lines;
  if (!Preprocess(path, lines, error)) return false;
  Item* cur = nullptr;
  for (const Line& l : lines) {
    std::vector<std::string> t = Tokens(l.text);
    if (t.empty()) continue;
    if (t[0] == "skin") {
      if (t.size() < 3) { error = l.where + ": skin ID NAME"; return false; }
      out.skinId = std::atoi(t[1].c_str());
      out.skinName = t[2];
      continue;
    }
    if (t[0] == "item") {
      if (t.size() < 6) { error = l.where + ": item NAME X Y W H [options]"; return false; }
      Item it;
      it.where = l.where;
      it.name = t[1];
      it.x = std::atoi(t[2].c_str());
      it.y = std::atoi(t[3].c_str());
      it.w = std::atoi(t[4].c_str());
      it.h = std::atoi(t[5].c_str());
      // Since atoi gives 0 for text that is not a number, such a width or height is rejected here,
      // whereas a bad x or y becomes 0.
      if (it.name.empty() || it.name.size() > 63 || it.w <= 0 || it.h <= 0 || it.w > 4096 || it.h > 4096) {
        error = l.where + ": bad item name or size";
        return false;
      }
      std::vector<std::string> args;
      std::multimap<std::string, std::string> opts;
      SplitOpts(t, 6, args, opts);
      if (!args.empty()) { error = l.where + ": unexpected '" + args[0] + "'"; return false; }
      // Added before the options are read, so the base picture is the first variant rendered.
      it.variants.push_back({it.name, "base"});
      // The multimap goes through the keys in sorted order, not as written, but keeps repeated
      // ones such as several var= in their written order.
      for (auto& [k, v] : opts) {
        if (k == "key") {
          if (!ParseColour(v, it.key)) { error = l.where + ": bad key"; return false; }
        } else if (k == "matte") {
          if (!ParseColour(v, it.matte) || it.matte < 0) { error = l.where + ": bad matte"; return false; }
        } else if (k == "store") {
          it.store = std::atoi(v.c_str());
        } else if (k == "backdrop") {
          it.backdrop = v;
        } else if (k == "rel") {
          it.backdropRelative = v == "1";
        } else if (k == "states") {
          // States append to the item name: "Ok" with states=Pushed,Disabled adds "OkPushed" and
          // "OkDisabled".
          std::stringstream ss(v);
          std::string s;
          while (std::getline(ss, s, ',')) if (!s.empty()) it.variants.push_back({it.name + s, s});
        } else if (k == "var") {
          // Splitting at the last colon lets the name contain colons: a:b:Pushed gives "a:b" and
          // "Pushed".
          size_t c = v.rfind(':');
          if (c == std::string::npos || c == 0) { error = l.where + ": var=NAME:STATE"; return false; }
          it.variants.push_back({v.substr(0, c), v.substr(c + 1)});
        } else if (k.rfind("fx.", 0) == 0) {
          it.filters[k.substr(3)] = v;
        } else {
          error = l.where + ": unknown option " + k;
          return false;
        }
      }
      out.items.push_back(it);
      // Taken anew after each push_back, which may move the vector's elements.
      cur = &out.items.back();
      continue;
    }
    if (!cur) { error = l.where + ": drawing before the first item"; return false; }
    Op op;
    op.where = l.where;
    size_t first = 0;
    // The prefix ties the operation to one variant, as in "@Pushed NAME ...", and moves the
    // operation name to the second token.
    if (t[0][0] == '@') { op.onlyState = t[0].substr(1); first = 1; }
    if (first >= t.size()) { error = l.where + ": missing operation"; return false; }
    op.name = t[first];
    std::multimap<std::string, std::string> opts;
    SplitOpts(t, first + 1, op.args, opts);
    // When an option is repeated the last one wins, as equal keys come in the order written.
    for (auto& [k, v] : opts) op.opts[k] = v;
    cur->ops.push_back(op);
  }
  return true;
}

}  // namespace art
// clang-format on
