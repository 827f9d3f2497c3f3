/*
 * Looks through the bytes received so far and tells the caller whether to read on, take the answer
 * or give up. Neither finder keeps state: each call scans from the start of data, so the caller
 * can repeat it with a longer buffer after the next receive. FindDownloadHeader steps through its
 * fields with ReadNumber, which moves a shared position from comma to comma. Results are written
 * only when kFound is returned.
 */
#include "netrelay/wire/ReplyFrame.h"

namespace {

constexpr size_t kOpenLength = 5;  // "<g44>" or "<g45>"
constexpr std::string_view kDownloadMark = "<g46>98";
constexpr size_t kNameKept = 29;
// The largest 18-digit number is below 2^64, so the multiplication in ReadNumber cannot overflow.
constexpr size_t kMaxDigits = 18;

enum class NumberStatus { kIncomplete, kFound, kDamaged };

// Decimal digits up to the next comma at *pos; moves *pos past the comma.
NumberStatus ReadNumber(std::string_view data, size_t* pos, unsigned long long* value) {
  size_t comma = data.find(',', *pos);
  if (comma == std::string_view::npos) {
    // More digits may still come; anything else can never become a number.
    for (size_t i = *pos; i < data.size(); ++i) {
      if (data[i] < '0' || data[i] > '9') return NumberStatus::kDamaged;
    }
    // Exactly 18 digits may still be followed by their comma; a 19th rules the number out without
    // waiting for more.
    return data.size() - *pos > kMaxDigits ? NumberStatus::kDamaged : NumberStatus::kIncomplete;
  }
  // An empty field, as in "98,,", is damaged and does not count as 0.
  if (comma == *pos || comma - *pos > kMaxDigits) return NumberStatus::kDamaged;
  unsigned long long v = 0;
  for (size_t i = *pos; i < comma; ++i) {
    if (data[i] < '0' || data[i] > '9') return NumberStatus::kDamaged;
    v = v * 10 + static_cast<unsigned>(data[i] - '0');
  }
  *value = v;
  *pos = comma + 1;
  return NumberStatus::kFound;
}

}  // namespace

FrameStatus FindFrame(std::string_view data, std::string_view tag, std::string* text) {
  const std::string open = "<" + std::string(tag);
  const std::string close = "</" + std::string(tag) + ">";
  size_t from = 0;
  for (;;) {
    size_t start = data.find('<', from);
    // A tail such as "<g4" may still grow into the opening, so it waits for more bytes and is not
    // skipped.
    if (start == std::string_view::npos || data.size() - start < open.size()) return FrameStatus::kIncomplete;
    if (data.compare(start, open.size(), open) != 0) {
      from = start + 1;
      continue;
    }
    // Searching from the back keeps an earlier closing tag as part of the text. In "<g44>ok</g44>"
    // start is 0 and end is 7, so 2 characters are taken from offset 5.
    size_t end = data.rfind(close);
    if (end == std::string_view::npos || end < start + kOpenLength) return FrameStatus::kIncomplete;
    text->assign(data.substr(start + kOpenLength, end - (start + kOpenLength)));
    return FrameStatus::kFound;
  }
}

HeaderStatus FindDownloadHeader(std::string_view data, size_t maxLength, DownloadHeader* header) {
  size_t mark = data.find(kDownloadMark);
  if (mark == std::string_view::npos) return HeaderStatus::kIncomplete;
  size_t pos = mark + kDownloadMark.size();
  if (pos >= data.size()) return HeaderStatus::kIncomplete;
  if (data[pos] != ',') return HeaderStatus::kDamaged;
  ++pos;
  unsigned long long length = 0, number = 0;
  NumberStatus s = ReadNumber(data, &pos, &length);
  if (s != NumberStatus::kFound)
    return s == NumberStatus::kDamaged ? HeaderStatus::kDamaged : HeaderStatus::kIncomplete;
  if (length > maxLength) return HeaderStatus::kDamaged;
  s = ReadNumber(data, &pos, &number);
  if (s != NumberStatus::kFound)
    return s == NumberStatus::kDamaged ? HeaderStatus::kDamaged : HeaderStatus::kIncomplete;
  if (number > 0x7fffffffULL) return HeaderStatus::kDamaged;
  size_t comma = data.find(',', pos);
  if (comma == std::string_view::npos) return HeaderStatus::kIncomplete;
  header->length = static_cast<size_t>(length);
  header->number = static_cast<long>(number);
  // Only the kept name is cut; dataOffset still counts from the real comma. In
  // "<g46>98,12,3,a.txt," the name starts at 13, its comma is at 18 and the data begin at 19.
  header->name.assign(data.substr(pos, std::min(comma - pos, kNameKept)));
  header->dataOffset = comma + 1;
  return HeaderStatus::kFound;
}
