// CPackedBuffer unpacks one stream of the packed-data format: adaptive
// Huffman, run-length, move-to-front and an inverse block sort, checked
// against the CRC-32 in its header.
#pragma once

#include "platform/types.h"

// What went wrong in the last Decompress; each kind of damage has its own.
enum PackedError {
  PACKED_OK = 0,
  PACKED_ERROR_HEADER = 1,             // fewer than the 12 header bytes
  PACKED_ERROR_MEMORY = 2,             // an allocation failed
  PACKED_ERROR_BITS_EXHAUSTED = 3,     // the bit stream ends before END
  PACKED_ERROR_ESCAPE_KNOWN = 4,       // an escape carries a byte already in the tree
  PACKED_ERROR_HUFFMAN_OVERFLOW = 5,   // the Huffman stage would produce more than announced
  PACKED_ERROR_HUFFMAN_SHORT = 6,      // it produced fewer bytes than announced
  PACKED_ERROR_RUN_LENGTH_HEADER = 7,  // the run-length stream's length is missing or not L
  PACKED_ERROR_RUN_TRUNCATED = 8,      // the run-length stage runs out of input
  PACKED_ERROR_RUN_OVERFLOW = 9,       // it would produce more than L bytes
  PACKED_ERROR_RUN_TRAILING = 10,      // input is left over after L bytes
  PACKED_ERROR_BLOCK_TRUNCATED = 11,   // a block record does not fit in the remaining bytes
  PACKED_ERROR_BLOCK_EMPTY = 12,       // a block count of 0
  PACKED_ERROR_BLOCK_TOO_LARGE = 13,   // a block count above 65,537
  PACKED_ERROR_BLOCK_INDEX = 14,       // first or last outside the block
  PACKED_ERROR_CRC = 15,               // unpacked, but the CRC-32 differs (status 4)
};

class CPackedBuffer {
 public:
  enum Status { STATUS_NONE = 0, STATUS_FAILED = 1, STATUS_CRC_MISMATCH = 4 };

  CPackedBuffer();
  virtual ~CPackedBuffer();

  // Unpacks length bytes. Returns 1 with the bytes in GetData/GetSize (a CRC
  // mismatch still returns 1, with status 4), or 0 with status 1.
  int Decompress(const BYTE* packed, DWORD length);

  BYTE* GetData() const { return data; }
  DWORD GetSize() const { return size; }
  void FreeData();

  int GetStatus() const { return status; }
  PackedError GetError() const { return error; }
  static const char* ErrorText(PackedError error);

 private:
  BYTE* data;
  DWORD size;
  int status;
  PackedError error;
};
