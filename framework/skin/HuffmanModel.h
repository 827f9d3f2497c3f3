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

  bool HasSymbol(int symbol) const { return leaf_[symbol] != -1; }
  // Room for another byte: false only once every byte is in the tree.
  bool HasRoom() const { return nextFree_ + 2 <= kNodes; }

  // Adds a byte not yet in the tree with weight 0 (HasSymbol false, HasRoom true).
  void AddSymbol(int symbol);

  // Counts one more occurrence of symbol, rebuilding first when the root is full.
  void Update(int symbol) {
    if (nodes_[0].weight == kRebuildWeight) {
      Rebuild();
    }
    int node = leaf_[symbol];
    while (node != -1) {
      const uint16_t w = ++nodes_[node].weight;
      int k = node;
      while (k > 0 && nodes_[k - 1].weight < w) {
        --k;
      }
      if (k != node) {
        Swap(k, node);
        node = k;
      }
      node = nodes_[node].parent;
    }
  }

  const Node* Nodes() const { return nodes_; }
  int LeafOf(int symbol) const { return leaf_[symbol]; }
  int NextFree() const { return nextFree_; }

 private:
  void Swap(int i, int j);
  void Rebuild();

  Node nodes_[kNodes];
  int16_t leaf_[kSymbols];
  int nextFree_;
};
