#include "online/TopListText.h"

#include <string>

#include "platform/strings.h"

namespace {

constexpr WCHAR kAnonymous[] = u"Anonymous";

void StoreName(TopList* list, int slot, const std::u16string& name) {
  const std::u16string& shown = name.empty() ? std::u16string(kAnonymous) : name;
  const size_t length = shown.size() < TOP_LIST_NAME_CHARS ? shown.size() : TOP_LIST_NAME_CHARS;
  shown.copy(list->names[slot], length);
  list->names[slot][length] = 0;
}

// The characters from `at` up to the next comma or the end, as a number.
int ReadNumber(const WCHAR*& at) {
  std::u16string digits;
  while (*at && *at != u',') digits += *at++;
  return static_cast<int>(_wtol(digits.c_str()));
}

}  // namespace

void ParseTopList(const WCHAR* text, TopList* list) {
  if (!text || !list) return;
  for (int i = 0; i < TOP_LIST_ENTRIES; ++i) {
    list->names[i][0] = 0;
    list->scores[i] = 0;
  }
  const WCHAR* at = text;
  int stored = 0;
  while (stored < TOP_LIST_ENTRIES && *at) {
    std::u16string name;
    while (*at && *at != u' ' && *at != u',') name += *at++;
    if (*at == u',') {
      // No score after the name.
      StoreName(list, stored++, std::u16string());
      ++at;
      continue;
    }
    std::u16string digits;
    for (;;) {
      if (!*at) return;  // the entry never closed
      if (*at == u' ') {
        ++at;
      } else if (iswdigit(*at)) {
        digits += *at++;
      } else if (*at == u',') {
        break;
      } else {
        return;  // a letter in the score, a point, a sign, a line break
      }
    }
    ++at;
    StoreName(list, stored, name);
    list->scores[stored++] = static_cast<int>(_wtol(digits.c_str()));
  }
  if (stored < TOP_LIST_ENTRIES) return;
  list->clubRank = ReadNumber(at);
  if (*at) ++at;  // the separator, when the text goes on
  list->clubScore = ReadNumber(at);
}

int BlankAnonymousEntries(TopList* list) {
  int rows = 0;
  for (int i = 0; i < TOP_LIST_ENTRIES; ++i) {
    if (std::char_traits<WCHAR>::compare(list->names[i], kAnonymous, sizeof kAnonymous / sizeof(WCHAR)) == 0) {
      list->names[i][0] = 0;
    } else {
      rows = i + 1;
    }
  }
  return rows;
}
