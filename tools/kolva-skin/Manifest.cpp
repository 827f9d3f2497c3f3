/*
 * Turns the manifest text into ManifestItem records, one line at a time. SplitWords cuts a line
 * into words; the first is the item's name and the others are key=value fields, which ApplyField
 * stores through ParseKey or a table of number ranges. Fields that a line leaves out keep the
 * defaults of ManifestItem. The first bad line ends the parse, and the items of the lines before
 * it are then already in the caller's vector.
 */
#include "Manifest.h"

#include <cerrno>
#include <cstdlib>

// Tables below are laid out by hand.
// clang-format off

namespace {

// Splits one line into words. Double quotes, anywhere in a word, keep
// spaces and '#' in it, with \" and \\ for a quote and a backslash inside
// them; '#' outside quotes starts a comment.
bool SplitWords(const std::string& line, std::vector<std::string>* words, std::string* error) {
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') {
      break;
    }
    // Quotes are dropped and only switch the mode, so file="a b.png" gives the word file=a b.png.
    // A bare "" still yields an empty word, which ParseManifest refuses as a name.
    std::string word;
    bool inQuotes = false;
    while (i < line.size()) {
      const char d = line[i];
      if (inQuotes) {
        ++i;
        // `i` is already past the backslash, so the next character is taken literally, whatever it
        // is. Outside quotes a backslash is an ordinary character.
        if (d == '\\' && i < line.size()) {
          word += line[i++];
        } else if (d == '"') {
          inQuotes = false;
        } else {
          word += d;
        }
      } else if (d == '"') {
        inQuotes = true;
        ++i;
      } else if (d == ' ' || d == '\t' || d == '\r' || d == '#') {
        break;
      } else {
        word += d;
        ++i;
      }
    }
    if (inQuotes) {
      *error = "unclosed quote";
      return false;
    }
    words->push_back(word);
  }
  return true;
}

// Base 0 accepts decimal, 0x10 (16) and 010 (octal, 8). The whole text must be a number, so "12x"
// fails, and `value` is set only on success.
bool ParseNumber(const std::string& text, int64_t low, int64_t high, int64_t* value) {
  if (text.empty()) {
    return false;
  }
  // strtoll sets errno on overflow but does not clear it, so an old error would otherwise reject a
  // good number.
  errno = 0;
  char* end = nullptr;
  long long v = strtoll(text.c_str(), &end, 0);
  if (errno || *end || v < low || v > high) {
    return false;
  }
  *value = v;
  return true;
}

// none, -1, R,G,B (0 to 255 each) or a number stored as it is.
bool ParseKey(const std::string& text, ManifestItem* item) {
  if (text == "none" || text == "-1") {
    item->key = skin::kNoColourKey;
    item->keyIsRgb = false;
    return true;
  }
  size_t c1 = text.find(',');
  if (c1 != std::string::npos) {
    size_t c2 = text.find(',', c1 + 1);
    if (c2 == std::string::npos) {
      return false;
    }
    int64_t r, g, b;
    if (!ParseNumber(text.substr(0, c1), 0, 255, &r) || !ParseNumber(text.substr(c1 + 1, c2 - c1 - 1), 0, 255, &g) ||
        !ParseNumber(text.substr(c2 + 1), 0, 255, &b)) {
      return false;
    }
    // Red goes in the lowest byte: 255,128,0 becomes 0x0080FF. keyIsRgb tells MakeItem that it may
    // convert this value for the RGB565 types; a key given as one number is stored unchanged.
    item->key = static_cast<DWORD>(r | (g << 8) | (b << 16));
    item->keyIsRgb = true;
    return true;
  }
  int64_t v;
  if (!ParseNumber(text, 0, 0xFFFFFFFFll, &v)) {
    return false;
  }
  item->key = static_cast<DWORD>(v);
  item->keyIsRgb = false;
  return true;
}

bool ApplyField(const std::string& key, const std::string& value, ManifestItem* item) {
  int64_t v = 0;
  if (key == "file") {
    item->file = value;
    return !value.empty();
  }
  if (key == "key") {
    return ParseKey(value, item);
  }
  struct NumberField {
    const char* name;
    int64_t low;
    int64_t high;
  };
  // The ranges make the casts below lossless. The limit on type also keeps it a valid index into
  // kFileFormat in the skin builder.
  static const NumberField kFields[] = {
      {"type", 0, skin::STORE_TYPE_COUNT - 1}, {"x", INT32_MIN, INT32_MAX}, {"y", INT32_MIN, INT32_MAX},
      {"flag", 0, 255}, {"read", 0, 255}, {"decode", 0, 255}, {"percent", 0, 0xFFFFFFFFll},
      {"extra", 0, 0xFFFFFFFFll}, {"spare", 0, 0xFFFFFFFFll}, {"verbatim", 0, 1},
  };
  for (const NumberField& f : kFields) {
    if (key != f.name) {
      continue;
    }
    if (!ParseNumber(value, f.low, f.high, &v)) {
      return false;
    }
    // The last branch takes whatever is left, which is now just verbatim. A new row in kFields
    // needs its own branch before it, or its value would land in verbatim.
    if (key == "type") item->type = static_cast<DWORD>(v);
    else if (key == "x") item->x = static_cast<LONG>(v);
    else if (key == "y") item->y = static_cast<LONG>(v);
    else if (key == "flag") item->flag = static_cast<BYTE>(v);
    else if (key == "read") item->read = static_cast<BYTE>(v);
    else if (key == "decode") item->decode = static_cast<BYTE>(v);
    else if (key == "percent") item->percent = static_cast<DWORD>(v);
    else if (key == "extra") item->extra = static_cast<DWORD>(v);
    else if (key == "spare") item->spare = static_cast<DWORD>(v);
    else item->verbatim = v != 0;
    return true;
  }
  return false;
}

}  // namespace

bool ParseManifest(const std::string& text, std::vector<ManifestItem>* items, std::string* error) {
  size_t start = 0;
  int lineNumber = 0;
  // With <= an empty text, or one that ends in a newline, gives one last empty line, which is
  // skipped. After the last line `start` is size + 1, which ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      end = text.size();
    }
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    std::vector<std::string> words;
    std::string why;
    if (!SplitWords(line, &words, &why)) {
      *error = "line " + std::to_string(lineNumber) + ": " + why;
      return false;
    }
    if (words.empty()) {
      continue;
    }
    ManifestItem item;
    item.line = lineNumber;
    item.name = words[0];
    // A name shorter than kNameSize leaves room for a closing zero byte.
    if (item.name.empty() || item.name.size() >= skin::kNameSize) {
      *error = "line " + std::to_string(lineNumber) + ": item name must be 1 to 63 bytes";
      return false;
    }
    for (size_t w = 1; w < words.size(); ++w) {
      // The split is at the first '=', so file=a=b.png names the file "a=b.png".
      const size_t eq = words[w].find('=');
      if (eq == std::string::npos ||
          !ApplyField(words[w].substr(0, eq), words[w].substr(eq + 1), &item)) {
        *error = "line " + std::to_string(lineNumber) + ": bad field '" + words[w] + "'";
        return false;
      }
    }
    if (item.file.empty()) {
      *error = "line " + std::to_string(lineNumber) + ": item '" + item.name + "' has no file=";
      return false;
    }
    items->push_back(item);
  }
  return true;
}
// clang-format on
