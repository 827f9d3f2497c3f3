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

  bool HasSymbol(int symbol) const { return up_[LinkOf(symbol)] != -1; }
  // Room for another byte: false only once every byte is in the tree.
  bool HasRoom() const { return nextFree_ + 2 <= kNodes; }

  // Adds a byte not yet in the tree with weight 0 (HasSymbol false, HasRoom true).
  void AddSymbol(int symbol);

  // Counts one more occurrence of symbol, rebuilding first when the root is full.
  void Update(int symbol) {
    if (nodes_[0].weight == kRebuildWeight) {
      Rebuild();
    }
    for (int node = LeafOf(symbol); node != 0; node = up_[node]) {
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
    if (nodes_[0].weight == kRebuildWeight) {
      Update(symbol);
      return;
    }
    for (int level = depth - 1; level > 0; --level) {
      const int node = path[level];
      const int k = Raise(node);
      if (k != node) {
        // The tree above has changed: on by the parent links.
        for (int above = up_[k]; above != 0; above = up_[above]) {
          above = Raise(above);
        }
        break;
      }
    }
    RaiseRoot();
  }

  const Node* Nodes() const { return nodes_; }
  static bool IsLeafChild(int child) { return child >= kNodes; }
  static int SymbolOfChild(int child) { return (child - kNodes) >> 1; }
  bool IsLeaf(int node) const { return IsLeafChild(nodes_[node].child); }
  // An inner node's first child, or a leaf's symbol.
  int ChildOrSymbol(int node) const {
    const int child = nodes_[node].child;
    return IsLeafChild(child) ? SymbolOfChild(child) : child;
  }
  int Parent(int node) const { return up_[node]; }
  int LeafOf(int symbol) const { return up_[LinkOf(symbol)]; }
  int NextFree() const { return nextFree_; }

 private:
  static int LinkOf(int symbol) { return kNodes + 2 * symbol; }

  // Adds one to the weight of node (not the root) and returns where it then
  // stands. Weights never increase with the index, so nodes of one weight
  // form a run; the node first swaps with the run's first node, its leader,
  // which puts it before every node it now outweighs. leader_[w] is the
  // first index of weight w, kept for every weight that some node has.
  int Raise(int node) {
    const uint32_t w = nodes_[node].weight;
    const int k = leader_[w];
    if (k == node) {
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
    nodes_[k].weight = w + 1;
    leader_[w] = k + 1;  // the run of w now starts after it
    // It starts a run of w + 1 unless the node before has that weight too;
    // chosen without a branch, which would guess wrong often.
    const int32_t ahead = leader_[w + 1];
    leader_[w + 1] = nodes_[k - 1].weight != w + 1 ? k : ahead;
  }
  // The root comes first in every order and never moves.
  void RaiseRoot() {
    const uint32_t w = nodes_[0].weight++;
    leader_[w] = 1;
    leader_[w + 1] = 0;
  }

  // Exchanges two nodes' contents but not their parents (which belong to
  // the places), after repointing what hangs below each to the other place.
  void Swap(int i, int j) {
    const int ci = nodes_[i].child;
    const int cj = nodes_[j].child;
    up_[ci] = up_[ci + 1] = j;
    up_[cj] = up_[cj + 1] = i;
    const Node t = nodes_[i];
    nodes_[i] = nodes_[j];
    nodes_[j] = t;
  }
  void Rebuild();

  Node nodes_[kNodes];
  // The parent of each node (-1 for the root), then for each symbol its
  // leaf (-1 while absent) and a spare slot. Full-width entries, like the
  // leaders, save a widening step on each of the many loads.
  int32_t up_[kNodes + 2 * kSymbols];
  // Entries above the root's weight are never read; each is written when
  // the root first reaches it.
  int32_t leader_[kRebuildWeight + 2];
  int nextFree_;
};
