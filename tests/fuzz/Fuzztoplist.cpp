// The top-list parser on any text: it must stay inside the text and the
// entries, and every row count must fit the list.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "online/TopListText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<WCHAR> text(size / 2 + 1, 0);
  if (size >= 2) memcpy(text.data(), data, size / 2 * 2);
  TopList list;
  ParseTopList(text.data(), &list);
  const int rows = BlankAnonymousEntries(&list);
  if (rows < 0 || rows > TOP_LIST_ENTRIES) abort();
  for (const auto& name : list.names)
    if (name[TOP_LIST_NAME_CHARS] != 0) abort();
  return 0;
}
