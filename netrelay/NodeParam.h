// Node parameters: the escaping of their texts and the byte arrays that
// hold them (an int32 count, then the UTF-16 units, no terminator).
#pragma once

#include <string>
#include <string_view>

#include "netrelay/PacketNode.h"
#include "netrelay/ParamText.h"

// A new array holding text as stored (already escaped); null for an empty
// text or when memory runs out.
NodeParam* NewNodeParam(std::u16string_view stored);
// GetNodeParam hands out at most this many characters of a parameter.
inline constexpr size_t kNodeParamReadMax = 499;

// Escapes text and stores it as parameter index (0 to 3) of node, freeing
// the previous array; an empty result stores nothing. 0 for a bad index.
int StoreNodeParam(PacketNode* node, int index, std::u16string_view text);
