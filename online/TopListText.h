// The service's answer to a top-list request: ten entries "name score,"
// and then the player's club rank and club score ("rank,score").
#pragma once

#include "platform/types.h"

constexpr int TOP_LIST_ENTRIES = 10;
constexpr int TOP_LIST_NAME_CHARS = 20;

struct TopList {
  WCHAR names[TOP_LIST_ENTRIES][TOP_LIST_NAME_CHARS + 1] = {};
  int scores[TOP_LIST_ENTRIES] = {};
  int clubRank = 0;
  int clubScore = 0;
};

// Fills the entries from `text`; a null text changes nothing. The entries
// are emptied first; the club rank and score change only when all ten
// entries were read. A character that breaks the syntax ends the parse and
// keeps the entries read before it. An entry without a name, or without a
// score right after its name, is "Anonymous" with 0.
void ParseTopList(const WCHAR* text, TopList* list);

// Empties the names of the "Anonymous" entries and returns the rows to show:
// up to the last entry that is not anonymous.
int BlankAnonymousEntries(TopList* list);
