/*
 * Packs bytes through a block sort, move-to-front, an optional run-length pass and adaptive
 * Huffman coding, behind a 12-byte header. Each stage works on the whole output of the one before,
 * block counts and row indices included. PackBytes fixes the order; the stages share no state, and
 * the Huffman model lives for one call.
 */
#include "framework/skin/PackedEncoder.h"

#include <cstring>

#include "framework/skin/ByteOrder.h"
#include "framework/skin/Crc32.h"
#include "framework/skin/HuffmanModel.h"
#include "framework/skin/PackedFormat.h"
#include "framework/skin/SuffixSort.h"

namespace {

void AppendLe32(std::vector<BYTE>* out, DWORD v) {
  BYTE b[4];
  WriteLe32(b, v);
  out->insert(out->end(), b, b + 4);
}

// Bits into bytes from the least significant end.
class BitWriter {
 public:
  explicit BitWriter(std::vector<BYTE>* out) : out_(out) {}
  void Put(uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
      bits_ |= ((value >> i) & 1u) << used_;
      if (++used_ == 8) {
        out_->push_back(static_cast<BYTE>(bits_));
        bits_ = 0;
        used_ = 0;
      }
    }
  }
  // The last byte's unused high bits stay zero. Call it only after the final code: a flush between
  // codes would put padding into the stream.
  void Flush() {
    if (used_) {
      out_->push_back(static_cast<BYTE>(bits_));
      bits_ = 0;
      used_ = 0;
    }
  }

 private:
  std::vector<BYTE>* out_;
  uint32_t bits_ = 0;
  int used_ = 0;
};

// The code of a symbol's leaf: the path from the root, root first; 1 for the
// child at child + 1.
void PutCode(const CHuffmanModel& model, int symbol, BitWriter* bits) {
  int path[CHuffmanModel::kNodes];
  int depth = 0;
  for (int node = model.LeafOf(symbol); node != 0; node = model.Parent(node)) {
    path[depth++] = node == model.Nodes()[model.Parent(node)].child + 1 ? 1 : 0;
  }
  while (depth > 0) {
    bits->Put(path[--depth], 1);
  }
}

}  // namespace

std::vector<BYTE> HuffmanStage(const std::vector<BYTE>& in) {
  std::vector<BYTE> out;
  CHuffmanModel* model = new CHuffmanModel();
  BitWriter bits(&out);
  for (BYTE c : in) {
    // A new byte goes out as the escape code plus 8 raw bits, written before AddSymbol and Update
    // change the tree: a reader can repeat those changes only once it knows the byte.
    if (!model->HasSymbol(c)) {
      PutCode(*model, CHuffmanModel::kEscape, &bits);
      bits.Put(c, 8);
      model->AddSymbol(c);
    } else {
      PutCode(*model, c, &bits);
    }
    model->Update(c);
  }
  PutCode(*model, CHuffmanModel::kEnd, &bits);
  bits.Flush();
  delete model;
  return out;
}

// Each record is the count n + 1, one byte per sorted row, then first and last. For the block "ba"
// the suffix order is 1, 0, 2, giving count 3, bytes b?a, first 0 and last 1.
std::vector<BYTE> BlockSortStage(const BYTE* data, size_t size) {
  std::vector<BYTE> out;
  for (size_t start = 0; start < size; start += packed::kBlockSize) {
    const uint32_t n = static_cast<uint32_t>(size - start < packed::kBlockSize ? size - start : packed::kBlockSize);
    const BYTE* block = data + start;
    const std::vector<uint32_t> sa = SortSuffixes(block, n);
    AppendLe32(&out, n + 1);
    DWORD first = 0;
    DWORD last = 0;
    for (uint32_t row = 0; row <= n; ++row) {
      const uint32_t p = sa[row];
      out.push_back(p == 0 ? packed::kPlaceholder : block[p - 1]);
      if (p == 1) {
        first = row;
      } else if (p == 0) {
        last = row;
      }
    }
    AppendLe32(&out, first);
    AppendLe32(&out, last);
  }
  return out;
}

// The table carries over from block to block. Bytes 5, 5, 0 become 5, 0, 1: repeats turn into
// zeros, which the run-length pass can shorten.
void MoveToFrontStage(std::vector<BYTE>* bytes) {
  BYTE table[256];
  for (int i = 0; i < 256; ++i) {
    table[i] = static_cast<BYTE>(i);
  }
  for (BYTE& b : *bytes) {
    const BYTE v = b;
    BYTE k = 0;
    while (table[k] != v) {
      ++k;
    }
    memmove(table + 1, table, k);
    table[0] = v;
    b = k;
  }
}

std::vector<BYTE> RunLengthStage(const std::vector<BYTE>& in) {
  std::vector<BYTE> out;
  AppendLe32(&out, static_cast<DWORD>(in.size()));
  std::vector<BYTE> literal;
  auto flushLiteral = [&]() {
    if (!literal.empty()) {
      out.push_back(static_cast<BYTE>(literal.size()));
      out.insert(out.end(), literal.begin(), literal.end());
      literal.clear();
    }
  };
  size_t i = 0;
  while (i < in.size()) {
    size_t run = 1;
    while (i + run < in.size() && run < packed::kRunMax && in[i + run] == in[i]) {
      ++run;
    }
    // Run lengths 3 to 130 map to 0x80 to 0xFF, so a run of 5 is 0x82 and the byte. Literal counts
    // stop at 127, which keeps their top bit clear.
    if (run >= packed::kRunMin) {
      flushLiteral();
      out.push_back(static_cast<BYTE>(0x80 | (run - packed::kRunMin)));
      out.push_back(in[i]);
      i += run;
    } else {
      literal.push_back(in[i++]);
      if (literal.size() == packed::kLiteralMax) {
        flushLiteral();
      }
    }
    // The output never shrinks, so once it reaches the input's size the result cannot be shorter.
    if (out.size() >= in.size()) {
      return {};
    }
  }
  flushLiteral();
  if (out.size() >= in.size()) {
    return {};
  }
  return out;
}

std::vector<BYTE> PackBytes(const BYTE* data, size_t size) {
  std::vector<BYTE> sorted = BlockSortStage(data, size);
  MoveToFrontStage(&sorted);
  const std::vector<BYTE> runs = RunLengthStage(sorted);

  std::vector<BYTE> out;
  // The size field counts the block-sorted bytes, not the input's, while the CRC covers the
  // original data.
  AppendLe32(&out, static_cast<DWORD>(sorted.size()));
  AppendLe32(&out, Crc32(data, size));
  AppendLe32(&out, runs.empty() ? packed::kFlagsNoRunLength : packed::kFlagsRunLength);
  const std::vector<BYTE> bits = HuffmanStage(runs.empty() ? sorted : runs);
  out.insert(out.end(), bits.begin(), bits.end());
  return out;
}
