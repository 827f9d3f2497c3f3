/*
 * Converts parameter texts between plain and escaped form and packs the escaped form into the byte
 * arrays that nodes own. Storing escapes the text, builds a new array and only then replaces the
 * one in the node's slot. Reading checks the array against its own size and returns the text still
 * escaped, so the caller decides whether to unescape it. Both escaping directions share one table,
 * whose codes must all have the same length.
 */
#include "netrelay/NodeParam.h"

#include <cstring>

namespace {

struct Escape {
  char16_t ch;
  const char16_t* code;
};

constexpr Escape kEscapes[] = {
    {u'\'', u"_39;"}, {u'"', u"_34;"}, {u'/', u"_47;"}, {u'=', u"_61;"}, {u'>', u"_62;"}, {u'<', u"_60;"},
};
constexpr size_t kEscapeLength = 4;

}  // namespace

std::u16string EscapeParamText(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    const char16_t* code = nullptr;
    for (const Escape& e : kEscapes) {
      if (e.ch == c) code = e.code;
    }
    if (code != nullptr) {
      out.append(code, kEscapeLength);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::u16string UnescapeParamText(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  // One pass from left to right, and output is not scanned again: "_39;" becomes an apostrophe,
  // while "_39" or "_99;" passes through unit by unit.
  while (i < text.size()) {
    bool replaced = false;
    if (text[i] == u'_' && text.size() - i >= kEscapeLength) {
      for (const Escape& e : kEscapes) {
        if (text.compare(i, kEscapeLength, e.code) == 0) {
          out.push_back(e.ch);
          i += kEscapeLength;
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out.push_back(text[i++]);
  }
  return out;
}

NodeParam* NewNodeParam(std::u16string_view stored) {
  if (stored.empty() || stored.size() > 0x3fffffff) return nullptr;
  const int32_t count = static_cast<int32_t>(stored.size());
  // The count takes the first four bytes, so "abc" needs (3 + 2) * 2 = 10. The length limit above
  // keeps this product within 32 bits.
  NodeParam* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>((stored.size() + 2) * 2));
  if (array == nullptr) return nullptr;
  void* data = nullptr;
  if (FAILED(SafeArrayAccessData(array, &data))) {
    SafeArrayDestroy(array);
    return nullptr;
  }
  std::memcpy(data, &count, sizeof count);
  std::memcpy(static_cast<char*>(data) + 4, stored.data(), stored.size() * 2);
  SafeArrayUnaccessData(array);
  return array;
}

std::u16string NodeParamText(const NodeParam* param) {
  if (param == nullptr || param->cDims != 1 || param->cbElements != 1 || param->pvData == nullptr) return {};
  const ULONG bytes = param->rgsabound[0].cElements;
  if (bytes < 4) return {};
  int32_t count = 0;
  std::memcpy(&count, param->pvData, sizeof count);
  // The count must fit the array: a damaged one reads as empty.
  if (count <= 0 || static_cast<uint64_t>(count) * 2 + 4 > bytes) return {};
  std::u16string text(static_cast<size_t>(count), u'\0');
  std::memcpy(text.data(), static_cast<const char*>(param->pvData) + 4, text.size() * 2);
  return text;
}

int StoreNodeParam(PacketNode* node, int index, std::u16string_view text) {
  if (node == nullptr) return 0;
  NodeParam** slot = PacketNodeParam(node, index);
  if (slot == nullptr) return 0;
  NodeParam* array = NewNodeParam(EscapeParamText(text));
  // The slot is untouched here, so the node keeps its previous parameter.
  if (array == nullptr) return 1;
  SafeArrayDestroy(*slot);
  *slot = array;
  return 1;
}
