/*
 * Turns a script file into a flat list of plain lines in two passes. The first reads the file and
 * its includes into trimmed lines tagged with their origin; the second walks those lines in order,
 * runs the directives and appends the rest, substituted, to the output. Loops and macro calls
 * recurse into the second pass with their body, sharing one context of definitions, macros and the
 * error text. Since it runs in line order, a definition or macro has to appear before the line
 * that uses it.
 */
#include "Preprocess.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

// Tables below are laid out by hand.
// clang-format off

namespace art {
namespace {

// Also strips the carriage return that getline leaves on lines with CRLF endings. Blank input
// gives an empty string, which ReadFile uses to drop the line.
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Splits at whitespace and knows nothing of quotes, which is why `call` scans its arguments
// separately.
std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// The body is kept unsubstituted, so its ${...} are worked out at each call with the parameters
// bound.
struct Macro {
  std::vector<std::string> params;
  std::vector<Line> body;
};

// One instance is passed down through the recursion of Expand. Changes to `defs` are undone for
// loop variables and after calls, while a macro stays known once its definition has been passed,
// even inside a loop or call.
struct Context {
  std::map<std::string, std::string> defs;
  std::map<std::string, Macro> macros;
  std::string error;
};



// Integer expressions inside ${...}: names, numbers, + - * / % and brackets.
struct Expr {
  const std::string& s;
  const std::map<std::string, std::string>& defs;
  size_t i = 0;
  // Once cleared it stays cleared. Parsing goes on with dummy numbers after a fault, so the result
  // counts only if this still holds at the end.
  bool ok = true;
  void Skip() { while (i < s.size() && s[i] == ' ') ++i; }
  long Atom() {
    Skip();
    if (i < s.size() && s[i] == '(') {
      ++i;
      long v = Sum();
      Skip();
      if (i < s.size() && s[i] == ')') ++i; else ok = false;
      return v;
    }
    // The minus binds to the next atom alone, so -2*3 is read as (-2)*3.
    if (i < s.size() && s[i] == '-') { ++i; return -Atom(); }
    size_t st = i;
    if (i < s.size() && std::isdigit((unsigned char)s[i])) {
      while (i < s.size() && std::isdigit((unsigned char)s[i])) ++i;
      return std::atol(s.substr(st, i - st).c_str());
    }
    while (i < s.size() && (std::isalnum((unsigned char)s[i]) || s[i] == '_')) ++i;
    auto it = defs.find(s.substr(st, i - st));
    // Nothing consumed means an operator, a stray character or the end of the text stood where a
    // value was due.
    if (st == i || it == defs.end()) { ok = false; return 0; }
    char* end = nullptr;
    long v = std::strtol(it->second.c_str(), &end, 10);
    // A name used in arithmetic must hold one whole decimal number: "12" works, but "1+2" stops at
    // the plus sign and fails.
    if (!end || *end) ok = false;
    return v;
  }
  // Works from left to right in integers: 7/2*2 is 3*2 = 6.
  long Product() {
    long v = Atom();
    for (;;) {
      Skip();
      if (i >= s.size()) return v;
      char c = s[i];
      if (c != '*' && c != '/' && c != '%') return v;
      ++i;
      long r = Atom();
      // Has to come before the division, since dividing an integer by zero is undefined behaviour.
      if ((c == '/' || c == '%') && r == 0) { ok = false; return 0; }
      v = c == '*' ? v * r : c == '/' ? v / r : v % r;
    }
  }
  // Lowest precedence, grouped from the left: 10-3-2 gives 5. Atom comes back here for bracketed
  // parts.
  long Sum() {
    long v = Product();
    for (;;) {
      Skip();
      if (i >= s.size() || (s[i] != '+' && s[i] != '-')) return v;
      char c = s[i++];
      long r = Product();
      v = c == '+' ? v + r : v - r;
    }
  }
};

// Replaces ${name}, ${expr} and ${expr:0N} (zero-padded to N digits).
bool Substitute(const std::string& in, const std::map<std::string, std::string>& defs,
                std::string& out, std::string& error) {
  out.clear();
  size_t i = 0;
  while (i < in.size()) {
    if (in[i] == '$' && i + 1 < in.size() && in[i + 1] == '{') {
      // The first closing brace ends the expression, so one ${...} cannot hold another. Inserted
      // values are not scanned again.
      size_t end = in.find('}', i + 2);
      if (end == std::string::npos) { error = "unclosed ${"; return false; }
      std::string body = in.substr(i + 2, end - i - 2);
      int width = 0;
      size_t colon = body.find(':');
      if (colon != std::string::npos) {
        width = std::atoi(body.substr(colon + 1).c_str());
        body = body.substr(0, colon);
      }
      auto it = defs.find(body);
      std::string value;
      // Without a width the definition goes in as text, so colours and words work too. With a
      // width it has to evaluate as a number.
      if (it != defs.end() && width == 0) {
        value = it->second;
      } else {
        Expr e{body, defs};
        long v = e.Sum();
        e.Skip();
        // Leftover text is a fault as well: "2 3" parses as 2 and stops before the 3.
        if (!e.ok || e.i != body.size()) { error = "cannot evaluate ${" + body + "}"; return false; }
        // Padding is applied to the digits alone and the sign added afterwards: 7 with :03 gives
        // 007, and -7 gives -007.
        value = std::to_string(v < 0 ? -v : v);
        while ((int)value.size() < width) value = "0" + value;
        if (v < 0) value = "-" + value;
      }
      out += value;
      i = end + 1;
    } else {
      out += in[i++];
    }
  }
  return true;
}

bool ReadFile(const std::string& path, std::vector<Line>& lines, std::string& error, int depth) {
  // Also ends a file that includes itself, with an error instead of endless recursion.
  if (depth > 8) { error = path + ": includes nest too deep"; return false; }
  std::ifstream f(path);
  if (!f) { error = "cannot open " + path; return false; }
  std::string dir;
  size_t slash = path.rfind('/');
  // Includes are looked up relative to the file that names them. The slash is kept so that the
  // name can simply be appended.
  if (slash != std::string::npos) dir = path.substr(0, slash + 1);
  std::string text;
  int n = 0;
  while (std::getline(f, text)) {
    ++n;
    std::string t = Trim(text);
    // A # starts a comment only at the beginning of a line; further on it may belong to a colour
    // such as #FF0000.
    if (t.empty() || t[0] == '#') continue;
    // Includes are spliced in before expansion, so the file name is taken literally, without
    // ${...}, and an include inside a loop is read once.
    if (t.rfind("include ", 0) == 0) {
      if (!ReadFile(dir + Trim(t.substr(8)), lines, error, depth + 1)) return false;
      continue;
    }
    lines.push_back({t, path + ":" + std::to_string(n)});
  }
  return true;
}

// Finds the line that closes the block opened at `start` (for/macro).
size_t BlockEnd(const std::vector<Line>& lines, size_t start, const std::string& open,
                const std::string& close) {
  // Nested blocks of the same kind raise the depth: for, for, endfor, endfor counts 1, 2, 1, 0 and
  // returns the last line. `foreach` shares `endfor` with `for`.
  int depth = 0;
  for (size_t i = start; i < lines.size(); ++i) {
    std::string first = Words(lines[i].text).front();
    if (first == open || (open == "for" && first == "foreach")) ++depth;
    if (first == close && --depth == 0) return i;
  }
  return std::string::npos;
}

bool Expand(const std::vector<Line>& lines, Context& ctx, std::vector<Line>& out) {
  for (size_t i = 0; i < lines.size(); ++i) {
    // Loops and macro definitions are recognised before substitution, because their bodies may use
    // names that are not bound yet.
    std::vector<std::string> w = Words(lines[i].text);
    const std::string& where = lines[i].where;
    if (w[0] == "macro") {
      size_t end = BlockEnd(lines, i, "macro", "endmacro");
      if (w.size() < 2 || end == std::string::npos) { ctx.error = where + ": bad macro"; return false; }
      Macro m;
      m.params.assign(w.begin() + 2, w.end());
      m.body.assign(lines.begin() + i + 1, lines.begin() + end);
      ctx.macros[w[1]] = m;
      // Lands on the closing line, which the loop's increment then steps over.
      i = end;
      continue;
    }
    if (w[0] == "for" || w[0] == "foreach") {
      size_t end = BlockEnd(lines, i, "for", "endfor");
      if (w.size() < 3 || end == std::string::npos) { ctx.error = where + ": bad loop"; return false; }
      std::vector<std::string> values;
      if (w[0] == "for") {
        std::string a, b, err;
        if (w.size() != 4 || !Substitute(w[2], ctx.defs, a, err) || !Substitute(w[3], ctx.defs, b, err)) {
          ctx.error = where + ": for VAR FIRST LAST";
          return false;
        }
        // Both ends are included: 0 to 3 makes four passes, and a first value above the last makes
        // none. The list is fixed before the body runs.
        for (long v = std::atol(a.c_str()); v <= std::atol(b.c_str()); ++v) values.push_back(std::to_string(v));
      } else {
        values.assign(w.begin() + 2, w.end());
      }
      std::vector<Line> body(lines.begin() + i + 1, lines.begin() + end);
      std::string saved = ctx.defs.count(w[1]) ? ctx.defs[w[1]] : std::string();
      bool had = ctx.defs.count(w[1]) != 0;
      for (const std::string& v : values) {
        ctx.defs[w[1]] = v;
        if (!Expand(body, ctx, out)) return false;
      }
      // Only the loop variable is put back. Other definitions made in the body outlive the loop,
      // so a counter can be carried from pass to pass.
      if (had) ctx.defs[w[1]] = saved; else ctx.defs.erase(w[1]);
      i = end;
      continue;
    }
    std::string text;
    if (!Substitute(lines[i].text, ctx.defs, text, ctx.error)) { ctx.error = where + ": " + ctx.error; return false; }
    w = Words(text);
    if (w[0] == "def") {
      if (w.size() < 2) { ctx.error = where + ": def NAME VALUE"; return false; }
      // The search starts behind the keyword so that a name like "e" is not found inside "def".
      // The value is the rest of the line, already substituted, with inner spaces kept.
      size_t at = text.find(w[1], 3) + w[1].size();
      ctx.defs[w[1]] = Trim(text.substr(at));
      continue;
    }
    if (w[0] == "call") {
      auto it = w.size() > 1 ? ctx.macros.find(w[1]) : ctx.macros.end();
      if (it == ctx.macros.end()) { ctx.error = where + ": unknown macro"; return false; }
      // Arguments are words, or quoted texts that keep their quotes.
      std::vector<std::string> args;
      size_t p = text.find(w[1], 4) + w[1].size();
      while (p < text.size()) {
        while (p < text.size() && text[p] == ' ') ++p;
        if (p >= text.size()) break;
        size_t q = p;
        // A backslash skips the character after it, so \" does not end the text. With no closing
        // quote q runs past the end, where substr cuts off and the outer loop stops.
        if (text[p] == '"') {
          q = p + 1;
          while (q < text.size() && text[q] != '"') q += text[q] == '\\' ? 2 : 1;
          ++q;
        } else {
          while (q < text.size() && text[q] != ' ') ++q;
        }
        args.push_back(text.substr(p, q - p));
        p = q;
      }
      if (args.size() != it->second.params.size()) {
        ctx.error = where + ": macro " + w[1] + " takes " + std::to_string(it->second.params.size()) + " arguments";
        return false;
      }
      // The full set is saved, so parameters and definitions made inside the macro vanish after
      // the call, while the body can still read the caller's names.
      std::map<std::string, std::string> saved = ctx.defs;
      for (size_t k = 0; k < args.size(); ++k) ctx.defs[it->second.params[k]] = args[k];
      // A copy, because the body may define a macro of the same name and replace the entry while
      // it is being expanded.
      Macro m = it->second;
      bool ok = Expand(m.body, ctx, out);
      ctx.defs = saved;
      if (!ok) return false;
      continue;
    }
    // Lines from a macro body keep the position of the body line, not that of the call.
    out.push_back({text, where});
  }
  return true;
}

}  // namespace

// On failure `out` may already hold the lines expanded before the fault.
bool Preprocess(const std::string& path, std::vector<Line>& out, std::string& error) {
  std::vector<Line> raw;
  if (!ReadFile(path, raw, error, 0)) return false;
  Context ctx;
  if (!Expand(raw, ctx, out)) {
    error = ctx.error;
    return false;
  }
  return true;
}

}  // namespace art
// clang-format on
