#include "framework/skin/HuffmanModel.h"

#include <cstring>

CHuffmanModel::CHuffmanModel() {
  memset(m_nodes, 0, sizeof(m_nodes));
  for (int32_t& u : m_up) {
    u = -1;
  }
  m_nodes[0] = {2, 1};
  m_nodes[1] = {1, LinkOf(kEnd)};
  m_nodes[2] = {1, LinkOf(kEscape)};
  m_up[1] = m_up[2] = 0;
  m_up[LinkOf(kEnd)] = 1;
  m_up[LinkOf(kEscape)] = 2;
  m_nextFree = 3;
  m_leader[0] = 3;
  m_leader[1] = 1;
  m_leader[2] = 0;
}

void CHuffmanModel::AddSymbol(int symbol) {
  const int lightest = m_nextFree - 1;  // always a leaf
  const int added = m_nextFree;
  const int zero = m_nextFree + 1;
  m_nextFree += 2;
  m_nodes[added] = m_nodes[lightest];
  m_up[added] = lightest;
  m_up[m_nodes[added].child] = added;
  m_nodes[lightest].child = added;
  m_nodes[zero] = {0, LinkOf(symbol)};
  m_up[zero] = lightest;
  m_up[LinkOf(symbol)] = zero;
  m_leader[0] = zero;  // the added node joins the run of the lightest
}

void CHuffmanModel::Rebuild() {
  // Leaves to the top of the table with their weights halved (rounded up)...
  int j = m_nextFree - 1;
  for (int i = j; i >= 0; --i) {
    if (IsLeaf(i)) {
      m_nodes[j] = m_nodes[i];
      m_nodes[j].weight = (m_nodes[j].weight + 1) / 2;
      --j;
    }
  }
  // ...then inner nodes from the bottom pairs up, each slid into weight order.
  for (int i = m_nextFree - 2; j >= 0; i -= 2, --j) {
    const uint32_t w = m_nodes[i].weight + m_nodes[i + 1].weight;
    int k = j + 1;
    while (k < m_nextFree && w < m_nodes[k].weight) {
      ++k;
    }
    --k;
    memmove(&m_nodes[j], &m_nodes[j + 1], sizeof(Node) * (k - j));
    m_nodes[k] = {w, i};
  }
  // Parents and leaves from the new children; leaders from the new weights.
  for (int i = m_nextFree - 1; i >= 0; --i) {
    const int child = m_nodes[i].child;
    m_up[child] = i;
    if (!IsLeafChild(child)) {
      m_up[child + 1] = i;
    }
    m_leader[m_nodes[i].weight] = i;
  }
  m_up[0] = -1;
}
