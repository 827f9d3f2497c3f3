// The small macro language shared by the art and sound scripts: comments
// (#), `include FILE`, `def NAME VALUE`, `for VAR FIRST LAST` and
// `foreach VAR A B ...` loops up to `endfor`, `macro NAME PARAMS` up to
// `endmacro` with `call NAME ARGS`, and ${NAME}, ${expr}, ${expr:0N}
// substitution. See assets/README.md.
#pragma once

#include <string>
#include <vector>

namespace art {

struct Line {
  std::string text;
  std::string where;  // file:line
};

// Reads a script and expands it into plain lines; false with a message that
// names the file and line of the first fault.
bool Preprocess(const std::string& path, std::vector<Line>& out, std::string& error);

}  // namespace art
