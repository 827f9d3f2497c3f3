#include "framework/skin/SuffixSort.h"

#include <algorithm>

std::vector<uint32_t> SortSuffixes(const BYTE* s, uint32_t n) {
  // The empty suffix acts as an end marker above every byte, which also makes
  // "a prefix sorts after" hold: comparison always stops at the marker.
  const uint32_t total = n + 1;
  std::vector<uint32_t> sa(total), rank(total), tmp(total), second(total);
  const uint32_t alphabet = 257;
  std::vector<uint32_t> bucket(total > alphabet ? total + 1 : alphabet + 1);

  auto symbol = [&](uint32_t i) { return i == n ? 256u : static_cast<uint32_t>(s[i]); };
  for (uint32_t i = 0; i < total; ++i) {
    ++bucket[symbol(i)];
  }
  for (uint32_t c = 1; c <= alphabet; ++c) {
    bucket[c] += bucket[c - 1];
  }
  for (uint32_t i = total; i-- > 0;) {
    sa[--bucket[symbol(i)]] = i;
  }
  // Ranks of the first character: equal characters share a rank.
  rank[sa[0]] = 0;
  uint32_t classes = 1;
  for (uint32_t i = 1; i < total; ++i) {
    if (symbol(sa[i]) != symbol(sa[i - 1])) {
      ++classes;
    }
    rank[sa[i]] = classes - 1;
  }

  for (uint32_t k = 1; classes < total; k *= 2) {
    // Order by the rank k places on: positions without one (their prefix
    // already holds the marker, so they are unique) go first.
    uint32_t m = 0;
    for (uint32_t i = total - (k < total ? k : total); i < total; ++i) {
      second[m++] = i;
    }
    for (uint32_t i = 0; i < total; ++i) {
      if (sa[i] >= k) {
        second[m++] = sa[i] - k;
      }
    }
    // Stable counting sort by the rank of the first half.
    std::fill(bucket.begin(), bucket.begin() + classes + 1, 0);
    for (uint32_t i = 0; i < total; ++i) {
      ++bucket[rank[i]];
    }
    for (uint32_t c = 1; c < classes; ++c) {
      bucket[c] += bucket[c - 1];
    }
    for (uint32_t i = total; i-- > 0;) {
      sa[--bucket[rank[second[i]]]] = second[i];
    }
    // New ranks from the pairs.
    auto rankAt = [&](uint32_t i) { return i < total ? rank[i] : UINT32_MAX; };
    tmp[sa[0]] = 0;
    classes = 1;
    for (uint32_t i = 1; i < total; ++i) {
      const uint32_t a = sa[i - 1];
      const uint32_t b = sa[i];
      if (rank[a] != rank[b] || rankAt(a + k) != rankAt(b + k)) {
        ++classes;
      }
      tmp[b] = classes - 1;
    }
    rank.swap(tmp);
  }
  return sa;
}
