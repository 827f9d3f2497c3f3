// The packed-data codec: the format's reference vectors, round trips over
// kinds of input that exercise each stage, and one damaged stream per error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/skin/ByteOrder.h"
#include "framework/skin/Crc32.h"
#include "framework/skin/HuffmanModel.h"
#include "framework/skin/PackedBuffer.h"
#include "framework/skin/PackedEncoder.h"

// Tables below are laid out by hand.
// clang-format off

namespace {

using Bytes = std::vector<BYTE>;

// Three little-endian words: `total` at 0, `crc` at 4, `flags` at 8. `total` counts the bytes the
// block stage works on, not the unpacked data: "abc" is 3 bytes but has 16 here. Flags 1 marks a
// stream whose Huffman output is the move-to-front bytes themselves; flags 0 goes with a
// run-length stream in between.
Bytes Header(DWORD total, DWORD crc, DWORD flags) {
  Bytes h(12);
  WriteLe32(&h[0], total);
  WriteLe32(&h[4], crc);
  WriteLe32(&h[8], flags);
  return h;
}

// `a` is taken by value, so callers can join onto a shared constant without changing it.
Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A stream whose Huffman stage gives exactly `stage` (run-length stream or
// move-to-front bytes), under a header of our choosing.
Bytes StreamOf(const Bytes& stage, DWORD total, DWORD flags, DWORD crc = 0) {
  return Concat(Header(total, crc, flags), HuffmanStage(stage));
}

// Block records move-to-front coded, as the Huffman stage would give them.
Bytes Mtf(Bytes b) {
  // The stage rewrites its argument in place, which is why `b` is a copy.
  MoveToFrontStage(&b);
  return b;
}

// Lays out one block: count word, column, then the `first` and `last` indexes. A well-formed block
// has count equal to the column's length, which is one more than its data (4 for "abc"). The count
// is passed separately so that the damage cases can make it disagree with the column.
Bytes Record(DWORD count, const Bytes& column, DWORD first, DWORD last) {
  Bytes r(4);
  WriteLe32(&r[0], count);
  r.insert(r.end(), column.begin(), column.end());
  Bytes tail(8);
  WriteLe32(&tail[0], first);
  WriteLe32(&tail[4], last);
  return Concat(r, tail);
}

// `ok` and `status` are kept apart because they can differ: a CRC mismatch gives ok 1 with a
// non-zero status, while a failed stage gives ok 0.
struct Unpacked {
  int ok;
  int status;
  PackedError error;
  Bytes data;
};

Unpacked Unpack(const Bytes& stream) {
  CPackedBuffer b;
  Unpacked u;
  u.ok = b.Decompress(stream.data(), static_cast<DWORD>(stream.size()));
  u.status = b.GetStatus();
  u.error = b.GetError();
  // After a failure there is no data to copy and `data` stays empty. The copy has to come before
  // FreeData, after which GetData returns null.
  if (b.GetData()) {
    u.data.assign(b.GetData(), b.GetData() + b.GetSize());
  }
  b.FreeData();
  return u;
}

const Bytes kAbc = {'a', 'b', 'c'};

TEST(PackedBufferVectors, StagesOfAbc) {
  const Bytes record = {0x04, 0, 0, 0, 0x3F, 0x61, 0x62, 0x63, 1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(BlockSortStage(kAbc.data(), kAbc.size()), record);
  // Each byte becomes its place in a list that starts as 0 to 255 and moves every byte used to the
  // front. The 1 after 'c' becomes 6, because 63, 62, 61, 3F, 0 and 4 now stand before it; the 0
  // after that becomes 5.
  const Bytes mtf = {0x04, 0x01, 0, 0, 0x3F, 0x61, 0x62, 0x63, 0x06, 0x05, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Mtf(record), mtf);
  // Run-length coding would not be shorter, so the stage is absent.
  EXPECT_TRUE(RunLengthStage(mtf).empty());
}

TEST(PackedBufferVectors, PackedAbcBothWays) {
  // Header first: L is 0x10, the 16 bytes of the record above, then the CRC of "abc" and flags 1,
  // since the run-length stage was absent. The remaining 14 bytes are the Huffman bits.
  const Bytes stream = {0x10, 0x00, 0x00, 0x00, 0xC2, 0x41, 0x24, 0x35, 0x01, 0x00, 0x00, 0x00, 0x09,
                        0x08, 0x00, 0x80, 0xFF, 0x1C, 0x56, 0xB1, 0x8E, 0xD5, 0xC0, 0x05, 0x15, 0xC4};
  EXPECT_EQ(PackBytes(kAbc.data(), kAbc.size()), stream);
  // First bit 1 is ESCAPE (the root's child + 1), then the byte 04.
  EXPECT_EQ(stream[12] & 1, 1);
  // Bits are read from the low end of each byte. 0x09 >> 1 gives 0x04, and the low bit of the next
  // byte, 0x08, supplies the eighth bit, a 0.
  EXPECT_EQ(((stream[12] >> 1) | (stream[13] << 7)) & 0xFF, 0x04);
  Unpacked u = Unpack(stream);
  EXPECT_EQ(u.ok, 1);
  EXPECT_EQ(u.status, 0);
  EXPECT_EQ(u.data, kAbc);
}

TEST(PackedBufferVectors, RunLengthStream) {
  Bytes in(10, 0x07);
  in.push_back(0x78);
  in.push_back(0x79);
  in.insert(in.end(), 20, 0x00);
  // The total length comes first, 10 + 2 + 20 = 32. A control byte with the top bit set repeats
  // the next byte (low seven bits + 3) times: 0x87 is 7 + 3 = 10 and 0x91 is 17 + 3 = 20. Without
  // the top bit it is the number of literal bytes that follow, here 2.
  const Bytes expected = {0x20, 0, 0, 0, 0x87, 0x07, 0x02, 0x78, 0x79, 0x91, 0x00};
  EXPECT_EQ(RunLengthStage(in), expected);
}

TEST(PackedBufferVectors, RunsLongerThanOnePacketSplit) {
  // 131 equal bytes: a run of 130 and the last byte in a literal.
  Bytes in(131, 0x05);
  in.push_back(0x06);
  // 0xFF is the longest run a control byte can express, 127 + 3 = 130. The 131st byte joins the 06
  // in a literal of two.
  const Bytes expected = {132, 0, 0, 0, 0xFF, 0x05, 0x02, 0x05, 0x06};
  EXPECT_EQ(RunLengthStage(in), expected);
}

TEST(PackedBufferVectors, SeventyTwoThousandBytesMakeTwoBlocks) {
  Bytes in(72000);
  for (size_t i = 0; i < in.size(); ++i) {
    in[i] = static_cast<BYTE>(i * 7 + (i >> 5));
  }
  const Bytes sorted = BlockSortStage(in.data(), in.size());
  // A block takes at most 65536 data bytes, so 72000 splits into 65536 and 6464. Each column is
  // one byte longer than its data, and the count word and two indexes add 12 more.
  ASSERT_EQ(sorted.size(), (65537 + 12) + (6465 + 12u));
  EXPECT_EQ(ReadLe32(&sorted[0]), 65537u);
  EXPECT_EQ(ReadLe32(&sorted[65537 + 12]), 6465u);
  EXPECT_EQ(Unpack(PackBytes(in.data(), in.size())).data, in);
}

TEST(PackedBufferVectors, ManyShortBlocksBehindRuns) {
  // Other producers may cut blocks short: far more records than full blocks
  // would make, each with runs, behind a run-length stage.
  Bytes in, records;
  for (int b = 0; b < 300; ++b) {
    Bytes chunk(10 + b % 7, static_cast<BYTE>('a' + b % 3));
    chunk.back() = 'z';
    in = Concat(in, chunk);
    records = Concat(records, BlockSortStage(chunk.data(), chunk.size()));
  }
  // Move-to-front coding runs once over all the records joined, not block by block, so its list
  // carries over from one record to the next.
  const Bytes runs = RunLengthStage(Mtf(records));
  ASSERT_FALSE(runs.empty());
  // The header's total is the length after the runs are expanded, that is `records`, while the CRC
  // covers the original data in `in`.
  const Unpacked u = Unpack(StreamOf(runs, static_cast<DWORD>(records.size()), 0, Crc32(in.data(), in.size())));
  EXPECT_EQ(u.status, CPackedBuffer::STATUS_NONE);
  EXPECT_EQ(u.data, in);
}

TEST(PackedBufferVectors, EmptyData) {
  // No record is written for empty input, so L is 0. END takes a single 0 bit in the starting
  // tree, which fills out to one zero byte after the header.
  const Bytes stream = PackBytes(nullptr, 0);
  // L 0, CRC 0, flags 1, and a bit stream of END alone.
  EXPECT_EQ(stream, (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0x00}));
  Unpacked u = Unpack(stream);
  EXPECT_EQ(u.ok, 1);
  EXPECT_EQ(u.status, 0);
  EXPECT_TRUE(u.data.empty());
}

TEST(PackedBufferVectors, AlteredCrcStillDeliversTheBytes) {
  Bytes stream = PackBytes(kAbc.data(), kAbc.size());
  // Changes the stored CRC and leaves the bits alone, so every stage succeeds and only the final
  // comparison differs. Callers that need intact data must look at the status as well as the
  // result.
  stream[4] ^= 0x01;
  Unpacked u = Unpack(stream);
  EXPECT_EQ(u.ok, 1);
  EXPECT_EQ(u.status, CPackedBuffer::STATUS_CRC_MISMATCH);
  EXPECT_EQ(u.error, PACKED_ERROR_CRC);
  EXPECT_EQ(u.data, kAbc);
}

TEST(PackedBufferVectors, Crc32OfKnownTexts) {
  EXPECT_EQ(Crc32(nullptr, 0), 0u);
  const char* text = "123456789";
  EXPECT_EQ(Crc32(reinterpret_cast<const BYTE*>(text), 9), 0xCBF43926u);
}

TEST(PackedBufferVectors, Crc32OfLongDataMatchesTheBitwiseDefinition) {
  // Long data takes a folding path, whose tail and start need not be aligned.
  auto bitwise = [](const BYTE* p, size_t n) {
    DWORD c = 0xFFFFFFFFu;
    while (n--) {
      c ^= *p++;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    }
    return ~c;
  };
  srand(17);
  Bytes b(1200);
  for (BYTE& x : b) x = static_cast<BYTE>(rand());
  for (size_t offset : {0, 1, 7}) {
    // The lengths sit just below, on and above multiples of 16 and 64, where a block-wise path
    // hands over to its tail. The largest, 1193 at offset 7, ends exactly at the buffer's 1200
    // bytes.
    for (size_t n : {63, 64, 65, 79, 80, 127, 128, 129, 1000, 1193}) {
      EXPECT_EQ(Crc32(b.data() + offset, n), bitwise(b.data() + offset, n)) << "offset " << offset << " size " << n;
    }
  }
}

// Kinds of input that each stress a stage: noise (no runs, escapes for every
// byte), flat art (one long run), periodic patterns, enough symbols to rebuild
// the Huffman tree many times, and several blocks.
enum class Kind { Random, Flat, Periodic, Sparse, RebuildTree, MultiBlock };

// Several kinds draw from rand(), so the bytes depend on the caller's srand and on the order of
// the calls before this one. Reordering the cases of a test changes its data.
Bytes Make(Kind kind, size_t n) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) {
    switch (kind) {
      case Kind::Random: b[i] = static_cast<BYTE>(rand()); break;
      case Kind::Flat: b[i] = 0xC8; break;
      // An eight-byte phrase whose letters shift by 0, 1 or 2 in turn every 997 bytes, so long
      // matches exist but are broken now and then.
      case Kind::Periodic: b[i] = static_cast<BYTE>("skin art"[i % 8] + (i / 997) % 3); break;
      case Kind::Sparse: b[i] = rand() % 40 == 0 ? static_cast<BYTE>(rand()) : 0; break;
      case Kind::RebuildTree: b[i] = static_cast<BYTE>(rand() % 3 == 0 ? rand() : rand() % 4); break;
      // Rows of 240 bytes: the first half holds one value, and the second half flips its lowest
      // bit at random.
      case Kind::MultiBlock: b[i] = static_cast<BYTE>((i / 240) ^ (i % 240 < 120 ? 0 : rand() % 2)); break;
    }
  }
  return b;
}

TEST(PackedBufferRoundTrip, EveryKindAndSize) {
  srand(1234);
  // Sizes cluster around the 65536-byte block limit: one below, exact, one above, and whole
  // multiples, where an extra or lost block would show.
  const struct {
    Kind kind;
    size_t sizes[4];
  } cases[] = {
      {Kind::Random, {1, 2, 255, 5000}},
      {Kind::Flat, {1, 3, 65536, 65537}},
      {Kind::Periodic, {8, 1000, 65535, 140000}},
      {Kind::Sparse, {17, 4096, 70000, 131072}},
      {Kind::RebuildTree, {40000, 100000, 200000, 33000}},
      {Kind::MultiBlock, {65536 * 2, 65536 * 3 + 1, 230400, 250000}},
  };
  for (const auto& c : cases) {
    for (size_t n : c.sizes) {
      const Bytes in = Make(c.kind, n);
      const Bytes stream = PackBytes(in.data(), in.size());
      const Unpacked u = Unpack(stream);
      ASSERT_EQ(u.ok, 1) << "kind " << static_cast<int>(c.kind) << " size " << n << ": "
                         << CPackedBuffer::ErrorText(u.error);
      EXPECT_EQ(u.status, 0);
      EXPECT_TRUE(u.data == in) << "kind " << static_cast<int>(c.kind) << " size " << n;
    }
  }
}

TEST(PackedBufferRoundTrip, ModelKeepsSiblingOrder) {
  // Both sides rely on weights never increasing with the index, through
  // updates and rebuilds alike.
  srand(99);
  // 300000 updates are enough for many rebuilds. The reference model below rebuilds when the
  // root's weight reaches 0x8000 and roughly halves it, so after the first one another follows
  // about every 16000 updates.
  CHuffmanModel model;
  for (int i = 0; i < 300000; ++i) {
    const int c = rand() % 5 == 0 ? rand() % 256 : rand() % 3;
    // A symbol has no leaf until it is added, so this has to come before its first Update.
    if (!model.HasSymbol(c)) {
      model.AddSymbol(c);
    }
    model.Update(c);
    if (i % 997 == 0) {
      for (int n = 1; n < model.NextFree(); ++n) {
        ASSERT_GE(model.Nodes()[n - 1].weight, model.Nodes()[n].weight) << "after " << i;
      }
    }
  }
}

// The format's model as written, step by step: the packer and unpacker's
// faster model must evolve exactly like it, or streams from elsewhere would
// decode wrongly while our own round trips still pass.
struct ReferenceModel {
  struct Node {
    // For a leaf `child` is its symbol. For an inner node it is the index of the first of two
    // children, which lie side by side, so the second is at child + 1. The root's parent is -1,
    // which ends every climb.
    int weight, parent, child, isLeaf;
  };
  // 258 symbols, the 256 bytes plus 256 and 257, make a full binary tree of 2 x 258 - 1 = 515
  // nodes.
  Node nodes[515];
  // Maps a symbol to its node, or -1 while the symbol has not been added. Every step that moves a
  // leaf has to keep this in line with `nodes`.
  int leaf[258];
  int nextFree = 3;
  // The starting tree is a root over symbols 256 and 257, one of weight each. A 0 bit leads to
  // node 1 and a 1 bit to node 2.
  ReferenceModel() {
    for (int& l : leaf) l = -1;
    nodes[0] = {2, -1, 1, 0};
    nodes[1] = {1, 0, 256, 1};
    nodes[2] = {1, 0, 257, 1};
    leaf[256] = 1;
    leaf[257] = 2;
  }
  // Splits the last node, which has to be a leaf. Its old symbol moves to `added`, the new one
  // goes to `zero` with weight 0, and the split node becomes their parent with its weight
  // unchanged. The first call turns node 2 into the parent of 3 (symbol 257) and 4 (the new byte),
  // and nextFree becomes 5.
  void Add(int c) {
    const int lightest = nextFree - 1, added = nextFree, zero = nextFree + 1;
    nextFree += 2;
    nodes[added] = nodes[lightest];
    nodes[added].parent = lightest;
    leaf[nodes[added].child] = added;
    nodes[lightest].child = added;
    nodes[lightest].isLeaf = 0;
    nodes[zero] = {0, lightest, c, 1};
    leaf[c] = zero;
  }
  // Trades two subtrees. Whatever points at the nodes, a leaf entry or the children's parent
  // links, is redirected first, while each node's content is still in its old slot.
  void Swap(int i, int j) {
    if (nodes[i].isLeaf) leaf[nodes[i].child] = j;
    else nodes[nodes[i].child].parent = nodes[nodes[i].child + 1].parent = j;
    if (nodes[j].isLeaf) leaf[nodes[j].child] = i;
    else nodes[nodes[j].child].parent = nodes[nodes[j].child + 1].parent = i;
    Node t = nodes[i];
    nodes[i] = nodes[j];
    // Parent links belong to the slot and not to the content, so each slot gets its own parent
    // back after the exchange.
    nodes[i].parent = t.parent;
    t.parent = nodes[j].parent;
    nodes[j] = t;
  }
  // Halves the weights and builds the tree again in three passes: leaves packed to the end in
  // their order, inner nodes inserted before them by weight, links restored.
  void Rebuild() {
    int j = nextFree - 1;
    for (int i = j; i >= 0; --i) {
      if (nodes[i].isLeaf) {
        nodes[j] = nodes[i];
        // Rounds up, so a weight of 1 stays 1 and no symbol in use drops to 0.
        nodes[j].weight = (nodes[j].weight + 1) / 2;
        --j;
      }
    }
    // Pairs nodes from the light end and inserts each sum in weight order, ahead of nodes of equal
    // weight. The children at i and i + 1 are not moved, since the search stops at i at the
    // latest. In the last round, j 0, the total is no lighter than node 1, so nothing shifts and
    // slot 0 keeps its parent of -1.
    for (int i = nextFree - 2; j >= 0; i -= 2, --j) {
      const int w = nodes[i].weight + nodes[i + 1].weight;
      nodes[j].weight = w;
      nodes[j].isLeaf = 0;
      int k = j + 1;
      while (w < nodes[k].weight) ++k;
      --k;
      memmove(&nodes[j], &nodes[j + 1], (k - j) * sizeof(Node));
      nodes[k].weight = w;
      nodes[k].child = i;
      nodes[k].isLeaf = 0;
    }
    // Leaves and inner nodes shifted during the insertions, so their positions are final only now.
    // One pass sets both the symbol map and the parent links.
    for (int i = nextFree - 1; i >= 0; --i) {
      if (nodes[i].isLeaf) leaf[nodes[i].child] = i;
      else nodes[nodes[i].child].parent = nodes[nodes[i].child + 1].parent = i;
    }
  }
  void Update(int c) {
    // Tested before counting. The root gains exactly 1 per update, so the equality cannot be
    // stepped over.
    if (nodes[0].weight == 0x8000) Rebuild();
    int node = leaf[c];
    while (node != -1) {
      // Before its weight takes effect on the order, the node moves to the front of those that had
      // the same weight; the climb then continues from the new slot's parent. After the first Add,
      // the new leaf goes to 1, then node 2 goes to 2, passes node 1 and trades places with it,
      // and the root ends at 3.
      const int w = ++nodes[node].weight;
      int k = node;
      while (k > 0 && nodes[k - 1].weight < w) --k;
      if (k != node) {
        Swap(k, node);
        node = k;
      }
      node = nodes[node].parent;
    }
  }
};

TEST(PackedBufferRoundTrip, ModelEvolvesLikeTheFormatsModel) {
  srand(5);
  // Skewed and uniform phases, long enough for many rebuilds; updates both
  // ways: along the decoded path, and by symbol after an escape.
  for (int phase = 0; phase < 3; ++phase) {
    CHuffmanModel model;
    ReferenceModel reference;
    for (int i = 0; i < 120000; ++i) {
      const int c = phase == 0 ? rand() % 256 : phase == 1 ? (rand() % 7 == 0 ? rand() % 256 : rand() % 5) : rand() % 40;
      if (!model.HasSymbol(c)) {
        model.AddSymbol(c);
        reference.Add(c);
        model.Update(c);
      } else {
        // UpdateAlong is given the nodes a decoder passes on its way down, root first. The climb
        // from the leaf collects them in the opposite order, hence the reverse.
        int path[CHuffmanModel::kNodes];
        int depth = 0;
        for (int n = model.LeafOf(c); n != -1; n = model.Parent(n)) path[depth++] = n;
        std::reverse(path, path + depth);
        model.UpdateAlong(c, path, depth);
      }
      reference.Update(c);
      // Comparing the whole tree is costly, so it is done every 101 steps and then at each of the
      // last 999.
      if (i % 101 == 0 || i > 119000) {
        ASSERT_EQ(model.NextFree(), reference.nextFree);
        for (int n = 0; n < reference.nextFree; ++n) {
          const auto& b = reference.nodes[n];
          ASSERT_EQ(model.Nodes()[n].weight, b.weight) << "phase " << phase << " step " << i << " node " << n;
          ASSERT_EQ(model.IsLeaf(n), b.isLeaf != 0) << "phase " << phase << " step " << i << " node " << n;
          ASSERT_EQ(model.ChildOrSymbol(n), b.child) << "phase " << phase << " step " << i << " node " << n;
          if (n > 0) {
            ASSERT_EQ(model.Parent(n), b.parent) << "phase " << phase << " step " << i << " node " << n;
          }
        }
      }
    }
  }
}

TEST(PackedBufferRoundTrip, ReplacesEarlierData) {
  CPackedBuffer b;
  const Bytes one = PackBytes(kAbc.data(), kAbc.size());
  const Bytes two = PackBytes(reinterpret_cast<const BYTE*>("hello"), 5);
  ASSERT_EQ(b.Decompress(one.data(), static_cast<DWORD>(one.size())), 1);
  // Decompress is called again without FreeData in between, so the object has to drop the "abc"
  // result itself.
  ASSERT_EQ(b.Decompress(two.data(), static_cast<DWORD>(two.size())), 1);
  EXPECT_EQ(b.GetSize(), 5u);
  EXPECT_EQ(memcmp(b.GetData(), "hello", 5), 0);
  b.FreeData();
  EXPECT_EQ(b.GetData(), nullptr);
}

// A Huffman stream that escapes the byte 'a' twice: the second escape names
// a byte the tree already holds.
Bytes DoubleEscape() {
  CHuffmanModel model;
  Bytes out;
  uint32_t acc = 0;
  int used = 0;
  // Appends the low `n` bits of `v`, lowest first, and passes on a byte whenever eight have
  // gathered.
  auto put = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) {
      acc |= ((v >> i) & 1) << used;
      if (++used == 8) {
        out.push_back(static_cast<BYTE>(acc));
        acc = 0;
        used = 0;
      }
    }
  };
  auto putCode = [&](int symbol) {
    int path[CHuffmanModel::kNodes];
    int depth = 0;
    // Climbs from the leaf and notes 1 where the node is its parent's second child. The bits come
    // out leaf first, so they are written from the end to start at the root.
    for (int n = model.LeafOf(symbol); n != 0; n = model.Parent(n)) {
      path[depth++] = n == model.Nodes()[model.Parent(n)].child + 1;
    }
    while (depth) put(path[--depth], 1);
  };
  putCode(CHuffmanModel::kEscape);
  put('a', 8);
  // The tree has to change here as it does in the decoder, or the next code would be wrong. ESCAPE
  // was the single bit 1 and is now 00, so the stream holds 1 + 8 + 2 + 8 = 19 bits in three
  // bytes.
  model.AddSymbol('a');
  model.Update('a');
  putCode(CHuffmanModel::kEscape);
  put('a', 8);
  if (used) out.push_back(static_cast<BYTE>(acc));
  return out;
}

Bytes PackedAbc() { return PackBytes(kAbc.data(), kAbc.size()); }

Bytes WithHeaderField(Bytes stream, int offset, DWORD value) {
  WriteLe32(&stream[offset], value);
  return stream;
}

Bytes Truncated(Bytes stream, size_t keep) {
  stream.resize(keep);
  return stream;
}

Bytes RunLength(DWORD length, const Bytes& packets) {
  Bytes r(4);
  WriteLe32(&r[0], length);
  return Concat(r, packets);
}

TEST(PackedBufferDamage, EachKindHasItsError) {
  const Bytes abcRecord = {0x3F, 'a', 'b', 'c'};
  // Each stream is well formed up to its one fault, so that no earlier check answers first. For
  // instance 0x83 and 0x80 give runs of 6 and 3, 9 bytes against an L of 8. The CRC can stay 0
  // because these streams fail before it would matter.
  const struct {
    const char* what;
    Bytes stream;
    PackedError error;
  } cases[] = {
      {"short header", Bytes{1, 0, 0, 0, 0, 0}, PACKED_ERROR_HEADER},
      {"bit stream cut", Truncated(PackedAbc(), 20), PACKED_ERROR_BITS_EXHAUSTED},
      {"no bit stream", Truncated(PackedAbc(), 12), PACKED_ERROR_HUFFMAN_SHORT},
      {"escape of a known byte", Concat(Header(16, 0, 1), DoubleEscape()), PACKED_ERROR_ESCAPE_KNOWN},
      {"Huffman longer than L", WithHeaderField(PackedAbc(), 0, 15), PACKED_ERROR_HUFFMAN_OVERFLOW},
      {"Huffman shorter than L", WithHeaderField(PackedAbc(), 0, 17), PACKED_ERROR_HUFFMAN_SHORT},
      {"run-length length differs", StreamOf(RunLength(9, {0x85, 'x'}), 8, 0), PACKED_ERROR_RUN_LENGTH_HEADER},
      {"run-length length missing", StreamOf({4, 0}, 4, 0), PACKED_ERROR_RUN_LENGTH_HEADER},
      {"run packet without its byte", StreamOf(RunLength(10, {0x87}), 10, 0), PACKED_ERROR_RUN_TRUNCATED},
      {"literal cut short", StreamOf(RunLength(10, {0x09, 1, 2}), 10, 0), PACKED_ERROR_RUN_TRUNCATED},
      {"runs past L", StreamOf(RunLength(8, {0x83, 'x', 0x80, 'x'}), 8, 0), PACKED_ERROR_RUN_OVERFLOW},
      {"literal past L", StreamOf(RunLength(8, {0x82, 'x', 0x04, 1}), 8, 0), PACKED_ERROR_RUN_OVERFLOW},
      {"input left over", StreamOf(RunLength(8, {0x85, 'x', 0x01}), 8, 0), PACKED_ERROR_RUN_TRAILING},
      {"run-length stream longer than L", StreamOf(RunLength(4, {0x01, 'x', 0x01, 'y'}), 4, 0),
       PACKED_ERROR_HUFFMAN_OVERFLOW},
      {"record cut", StreamOf(Mtf(Truncated(Record(4, abcRecord, 1, 0), 10)), 10, 1), PACKED_ERROR_BLOCK_TRUNCATED},
      {"count word cut", StreamOf(Mtf({4, 0}), 2, 1), PACKED_ERROR_BLOCK_TRUNCATED},
      {"count 0", StreamOf(Mtf(Record(0, {}, 0, 0)), 12, 1), PACKED_ERROR_BLOCK_EMPTY},
      {"count above 65537", StreamOf(Mtf(Record(65538, {'?'}, 0, 0)), 13, 1), PACKED_ERROR_BLOCK_TOO_LARGE},
      {"first outside", StreamOf(Mtf(Record(4, abcRecord, 4, 0)), 16, 1), PACKED_ERROR_BLOCK_INDEX},
      {"last outside", StreamOf(Mtf(Record(4, abcRecord, 1, 0xFFFFFFFF)), 16, 1), PACKED_ERROR_BLOCK_INDEX},
  };
  for (const auto& c : cases) {
    const Unpacked u = Unpack(c.stream);
    EXPECT_EQ(u.ok, 0) << c.what;
    EXPECT_EQ(u.status, CPackedBuffer::STATUS_FAILED) << c.what;
    EXPECT_EQ(u.error, c.error) << c.what << ": got " << CPackedBuffer::ErrorText(u.error);
    // Unlike a CRC mismatch, a failed stage hands out no bytes at all.
    EXPECT_TRUE(u.data.empty()) << c.what;
  }
}

TEST(PackedBufferDamage, HugeAnnouncedLengthsAllocateNothingLarge) {
  // L near 4 GB with a few bytes of stream: refused by what the bits can give.
  const Unpacked plain = Unpack(WithHeaderField(PackedAbc(), 0, 0xFFFFFFF0));
  EXPECT_EQ(plain.error, PACKED_ERROR_HUFFMAN_SHORT);
  // Here the Huffman stage completes and its length word agrees with L, but the one packet yields
  // only 130 bytes before the input ends.
  const Unpacked runs = Unpack(StreamOf(RunLength(0xFFFFFFF0, {0xFF, 0}), 0xFFFFFFF0, 0));
  EXPECT_EQ(runs.error, PACKED_ERROR_RUN_TRUNCATED);
}

TEST(PackedBufferDamage, EveryPrefixAndFlippedBitFailsCleanly) {
  srand(7);
  const Bytes in = Make(Kind::Sparse, 3000);
  const Bytes stream = PackBytes(in.data(), in.size());
  for (size_t keep = 0; keep < stream.size(); ++keep) {
    EXPECT_EQ(Unpack(Truncated(stream, keep)).ok, 0) << keep;
  }
  // Starts after the 12-byte header. A step of 3 tries a third of the bits yet still reaches every
  // position within a byte, since 3 and 8 share no factor.
  for (size_t bit = 12 * 8; bit < stream.size() * 8; bit += 3) {
    Bytes damaged = stream;
    damaged[bit / 8] ^= static_cast<BYTE>(1 << (bit % 8));
    const Unpacked u = Unpack(damaged);
    // Either a stage notices or the CRC does; never the stored bytes unflagged.
    if (u.ok) {
      // Flipping an unused bit after END in the last byte changes nothing, so intact data without
      // a mismatch is a valid outcome.
      EXPECT_TRUE(u.status == CPackedBuffer::STATUS_CRC_MISMATCH || u.data == in) << bit;
    }
  }
}

}  // namespace
// clang-format on
