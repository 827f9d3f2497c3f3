// Finding the framed answer in what has arrived so far. Answers are
// collected over several receives, up to kReplyCap bytes, until their
// closing tag is there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr size_t kReplyCap = 16 * 1024;
inline constexpr size_t kReceiveChunk = 500;

enum class FrameStatus {
  kIncomplete,  // no complete frame yet: read on
  kFound,       // *text holds what lies between the opening and the last closing tag
};

// tag is "g44" or "g45". From the first "<" the data must begin "<" + tag;
// a "<" that begins anything else is skipped. The text starts 5 characters
// after the "<" and ends before the last "</" + tag + ">", which must come
// after the opening.
FrameStatus FindFrame(std::string_view data, std::string_view tag, std::string* text);

// The download answer: "<g46>98," length "," number "," name "," data.
struct DownloadHeader {
  size_t length = 0;
  long number = 0;
  std::string name;       // at most 29 characters kept
  size_t dataOffset = 0;  // where the data begin in the examined bytes
};

enum class HeaderStatus { kIncomplete, kFound, kDamaged };

// Looks for the header in data. kDamaged when a field is not a decimal
// number, a number overflows, or the length exceeds maxLength.
HeaderStatus FindDownloadHeader(std::string_view data, size_t maxLength, DownloadHeader* header);
