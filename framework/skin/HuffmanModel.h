// The adaptive Huffman model of the packed-data format: one tree for the whole
// stream, updated identically by the packer and the unpacker after every
// symbol. Node weights never increase with the index (sibling property).
#pragma once

#include <cstdint>

#include "platform/types.h"

class CHuffmanModel {
 public:
  static constexpr int kEnd = 256;     // end of stream
  static constexpr int kEscape = 257;  // a byte not yet in the tree follows as 8 raw bits
  static constexpr int kSymbols = 258;
  static constexpr int kNodes = 2 * kSymbols - 1;
  static constexpr uint32_t kRebuildWeight = 0x8000;

  // Eight bytes, so that the whole tree sits in a few cache lines. Weights
  // stay at or below kRebuildWeight, indices below kNodes.
  struct Node {
    uint16_t weight;
    int16_t parent;
    int16_t child;   // inner node: children at child and child + 1; leaf: its symbol
    int16_t isLeaf;
  };

  CHuffmanModel();
  virtual ~CHuffmanModel() {}

  bool HasSymbol(int symbol) const { return m_leaf[symbol] != -1; }
  // Room for another byte: false only once every byte is in the tree.
  bool HasRoom() const { return m_nextFree + 2 <= kNodes; }

  // Adds a byte not yet in the tree with weight 0 (HasSymbol false, HasRoom true).
  void AddSymbol(int symbol);

  // Counts one more occurrence of symbol, rebuilding first when the root is full.
  void Update(int symbol) {
    if (m_nodes[0].weight == kRebuildWeight) {
      Rebuild();
    }
    int node = m_leaf[symbol];
    while (node != 0) {
      const uint16_t w = ++m_nodes[node].weight;
      const int k = FirstLighter(node, w);
      if (k != node) {
        Swap(k, node);
        node = k;
      }
      node = m_nodes[node].parent;
    }
    ++m_nodes[0].weight;  // the root has nothing before it to pass
  }

  // The same as Update(symbol), for a symbol already in the tree whose leaf
  // the caller just reached from the root through path[0..depth - 1]
  // (path[0] is the root). Until a swap changes the tree above it, each
  // node's parent is the one before it on the path, which saves a load per
  // level.
  void UpdateAlong(int symbol, const int16_t* path, int depth) {
    if (m_nodes[0].weight == kRebuildWeight) {
      Update(symbol);
      return;
    }
    int level = depth - 1;
    int node = path[level];
    while (level > 0) {
      const uint16_t w = ++m_nodes[node].weight;
      const int k = FirstLighter(node, w);
      if (k != node) {
        Swap(k, node);
        // The tree above has changed: on by the parent fields.
        node = m_nodes[k].parent;
        while (node != 0) {
          const uint16_t v = ++m_nodes[node].weight;
          const int m = FirstLighter(node, v);
          if (m != node) {
            Swap(m, node);
            node = m;
          }
          node = m_nodes[node].parent;
        }
        ++m_nodes[0].weight;
        return;
      }
      node = path[--level];
    }
    ++m_nodes[0].weight;  // the root has nothing before it to pass
  }

  const Node* Nodes() const { return m_nodes; }
  int LeafOf(int symbol) const { return m_leaf[symbol]; }
  int NextFree() const { return m_nextFree; }

 private:
  // The lowest index k <= node with nodes k .. node - 1 all lighter than w:
  // where a node just raised to w moves. Mostly node itself; otherwise, as
  // weights never increase with the index, the first node lighter than w,
  // found by halving instead of stepping over a long run of equal weights.
  // Never asked for the root (node > 0), which stays in place.
  int FirstLighter(int node, uint16_t w) const {
    if (m_nodes[node - 1].weight >= w) {
      return node;
    }
    if (node == 1 || m_nodes[node - 2].weight >= w) {
      return node - 1;
    }
    // Runs of equal weights are mostly short: gallop back from node - 2 to
    // bound the run, then halve only that span, without branches, which
    // would guess wrong half of the time. Invariant: m_nodes[high] is
    // lighter than w, m_nodes[high - step]... are not known yet.
    int high = node - 2;  // lighter than w
    int step = 2;
    int low;
    for (;;) {
      if (high < step) {
        low = 0;
        break;
      }
      if (m_nodes[high - step].weight >= w) {
        low = high - step + 1;
        break;
      }
      high -= step;
      step *= 2;
    }
    // The answer lies in [low, high]: the first index there lighter than w.
    int n = high - low + 1;
    while (n > 1) {
      const int half = n / 2;
      low = m_nodes[low + half - 1].weight >= w ? low + half : low;
      n -= half;
    }
    return low;
  }

  // Inline: about one swap per symbol, so the call itself showed in profiles.
  void Swap(int i, int j) {
    // Repoint what hangs below each node first, then exchange all but parents.
    if (m_nodes[i].isLeaf) {
      m_leaf[m_nodes[i].child] = static_cast<int16_t>(j);
    } else {
      m_nodes[m_nodes[i].child].parent = static_cast<int16_t>(j);
      m_nodes[m_nodes[i].child + 1].parent = static_cast<int16_t>(j);
    }
    if (m_nodes[j].isLeaf) {
      m_leaf[m_nodes[j].child] = static_cast<int16_t>(i);
    } else {
      m_nodes[m_nodes[j].child].parent = static_cast<int16_t>(i);
      m_nodes[m_nodes[j].child + 1].parent = static_cast<int16_t>(i);
    }
    Node t = m_nodes[i];
    m_nodes[i] = m_nodes[j];
    m_nodes[i].parent = t.parent;
    t.parent = m_nodes[j].parent;
    m_nodes[j] = t;
  }
  void Rebuild();

  Node m_nodes[kNodes];
  int16_t m_leaf[kSymbols];
  int m_nextFree;
};
