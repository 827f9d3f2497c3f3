// Case mapping and classes of single WCHARs. Only the scripts the game's
// texts can hold are mapped; the rules are ranges, kept as a table.
#include "platform/strings.h"

namespace {

// A range of capitals whose small letters lie `delta` above them; `step`
// 2 for ranges where capitals and small letters alternate.
struct CaseRange {
  WCHAR first;
  WCHAR last;
  int delta;
  int step;
};

const CaseRange kCaseRanges[] = {
    {u'A', u'Z', 32, 1},     {0x00C0, 0x00D6, 32, 1}, {0x00D8, 0x00DE, 32, 1}, {0x0100, 0x012F, 1, 2},
    {0x0132, 0x0137, 1, 2},  {0x0139, 0x0148, 1, 2},  {0x014A, 0x0177, 1, 2},  {0x0179, 0x017E, 1, 2},
    {0x0391, 0x03A1, 32, 1}, {0x03A3, 0x03AB, 32, 1}, {0x0410, 0x042F, 32, 1}, {0x0400, 0x040F, 80, 1},
    {0xFF21, 0xFF3A, 32, 1},
};

// Pairs outside the regular ranges.
const WCHAR kCasePairs[][2] = {
    {0x0178, 0x00FF},  // Y with diaeresis, a Windows-1252 letter
};

}  // namespace

WCHAR towlower(WCHAR c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? (WCHAR)(c + 32) : c;
  for (const CaseRange& r : kCaseRanges) {
    if (c >= r.first && c <= r.last) {
      if (r.step == 2) return ((c - r.first) % 2 == 0) ? (WCHAR)(c + r.delta) : c;
      return (WCHAR)(c + r.delta);
    }
  }
  for (const auto& p : kCasePairs) {
    if (c == p[0]) return p[1];
  }
  return c;
}

WCHAR towupper(WCHAR c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? (WCHAR)(c - 32) : c;
  for (const CaseRange& r : kCaseRanges) {
    int lo = r.first + r.delta;
    int hi = r.last + r.delta;
    if (r.step == 2) {
      lo = r.first + 1;
      hi = r.last;
      if (c >= lo && c <= hi && (c - r.first) % 2 == 1) return (WCHAR)(c - 1);
      continue;
    }
    if (c >= lo && c <= hi) {
      return (WCHAR)(c - r.delta);
    }
  }
  for (const auto& p : kCasePairs) {
    if (c == p[1]) return p[0];
  }
  return c;
}

BOOL iswdigit(WCHAR c) { return c >= u'0' && c <= u'9'; }

BOOL iswspace(WCHAR c) { return c == u' ' || (c >= 0x09 && c <= 0x0D) || c == 0x00A0 || c == 0x3000; }

BOOL iswalpha(WCHAR c) { return towlower(c) != towupper(c) || c == 0x00DF; }
