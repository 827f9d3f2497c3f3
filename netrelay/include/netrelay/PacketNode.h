// One request or reply node, and the payload of every queued event. The
// library allocates it; the game reads it in place through the cell that a
// posted message carries.
#pragma once

#include "platform/com.h"

// Tables below are laid out by hand.
// clang-format off

// One parameter: a byte array of (n + 2) * 2 bytes, an int32 count n at
// byte 0 and n UTF-16 units of the escaped text from byte 4, no terminator.
// An empty text is no array.
typedef SAFEARRAY NodeParam;

struct PacketNode {
  uint8_t id;               // tag id; 255 for word and text events
  NodeParam* text;          // parameter 0
  NodeParam* attr1;         // parameters 1 to 3
  NodeParam* attr2;
  NodeParam* attr3;
  PacketNode* next;         // next node of the request or reply list
  PacketNode* self;         // own address, set when posted
  PacketNode** cell;        // address of self, set when posted
  int32_t wParam;           // word events
  int32_t lParam;
  char* narrowText;         // text events: owned, zero-terminated
};

// A fresh node with every field zero.
inline PacketNode* NewPacketNode(uint8_t id) {
  PacketNode* node = new PacketNode{};
  node->id = id;
  return node;
}

// The field of parameter index 0 (text) to 3 (attr3), or null for any
// other index.
inline NodeParam** PacketNodeParam(PacketNode* node, int index) {
  switch (index) {
    case 0: return &node->text;
    case 1: return &node->attr1;
    case 2: return &node->attr2;
    case 3: return &node->attr3;
    default: return nullptr;
  }
}

// Frees a node with its four parameter arrays and its narrow text.
inline void FreePacketNode(PacketNode* node) {
  if (!node) return;
  SafeArrayDestroy(node->text);
  SafeArrayDestroy(node->attr1);
  SafeArrayDestroy(node->attr2);
  SafeArrayDestroy(node->attr3);
  delete[] node->narrowText;
  delete node;
}

// Frees a whole list, following next.
inline void FreePacketNodeList(PacketNode* node) {
  while (node) {
    PacketNode* next = node->next;
    FreePacketNode(node);
    node = next;
  }
}
// clang-format on
