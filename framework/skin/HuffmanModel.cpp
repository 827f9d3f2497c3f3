/*
 * Sets up, grows and rescales the adaptive code tree that Update and UpdateAlong adjust. Siblings
 * stay at adjacent indices, and leaf_ must follow each leaf that moves.
 */
#include "framework/skin/HuffmanModel.h"

#include <cstring>

CHuffmanModel::CHuffmanModel() {
  memset(nodes_, 0, sizeof(nodes_));
  for (int i = 0; i < kSymbols; ++i) {
    leaf_[i] = -1;
  }
  nodes_[0] = {2, -1, 1, 0};
  nodes_[1] = {1, 0, kEnd, 1};
  nodes_[2] = {1, 0, kEscape, 1};
  leaf_[kEnd] = 1;
  leaf_[kEscape] = 2;
  nextFree_ = 3;
}

void CHuffmanModel::AddSymbol(int symbol) {
  // Splits the last leaf: on a new model node 2 becomes an inner node, kEscape moves to 3 and the
  // new byte goes to 4. Its weight stays 0 until the caller runs Update.
  const int lightest = nextFree_ - 1;
  const int added = nextFree_;
  const int zero = nextFree_ + 1;
  nextFree_ += 2;
  nodes_[added] = nodes_[lightest];
  nodes_[added].parent = lightest;
  leaf_[nodes_[added].child] = static_cast<int16_t>(added);
  nodes_[lightest].child = static_cast<int16_t>(added);
  nodes_[lightest].isLeaf = 0;
  nodes_[zero] = {0, static_cast<int16_t>(lightest), static_cast<int16_t>(symbol), 1};
  leaf_[symbol] = static_cast<int16_t>(zero);
}

void CHuffmanModel::Rebuild() {
  // Leaves to the top of the table with their weights halved (rounded up)...
  int j = nextFree_ - 1;
  // Walking down keeps j at or above i, so no unread node is overwritten.
  for (int i = j; i >= 0; --i) {
    if (nodes_[i].isLeaf) {
      nodes_[j] = nodes_[i];
      nodes_[j].weight = static_cast<uint16_t>((nodes_[j].weight + 1) / 2);
      --j;
    }
  }
  // ...then inner nodes from the bottom pairs up, each slid into weight order.
  for (int i = nextFree_ - 2; j >= 0; i -= 2, --j) {
    const uint16_t w = static_cast<uint16_t>(nodes_[i].weight + nodes_[i + 1].weight);
    nodes_[j].weight = w;
    nodes_[j].isLeaf = 0;
    int k = j + 1;
    // The sum is never below the weight at i, so the slide stops before the child pair and child
    // stays valid.
    while (k < nextFree_ && w < nodes_[k].weight) {
      ++k;
    }
    --k;
    memmove(&nodes_[j], &nodes_[j + 1], sizeof(Node) * (k - j));
    nodes_[k].weight = w;
    nodes_[k].child = static_cast<int16_t>(i);
    nodes_[k].isLeaf = 0;
  }
  // The moves left parents and leaf_ stale, so both are derived again from the child fields.
  for (int i = nextFree_ - 1; i >= 0; --i) {
    if (nodes_[i].isLeaf) {
      leaf_[nodes_[i].child] = static_cast<int16_t>(i);
    } else {
      nodes_[nodes_[i].child].parent = static_cast<int16_t>(i);
      nodes_[nodes_[i].child + 1].parent = static_cast<int16_t>(i);
    }
  }
  nodes_[0].parent = -1;
}
