#include "framework/skin/HuffmanModel.h"

#include <cstring>

CHuffmanModel::CHuffmanModel() {
  memset(nodes_, 0, sizeof(nodes_));
  for (int32_t& u : up_) {
    u = -1;
  }
  nodes_[0] = {2, 1};
  nodes_[1] = {1, LinkOf(kEnd)};
  nodes_[2] = {1, LinkOf(kEscape)};
  up_[1] = up_[2] = 0;
  up_[LinkOf(kEnd)] = 1;
  up_[LinkOf(kEscape)] = 2;
  nextFree_ = 3;
  leader_[0] = 3;
  leader_[1] = 1;
  leader_[2] = 0;
}

void CHuffmanModel::AddSymbol(int symbol) {
  const int lightest = nextFree_ - 1;  // always a leaf
  const int added = nextFree_;
  const int zero = nextFree_ + 1;
  nextFree_ += 2;
  nodes_[added] = nodes_[lightest];
  up_[added] = lightest;
  up_[nodes_[added].child] = added;
  nodes_[lightest].child = added;
  nodes_[zero] = {0, LinkOf(symbol)};
  up_[zero] = lightest;
  up_[LinkOf(symbol)] = zero;
  leader_[0] = zero;  // the added node joins the run of the lightest
}

void CHuffmanModel::Rebuild() {
  // Leaves to the top of the table with their weights halved (rounded up)...
  int j = nextFree_ - 1;
  for (int i = j; i >= 0; --i) {
    if (IsLeaf(i)) {
      nodes_[j] = nodes_[i];
      nodes_[j].weight = (nodes_[j].weight + 1) / 2;
      --j;
    }
  }
  // ...then inner nodes from the bottom pairs up, each slid into weight order.
  for (int i = nextFree_ - 2; j >= 0; i -= 2, --j) {
    const uint32_t w = nodes_[i].weight + nodes_[i + 1].weight;
    int k = j + 1;
    while (k < nextFree_ && w < nodes_[k].weight) {
      ++k;
    }
    --k;
    memmove(&nodes_[j], &nodes_[j + 1], sizeof(Node) * (k - j));
    nodes_[k] = {w, i};
  }
  // Parents and leaves from the new children; leaders from the new weights.
  for (int i = nextFree_ - 1; i >= 0; --i) {
    const int child = nodes_[i].child;
    up_[child] = i;
    if (!IsLeafChild(child)) {
      up_[child + 1] = i;
    }
    leader_[nodes_[i].weight] = i;
  }
  up_[0] = -1;
}
