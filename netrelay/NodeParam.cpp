/*
 * Packs a parameter's text into a byte array and puts it in a packet node's slot. StoreNodeParam
 * escapes first, then swaps arrays.
 */
#include "netrelay/NodeParam.h"

#include <cstring>

NodeParam* NewNodeParam(std::u16string_view stored) {
  if (stored.empty() || stored.size() > 0x3fffffff) return nullptr;
  const int32_t count = static_cast<int32_t>(stored.size());
  // Four bytes of count plus two per unit: "abc" takes (3 + 2) * 2 = 10. The size limit above
  // keeps this within a ULONG.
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

int StoreNodeParam(PacketNode* node, int index, std::u16string_view text) {
  if (node == nullptr) return 0;
  NodeParam** slot = PacketNodeParam(node, index);
  if (slot == nullptr) return 0;
  NodeParam* array = NewNodeParam(EscapeParamText(text));
  // The old array is freed only once a new one exists, so here the slot keeps its former value.
  if (array == nullptr) return 1;
  SafeArrayDestroy(*slot);
  *slot = array;
  return 1;
}
