// Suffix sorting for the packer's block sort, by prefix doubling with radix
// passes: O(n log n) whatever the data, so long flat runs of art cost no
// more than noise.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

// Sorts the n + 1 suffix positions 0..n of s (position n is the empty
// suffix), a suffix that is a prefix of another sorting after it. Returns the
// positions in sorted order.
std::vector<uint32_t> SortSuffixes(const BYTE* s, uint32_t n);
