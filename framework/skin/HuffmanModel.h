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

  // Full-width fields: the tree still fits in a few kilobytes. An inner
  // node's children are at child and child + 1. A leaf's child is its
  // symbol's link (at or above kNodes): the slot that holds the leaf's index,
  // followed by a spare one, so that a swap repoints what hangs below either
  // kind of node with the same two stores and no branch.
  struct Node {
    uint32_t weight;
    int32_t child;
  };

  CHuffmanModel();
  virtual ~CHuffmanModel() {}

  bool HasSymbol(int symbol) const { return m_up[LinkOf(symbol)] != -1; }
  // Room for another byte: false only once every byte is in the tree.
  bool HasRoom() const { return m_nextFree + 2 <= kNodes; }

  // Adds a byte not yet in the tree with weight 0 (HasSymbol false, HasRoom true).
  void AddSymbol(int symbol);

  // Counts one more occurrence of symbol, rebuilding first when the root is full.
  void Update(int symbol) {
    if (m_nodes[0].weight == kRebuildWeight) {
      Rebuild();
    }
    for (int node = LeafOf(symbol); node != 0; node = m_up[node]) {
      node = Raise(node);
    }
    RaiseRoot();
  }

  // The same as Update(symbol), for a symbol already in the tree whose leaf
  // the caller just reached from the root through path[0..depth - 1]
  // (path[0] is the root). Until a swap changes the tree above it, each
  // node's parent is the one before it on the path, which saves a load per
  // level.
  void UpdateAlong(int symbol, const int* path, int depth) {
    if (m_nodes[0].weight == kRebuildWeight) {
      Update(symbol);
      return;
    }
    for (int level = depth - 1; level > 0; --level) {
      const int node = path[level];
      const int k = Raise(node);
      if (k != node) {
        // The tree above has changed: on by the parent links.
        for (int above = m_up[k]; above != 0; above = m_up[above]) {
          above = Raise(above);
        }
        break;
      }
    }
    RaiseRoot();
  }

  const Node* Nodes() const { return m_nodes; }
  static bool IsLeafChild(int child) { return child >= kNodes; }
  static int SymbolOfChild(int child) { return (child - kNodes) >> 1; }
  bool IsLeaf(int node) const { return IsLeafChild(m_nodes[node].child); }
  // An inner node's first child, or a leaf's symbol.
  int ChildOrSymbol(int node) const {
    const int child = m_nodes[node].child;
    return IsLeafChild(child) ? SymbolOfChild(child) : child;
  }
  int Parent(int node) const { return m_up[node]; }
  int LeafOf(int symbol) const { return m_up[LinkOf(symbol)]; }
  int NextFree() const { return m_nextFree; }

 private:
  static int LinkOf(int symbol) { return kNodes + 2 * symbol; }

  // Adds one to the weight of node (not the root) and returns where it then
  // stands. Weights never increase with the index, so nodes of one weight
  // form a run; the node first swaps with the run's first node, its leader,
  // which puts it before every node it now outweighs. m_leader[w] is the
  // first index of weight w, kept for every weight that some node has.
  int Raise(int node) {
    const uint32_t w = m_nodes[node].weight;
    const int k = m_leader[w];
    if (k == node) [[likely]] {
      // Mostly so: what follows then waits only on the branch, not on the
      // leader's load.
      Raised(node, w);
      return node;
    }
    Swap(k, node);
    Raised(k, w);
    return k;
  }
  // Node k, the first of the run of weight w, goes up to w + 1.
  void Raised(int k, uint32_t w) {
    m_nodes[k].weight = w + 1;
    m_leader[w] = k + 1;  // the run of w now starts after it
    // It starts a run of w + 1 unless the node before has that weight too;
    // chosen without a branch, which would guess wrong often.
    const int32_t ahead = m_leader[w + 1];
    m_leader[w + 1] = m_nodes[k - 1].weight != w + 1 ? k : ahead;
  }
  // The root comes first in every order and never moves.
  void RaiseRoot() {
    const uint32_t w = m_nodes[0].weight++;
    m_leader[w] = 1;
    m_leader[w + 1] = 0;
  }

  // Exchanges two nodes' contents but not their parents (which belong to
  // the places), after repointing what hangs below each to the other place.
  void Swap(int i, int j) {
    const int ci = m_nodes[i].child;
    const int cj = m_nodes[j].child;
    m_up[ci] = m_up[ci + 1] = j;
    m_up[cj] = m_up[cj + 1] = i;
    const Node t = m_nodes[i];
    m_nodes[i] = m_nodes[j];
    m_nodes[j] = t;
  }
  void Rebuild();

  Node m_nodes[kNodes];
  // The parent of each node (-1 for the root), then for each symbol its
  // leaf (-1 while absent) and a spare slot. Full-width entries, like the
  // leaders, save a widening step on each of the many loads.
  int32_t m_up[kNodes + 2 * kSymbols];
  // Entries above the root's weight are never read; each is written when
  // the root first reaches it.
  int32_t m_leader[kRebuildWeight + 2];
  int m_nextFree;
};
