// The texts of node parameters: their escapes and how a parameter array is
// read. Shared with the game, which reads reply nodes in place.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "netrelay/PacketNode.h"

namespace param_text_detail {

struct Escape {
  char16_t ch;
  const char16_t* code;
};

inline constexpr Escape kEscapes[] = {
    {u'\'', u"_39;"}, {u'"', u"_34;"}, {u'/', u"_47;"}, {u'=', u"_61;"}, {u'>', u"_62;"}, {u'<', u"_60;"},
};
inline constexpr size_t kEscapeLength = 4;

}  // namespace param_text_detail

// Replaces ' " / = > < by "_39;" "_34;" "_47;" "_61;" "_62;" "_60;".
inline std::u16string EscapeParamText(std::u16string_view text) {
  using namespace param_text_detail;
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

// Turns each complete escape of those six back into its character; any
// other underscore stays.
inline std::u16string UnescapeParamText(std::u16string_view text) {
  using namespace param_text_detail;
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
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

// The stored text of a parameter; empty for null or a damaged array.
inline std::u16string NodeParamText(const NodeParam* param) {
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
