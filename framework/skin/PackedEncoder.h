// The packer of the packed-data format, for the tools that build skins: the
// exact inverse of CPackedBuffer::Decompress.
#pragma once

#include <vector>

#include "platform/types.h"

// Packs size bytes into a complete stream (header and bit stream).
std::vector<BYTE> PackBytes(const BYTE* data, size_t size);

// The stages on their own, for checking a stream stage by stage.
std::vector<BYTE> BlockSortStage(const BYTE* data, size_t size);
void MoveToFrontStage(std::vector<BYTE>* bytes);
// The adaptive Huffman bit stream of bytes, closed by END.
std::vector<BYTE> HuffmanStage(const std::vector<BYTE>& bytes);
// Run-length coded form with its 4-byte length; empty when it would not be
// shorter than the input.
std::vector<BYTE> RunLengthStage(const std::vector<BYTE>& bytes);
