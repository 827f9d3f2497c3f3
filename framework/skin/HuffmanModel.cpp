#include "framework/skin/HuffmanModel.h"

#include <cstring>

CHuffmanModel::CHuffmanModel() {
  memset(m_nodes, 0, sizeof(m_nodes));
  for (int i = 0; i < kSymbols; ++i) {
    m_leaf[i] = -1;
  }
  m_nodes[0] = {2, -1, 1, 0};
  m_nodes[1] = {1, 0, kEnd, 1};
  m_nodes[2] = {1, 0, kEscape, 1};
  m_leaf[kEnd] = 1;
  m_leaf[kEscape] = 2;
  m_nextFree = 3;
}

void CHuffmanModel::AddSymbol(int symbol) {
  const int lightest = m_nextFree - 1;
  const int added = m_nextFree;
  const int zero = m_nextFree + 1;
  m_nextFree += 2;
  m_nodes[added] = m_nodes[lightest];
  m_nodes[added].parent = lightest;
  m_leaf[m_nodes[added].child] = static_cast<int16_t>(added);
  m_nodes[lightest].child = static_cast<int16_t>(added);
  m_nodes[lightest].isLeaf = 0;
  m_nodes[zero] = {0, static_cast<int16_t>(lightest), static_cast<int16_t>(symbol), 1};
  m_leaf[symbol] = static_cast<int16_t>(zero);
}

void CHuffmanModel::Rebuild() {
  // Leaves to the top of the table with their weights halved (rounded up)...
  int j = m_nextFree - 1;
  for (int i = j; i >= 0; --i) {
    if (m_nodes[i].isLeaf) {
      m_nodes[j] = m_nodes[i];
      m_nodes[j].weight = static_cast<uint16_t>((m_nodes[j].weight + 1) / 2);
      --j;
    }
  }
  // ...then inner nodes from the bottom pairs up, each slid into weight order.
  for (int i = m_nextFree - 2; j >= 0; i -= 2, --j) {
    const uint16_t w = static_cast<uint16_t>(m_nodes[i].weight + m_nodes[i + 1].weight);
    m_nodes[j].weight = w;
    m_nodes[j].isLeaf = 0;
    int k = j + 1;
    while (k < m_nextFree && w < m_nodes[k].weight) {
      ++k;
    }
    --k;
    memmove(&m_nodes[j], &m_nodes[j + 1], sizeof(Node) * (k - j));
    m_nodes[k].weight = w;
    m_nodes[k].child = static_cast<int16_t>(i);
    m_nodes[k].isLeaf = 0;
  }
  for (int i = m_nextFree - 1; i >= 0; --i) {
    if (m_nodes[i].isLeaf) {
      m_leaf[m_nodes[i].child] = static_cast<int16_t>(i);
    } else {
      m_nodes[m_nodes[i].child].parent = static_cast<int16_t>(i);
      m_nodes[m_nodes[i].child + 1].parent = static_cast<int16_t>(i);
    }
  }
  m_nodes[0].parent = -1;
}
