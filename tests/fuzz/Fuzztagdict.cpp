// A tag dictionary from any text, over an empty table and over one of the
// minimum size, and every id looked up in what it gives.
#include <cstdlib>
#include <string_view>

#include "netrelay/TagDictionary.h"
#include "platform/strings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text = NarrowToWide(std::string_view(reinterpret_cast<const char*>(data), size));
  BSTR bstr = SysAllocStringLen(text.data(), UINT(text.size()));
  for (uint8_t start : {uint8_t(0), uint8_t(kMinTagCount)}) {
    SAFEARRAY* table = nullptr;
    uint8_t count = start;
    LONG queued = 0;
    CTagDictionary::LoadText(bstr, &table, &count, &queued);
    if (count < start) abort();
    TagEntry entry;
    for (int id = 0; id < 256; ++id) CTagDictionary::Find(table, count, uint8_t(id), &entry);
    SafeArrayDestroy(table);
  }
  SysFreeString(bstr);
  return 0;
}
