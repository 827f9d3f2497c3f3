#include "framework/skin/PackedBuffer.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>

#include "framework/skin/ByteOrder.h"
#include "framework/skin/Crc32.h"
#include "framework/skin/HuffmanModel.h"
#include "framework/skin/PackedFormat.h"

// The block sort's eight-row stores lay out sixteen-bit lanes in words.
static_assert(std::endian::native == std::endian::little, "little-endian host expected");

namespace {

// A malloc'd block that frees itself unless released.
struct Block {
  BYTE* p = nullptr;
  ~Block() { free(p); }
  bool Allocate(size_t n) {
    p = static_cast<BYTE*>(malloc(n ? n : 1));
    return p != nullptr;
  }
  BYTE* Release() {
    BYTE* r = p;
    p = nullptr;
    return r;
  }
};

// Bits from the least significant end of each byte, refilled a word at a time.
class BitReader {
 public:
  BitReader(const BYTE* p, size_t n) : m_p(p), m_end(p + n) {}

  bool Bit(int* bit) {
    if (m_count == 0 && !Refill()) {
      return false;
    }
    *bit = static_cast<int>(m_bits & 1);
    m_bits >>= 1;
    --m_count;
    return true;
  }

  // The bits held, least significant first, and how many; Take drops n of them.
  uint64_t Word() const { return m_bits; }
  int Count() const { return m_count; }
  void Take(int n) {
    m_bits = n < 64 ? m_bits >> n : 0;
    m_count -= n;
  }
  void Fill() { Refill(); }

  bool Byte(int* value) {
    if (m_count < 8) {
      Refill();
      if (m_count < 8) {
        return false;
      }
    }
    *value = static_cast<int>(m_bits & 0xFF);
    m_bits >>= 8;
    m_count -= 8;
    return true;
  }

 private:
  bool Refill() {
    if (m_end - m_p >= 8) {
      // A whole word at once: no branch per byte.
      uint64_t word;
      memcpy(&word, m_p, 8);
      m_bits |= word << m_count;
      m_p += (63 - m_count) >> 3;
      m_count |= 56;
      return true;
    }
    while (m_count <= 56 && m_p < m_end) {
      m_bits |= static_cast<uint64_t>(*m_p++) << m_count;
      m_count += 8;
    }
    return m_count > 0;
  }

  const BYTE* m_p;
  const BYTE* m_end;
  uint64_t m_bits = 0;
  int m_count = 0;
};

// Huffman stage: symbols until END into out (room for capacity bytes).
PackedError DecodeHuffman(const BYTE* in, size_t inSize, BYTE* out, size_t capacity, size_t* produced) {
  CHuffmanModel* model = new (std::nothrow) CHuffmanModel();
  if (!model) {
    return PACKED_ERROR_MEMORY;
  }
  BitReader bits(in, inSize);
  const CHuffmanModel::Node* nodes = model->Nodes();
  size_t n = 0;
  PackedError result = PACKED_OK;
  int path[CHuffmanModel::kNodes];
  for (;;) {
    // The walk takes its bits from registers; the reader is refilled before
    // each symbol and only a walk deeper than what it holds asks again.
    bits.Fill();
    uint64_t word = bits.Word();
    int left = bits.Count();
    int node = 0;
    int depth = 0;
    int child;
    while (!CHuffmanModel::IsLeafChild(child = nodes[node].child)) {
      if (left == 0) {
        bits.Take(bits.Count());
        bits.Fill();
        word = bits.Word();
        left = bits.Count();
        if (left == 0) {
          result = PACKED_ERROR_BITS_EXHAUSTED;
          break;
        }
      }
      path[depth++] = node;
      node = child + static_cast<int>(word & 1);
      word >>= 1;
      --left;
    }
    if (result != PACKED_OK) {
      break;
    }
    bits.Take(bits.Count() - left);
    path[depth++] = node;
    int symbol = CHuffmanModel::SymbolOfChild(child);
    if (symbol == CHuffmanModel::kEnd) {
      break;
    }
    if (symbol == CHuffmanModel::kEscape) {
      if (!bits.Byte(&symbol)) {
        result = PACKED_ERROR_BITS_EXHAUSTED;
        break;
      }
      if (model->HasSymbol(symbol) || !model->HasRoom()) {
        result = PACKED_ERROR_ESCAPE_KNOWN;
        break;
      }
      model->AddSymbol(symbol);
      depth = 0;  // the new leaf is not on the path walked
    }
    if (n == capacity) {
      result = PACKED_ERROR_HUFFMAN_OVERFLOW;
      break;
    }
    out[n++] = static_cast<BYTE>(symbol);
    if (depth) {
      model->UpdateAlong(symbol, path, depth);
    } else {
      model->Update(symbol);
    }
  }
  delete model;
  *produced = n;
  return result;
}

// For a move-to-front index k below 16: the bytes of the table's first two
// words that change, 0 to k.
struct FrontMoves {
  uint64_t m[16][2];
  constexpr FrontMoves() : m() {
    for (int k = 0; k < 16; ++k) {
      for (int b = 0; b <= k; ++b) {
        m[k][b / 8] |= 0xFFull << (8 * (b % 8));
      }
    }
  }
};
constexpr FrontMoves kFrontMoves;

// The move-to-front table of the byte values. Block-sorted art gives mostly
// index 0, the byte in front; other small indices are shifted by hand.
class MoveToFront {
 public:
  MoveToFront() {
    for (int i = 0; i < 256; ++i) {
      m_table[i] = static_cast<BYTE>(i);
    }
  }
  BYTE Front() const { return m_table[0]; }
  // The byte at index k (not 0), which moves to the front.
  BYTE Take(BYTE k) {
    const BYTE v = m_table[k];
    if (k < 16) {
      // The first sixteen as two words, shifted up a byte in registers and
      // stored where they were loaded, without a loop of k steps.
      static constexpr uint64_t kAll = ~0ull;
      const uint64_t* mask = kFrontMoves.m[k];
      uint64_t lo;
      uint64_t hi;
      memcpy(&lo, m_table, 8);
      memcpy(&hi, m_table + 8, 8);
      const uint64_t shiftedHi = (hi << 8) | (lo >> 56);
      const uint64_t shiftedLo = (lo << 8) | v;
      lo = (lo & (kAll ^ mask[0])) | (shiftedLo & mask[0]);
      hi = (hi & (kAll ^ mask[1])) | (shiftedHi & mask[1]);
      memcpy(m_table, &lo, 8);
      memcpy(m_table + 8, &hi, 8);
      return v;
    }
    memmove(m_table + 1, m_table, k);
    m_table[0] = v;
    return v;
  }

 private:
  alignas(8) BYTE m_table[256];
};

// The byte counts of each block's last column, taken from the run-length
// stage's runs as it writes them, which spares the block sort a counting
// pass over every byte. Spans arrive in order; the stage's own output tells
// where each block record and its column begin. On a count the block sort
// would refuse, counting stops and the block sort counts for itself.
class ColumnCounts {
 public:
  ~ColumnCounts() { free(m_counts); }
  bool Allocate(size_t total) {
    m_capacity = total / packed::kBlockSize + 1;
    m_counts = static_cast<DWORD(*)[256]>(calloc(m_capacity, sizeof(DWORD[256])));
    return m_counts != nullptr;
  }
  // out[pos, pos + len) now holds len copies of v.
  void Span(const BYTE* out, size_t pos, size_t len, BYTE v) {
    if (pos + len <= m_fastEnd) {
      m_current[v] += static_cast<DWORD>(len);
      return;
    }
    SpanAcross(out, pos, len, v);
  }
  // out[pos, pos + len) now holds these bytes.
  void Written(const BYTE* out, size_t pos, size_t len) {
    if (pos + len <= m_fastEnd) {
      for (size_t i = pos; i < pos + len; ++i) {
        ++m_current[out[i]];
      }
      return;
    }
    for (size_t i = pos; i < pos + len; ++i) {
      Span(out, i, 1, out[i]);
    }
  }
  // The counts of the block records taken whole; null for any later one.
  const DWORD* Block(size_t b) const {
    return b + 1 < m_blocks || (b + 1 == m_blocks && m_done) ? m_counts[b] : nullptr;
  }

 private:
  void SpanAcross(const BYTE* out, size_t pos, size_t len, BYTE v) {
    const size_t end = pos + len;
    while (pos < end && !m_stopped) {
      if (pos < m_columnBegin) {
        pos = end < m_columnBegin ? end : m_columnBegin;  // count field or trailer
        if (pos < m_columnBegin) {
          break;
        }
        // The count field is written: the column follows.
        const DWORD count = ReadLe32(out + m_columnBegin - 4);
        if (count == 0 || count > packed::kMaxBlockCount || m_blocks == m_capacity) {
          m_stopped = true;
          break;
        }
        m_current = m_counts[m_blocks++];
        m_done = false;
        m_columnEnd = m_columnBegin + count;
        m_fastEnd = m_columnEnd;
        continue;
      }
      // Within the column, up to its end.
      const size_t stop = end < m_columnEnd ? end : m_columnEnd;
      m_current[v] += static_cast<DWORD>(stop - pos);
      pos = stop;
      if (pos == m_columnEnd) {
        m_done = true;
        m_fastEnd = 0;
        m_columnBegin = m_columnEnd + 8 + 4;  // first and last, then the next count field
        m_columnEnd = m_columnBegin;
      }
    }
  }

  DWORD (*m_counts)[256] = nullptr;
  DWORD* m_current = nullptr;  // the counts of the block begun last
  size_t m_capacity = 0;
  size_t m_blocks = 0;  // begun
  bool m_done = false;  // the last begun one is complete
  bool m_stopped = false;
  size_t m_columnBegin = 4;
  size_t m_columnEnd = 4;
  size_t m_fastEnd = 0;  // spans ending by here fall in the current column
};

// Run-length and move-to-front stages at once, from in (the Huffman output)
// into out, exactly total bytes: a run of index 0 is a run of the front byte.
PackedError DecodeRunLength(const BYTE* in, size_t inSize, BYTE* out, size_t total, ColumnCounts* tally) {
  MoveToFront table;
  size_t pos = 4;
  size_t n = 0;
  while (n < total) {
    if (pos >= inSize) {
      return PACKED_ERROR_RUN_TRUNCATED;
    }
    const BYTE c = in[pos++];
    if (c & 0x80) {
      if (pos >= inSize) {
        return PACKED_ERROR_RUN_TRUNCATED;
      }
      const size_t run = (c & 0x7F) + packed::kRunMin;
      if (run > total - n) {
        return PACKED_ERROR_RUN_OVERFLOW;
      }
      const BYTE k = in[pos++];
      if (k == 0) {
        const BYTE front = table.Front();
        if (total - n >= run + 8) {
          // Eight at a time, the last word past the run: the bytes after
          // it are written next. Shorter than a call for these lengths.
          const uint64_t eight = 0x0101010101010101ull * front;
          for (size_t i = 0; i < run; i += 8) {
            memcpy(out + n + i, &eight, 8);
          }
        } else {
          memset(out + n, front, run);
        }
        tally->Span(out, n, run, front);
      } else {
        for (size_t i = 0; i < run; ++i) {
          out[n + i] = table.Take(k);
        }
        tally->Written(out, n, run);
      }
      n += run;
    } else {
      const size_t literal = c & 0x7F;
      if (literal > total - n) {
        return PACKED_ERROR_RUN_OVERFLOW;
      }
      if (literal > inSize - pos) {
        return PACKED_ERROR_RUN_TRUNCATED;
      }
      for (size_t i = 0; i < literal; ++i) {
        const BYTE k = in[pos + i];
        out[n + i] = k == 0 ? table.Front() : table.Take(k);
      }
      tally->Written(out, n, literal);
      pos += literal;
      n += literal;
    }
  }
  return pos == inSize ? PACKED_OK : PACKED_ERROR_RUN_TRAILING;
}

// The move-to-front stage on its own, in place, for streams without runs.
void InverseMoveToFront(BYTE* p, size_t n) {
  MoveToFront table;
  for (size_t i = 0; i < n; ++i) {
    p[i] = p[i] == 0 ? table.Front() : table.Take(p[i]);
  }
}

// Inverse block sort of every block record in in; out has room for inSize bytes.
PackedError InverseBlockSort(const BYTE* in, size_t inSize, const ColumnCounts* tally, BYTE* out,
                             size_t* produced) {
  uint16_t* next = nullptr;
  uint16_t* back = nullptr;
  size_t pos = 0;
  size_t n = 0;
  size_t block = 0;
  PackedError result = PACKED_OK;
  while (pos < inSize) {
    if (inSize - pos < 4) {
      result = PACKED_ERROR_BLOCK_TRUNCATED;
      break;
    }
    const DWORD count = ReadLe32(in + pos);
    if (count == 0) {
      result = PACKED_ERROR_BLOCK_EMPTY;
      break;
    }
    if (count > packed::kMaxBlockCount) {
      result = PACKED_ERROR_BLOCK_TOO_LARGE;
      break;
    }
    if (inSize - pos - 4 < static_cast<size_t>(count) + 8) {
      result = PACKED_ERROR_BLOCK_TRUNCATED;
      break;
    }
    const BYTE* column = in + pos + 4;
    const DWORD first = ReadLe32(column + count);
    const DWORD last = ReadLe32(column + count + 4);
    if (first >= count || last >= count) {
      result = PACKED_ERROR_BLOCK_INDEX;
      break;
    }
    if (!next) {
      // No block is longer than the bytes that hold them all.
      const size_t rows = inSize < packed::kMaxBlockCount ? inSize : packed::kMaxBlockCount;
      next = static_cast<uint16_t*>(malloc(2 * sizeof(uint16_t) * rows));
      if (!next) {
        result = PACKED_ERROR_MEMORY;
        break;
      }
      back = next + rows;
    }
    // Symbol 256 is the end marker at row last, greater than every byte.
    // Four sets of counters keep equal neighbours from waiting on each other.
    DWORD counts[4][256] = {};
    DWORD i = 0;
    const DWORD* tallied = tally ? tally->Block(block) : nullptr;
    if (tallied) {
      memcpy(counts[0], tallied, sizeof(counts[0]));
    } else {
      for (; i + 4 <= count; i += 4) {
        ++counts[0][column[i]];
        ++counts[1][column[i + 1]];
        ++counts[2][column[i + 2]];
        ++counts[3][column[i + 3]];
      }
      for (; i < count; ++i) {
        ++counts[0][column[i]];
      }
    }
    ++block;
    DWORD start[257];
    DWORD limit[256];  // where each symbol's slots end
    DWORD sum = 0;
    for (int s = 0; s < 256; ++s) {
      start[s] = sum;
      sum += counts[0][s] + counts[1][s] + counts[2][s] + counts[3][s] - (s == column[last] ? 1 : 0);
      limit[s] = sum;
    }
    start[256] = sum;
    // next leads forward, from the row of suffix p to that of p + 1; back
    // leads the other way. Sixteen bits each keep both tables, the column
    // and the output within the second-level cache. The one row index that
    // needs a seventeenth bit (65,536, the end marker's row of a full block)
    // is neither left forward nor entered back by the walks below, and a
    // cut-off value still names a row of the block.
    // Block-sorted art comes in long runs of one byte, placed a run at a
    // time so that a counter does not wait on its own last update.
    for (i = 0; i < count;) {
      if (i == last) {
        const DWORD slot = start[256]++;
        next[slot] = static_cast<uint16_t>(i);
        back[i] = static_cast<uint16_t>(slot);
        ++i;
        continue;
      }
      const BYTE c = column[i];
      const DWORD end = last > i ? last : count;
      const uint64_t eight = 0x0101010101010101ull * c;
      DWORD slot = start[c];
      DWORD j = i;
      // Eight rows at a time, four sixteen-bit links per word; kept below
      // the indices that would carry from one lane into the next. All eight
      // are written even where the run ends sooner: the rows after it come
      // next, and the slots after it, within this symbol's own, later.
      const DWORD wordEnd = end < 65528 ? end : 65528;
      const DWORD slotEnd = limit[c] < 65528 ? limit[c] : 65528;
      while (j + 8 <= wordEnd && slot + 8 <= slotEnd) {
        constexpr uint64_t kLanes = 0x0001000100010001ull;
        constexpr uint64_t kSteps = 0x0003000200010000ull;
        const uint64_t rows[2] = {j * kLanes + kSteps, (j + 4) * kLanes + kSteps};
        const uint64_t slots[2] = {slot * kLanes + kSteps, (slot + 4) * kLanes + kSteps};
        memcpy(next + slot, rows, 16);
        memcpy(back + j, slots, 16);
        uint64_t word;
        memcpy(&word, column + j, 8);
        const uint64_t other = word ^ eight;
        if (other != 0) {
          const DWORD run = static_cast<DWORD>(std::countr_zero(other)) / 8;
          j += run;  // the byte at j now differs: the loop below ends at once
          slot += run;
          break;
        }
        j += 8;
        slot += 8;
      }
      for (; j < end && column[j] == c; ++j, ++slot) {
        next[slot] = static_cast<uint16_t>(j);
        back[j] = static_cast<uint16_t>(slot);
      }
      start[c] = slot;
      i = j;
    }
    BYTE* o = out + n;
    const DWORD length = count - 1;
    if (length > 0) {
      // Two walks at once: forward from the row of suffix 1 fills [0, half),
      // back from the end marker's row, the last, fills [half, length).
      const DWORD half = length / 2;
      DWORD k = 0;
      DWORD ahead = first;
      if (half > 0) {
        o[0] = column[ahead];
        ahead = next[ahead];
        k = 1;
      }
      DWORD m = length - 1;  // filled from m on
      DWORD behind = count - 1;
      o[m] = column[behind];
      behind = back[behind];
      while (k < half && m > half) {
        o[k++] = column[ahead];
        o[--m] = column[behind];
        ahead = next[ahead];
        behind = back[behind];
      }
      while (k < half) {
        o[k++] = column[ahead];
        ahead = next[ahead];
      }
      while (m > half) {
        o[--m] = column[behind];
        behind = back[behind];
      }
    }
    n += count - 1;
    pos += 4 + static_cast<size_t>(count) + 8;
  }
  free(next);
  *produced = n;
  return result;
}

PackedError Unpack(const BYTE* packedData, DWORD length, BYTE** result, DWORD* resultSize, bool* crcMatches) {
  if (!packedData || length < packed::kHeaderSize) {
    return PACKED_ERROR_HEADER;
  }
  const DWORD total = ReadLe32(packedData);
  const DWORD crc = ReadLe32(packedData + 4);
  const bool runLength = ReadLe32(packedData + 8) == packed::kFlagsRunLength;
  const BYTE* bitStream = packedData + packed::kHeaderSize;
  const size_t bitBytes = length - packed::kHeaderSize;

  // Each symbol takes at least one bit, which bounds what the stream can give.
  const uint64_t mostSymbols = static_cast<uint64_t>(bitBytes) * 8;
  if (!runLength && total > mostSymbols) {
    return PACKED_ERROR_HUFFMAN_SHORT;
  }
  const size_t huffCapacity = static_cast<size_t>(total < mostSymbols ? total : mostSymbols);
  Block huff;
  if (!huff.Allocate(huffCapacity)) {
    return PACKED_ERROR_MEMORY;
  }
  size_t huffSize = 0;
  PackedError e = DecodeHuffman(bitStream, bitBytes, huff.p, huffCapacity, &huffSize);
  if (e != PACKED_OK) {
    return e;
  }

  Block sorted;
  ColumnCounts tally;
  if (runLength) {
    if (huffSize < 4 || ReadLe32(huff.p) != total) {
      return PACKED_ERROR_RUN_LENGTH_HEADER;
    }
    // A two-byte run packet gives at most 130 bytes.
    if (total > static_cast<uint64_t>(huffSize - 4) * (packed::kRunMax / 2)) {
      return PACKED_ERROR_RUN_TRUNCATED;
    }
    if (!sorted.Allocate(total) || !tally.Allocate(total)) {
      return PACKED_ERROR_MEMORY;
    }
    e = DecodeRunLength(huff.p, huffSize, sorted.p, total, &tally);
    if (e != PACKED_OK) {
      return e;
    }
  } else {
    if (huffSize != total) {
      return PACKED_ERROR_HUFFMAN_SHORT;
    }
    sorted.p = huff.Release();
    InverseMoveToFront(sorted.p, total);
  }

  Block out;
  if (!out.Allocate(total)) {
    return PACKED_ERROR_MEMORY;
  }
  size_t outSize = 0;
  e = InverseBlockSort(sorted.p, total, runLength ? &tally : nullptr, out.p, &outSize);
  if (e != PACKED_OK) {
    return e;
  }
  *crcMatches = Crc32(out.p, outSize) == crc;
  *resultSize = static_cast<DWORD>(outSize);
  *result = out.Release();
  return PACKED_OK;
}

}  // namespace

CPackedBuffer::CPackedBuffer() : data(nullptr), size(0), status(STATUS_NONE), error(PACKED_OK) {}

CPackedBuffer::~CPackedBuffer() { FreeData(); }

void CPackedBuffer::FreeData() {
  free(data);
  data = nullptr;
  size = 0;
}

int CPackedBuffer::Decompress(const BYTE* packedData, DWORD length) {
  FreeData();
  bool crcMatches = false;
  BYTE* result = nullptr;
  DWORD resultSize = 0;
  error = Unpack(packedData, length, &result, &resultSize, &crcMatches);
  if (error != PACKED_OK) {
    status = STATUS_FAILED;
    return 0;
  }
  data = result;
  size = resultSize;
  status = crcMatches ? STATUS_NONE : STATUS_CRC_MISMATCH;
  if (!crcMatches) {
    error = PACKED_ERROR_CRC;
  }
  return 1;
}

const char* CPackedBuffer::ErrorText(PackedError e) {
  static const char* const kTexts[] = {
      "no error",
      "shorter than the 12-byte header",
      "out of memory",
      "bit stream ends before its end symbol",
      "escape carries a byte already in the tree",
      "Huffman stage produces more bytes than announced",
      "Huffman stage produces fewer bytes than announced",
      "run-length stream length missing or not as announced",
      "run-length stage runs out of input",
      "run-length stage produces more bytes than announced",
      "run-length stage leaves input unused",
      "block record does not fit in the remaining bytes",
      "block count of 0",
      "Argument > BLOCK_SIZE+1",
      "block's first or last row outside the block",
      "CRC-32 of the unpacked bytes differs from the stored one",
  };
  const unsigned i = static_cast<unsigned>(e);
  return i < sizeof(kTexts) / sizeof(kTexts[0]) ? kTexts[i] : "unknown error";
}
