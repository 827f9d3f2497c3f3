// The braced text form of GUIDs.
#include "platform/com.h"

namespace {

const char kHex[] = "0123456789ABCDEF";

int HexValue(OLECHAR c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// The byte order of the text form: Data1, Data2, Data3 big-endian, then the
// eight bytes of Data4; dashes after bytes 4, 6, 8 and 10.
void GuidBytes(const GUID& g, uint8_t out[16]) {
  for (int i = 0; i < 4; ++i) out[i] = uint8_t(g.Data1 >> (24 - 8 * i));
  out[4] = uint8_t(g.Data2 >> 8);
  out[5] = uint8_t(g.Data2);
  out[6] = uint8_t(g.Data3 >> 8);
  out[7] = uint8_t(g.Data3);
  for (int i = 0; i < 8; ++i) out[8 + i] = g.Data4[i];
}

// Takes a zero-based index, so 3 means after the fourth byte. Formatting and parsing both use it,
// which keeps the two layouts the same.
bool DashAfter(int byteIndex) { return byteIndex == 3 || byteIndex == 5 || byteIndex == 7 || byteIndex == 9; }

}  // namespace

// Needs room for 39 units: 32 digits, 4 dashes, 2 braces and the zero. The result counts the zero
// too, so success returns 39, and 0 means the buffer is missing or too small.
int StringFromGUID2(REFGUID guid, LPOLESTR out, int cchMax) {
  if (!out || cchMax < 39) return 0;
  uint8_t bytes[16];
  GuidBytes(guid, bytes);
  int n = 0;
  out[n++] = u'{';
  for (int i = 0; i < 16; ++i) {
    out[n++] = OLECHAR(kHex[bytes[i] >> 4]);
    out[n++] = OLECHAR(kHex[bytes[i] & 15]);
    if (DashAfter(i)) out[n++] = u'-';
  }
  out[n++] = u'}';
  out[n++] = 0;
  return n;
}

// The output is cleared before parsing, so text that is refused leaves GUID_NULL behind and never
// a half-filled value.
HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID clsid) {
  if (!clsid) return E_INVALIDARG;
  *clsid = GUID_NULL;
  if (!text || text[0] != u'{') return CO_E_CLASSSTRING;
  uint8_t bytes[16];
  int pos = 1;
  for (int i = 0; i < 16; ++i) {
    int hi = HexValue(text[pos]);
    // The second digit is read only if the first was valid. A terminating zero is no hex digit, so
    // short text stops here and is not read past its end.
    int lo = hi < 0 ? -1 : HexValue(text[pos + 1]);
    if (hi < 0 || lo < 0) return CO_E_CLASSSTRING;
    bytes[i] = uint8_t(hi << 4 | lo);
    pos += 2;
    if (DashAfter(i)) {
      if (text[pos] != u'-') return CO_E_CLASSSTRING;
      ++pos;
    }
  }
  // Anything after the closing brace is refused as well.
  if (text[pos] != u'}' || text[pos + 1] != 0) return CO_E_CLASSSTRING;
  GUID g;
  // Rebuilds the numbers from big-endian bytes: the text 12345678 gives bytes 12 34 56 78 and
  // Data1 0x12345678 on any host.
  g.Data1 = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
  g.Data2 = uint16_t(bytes[4] << 8 | bytes[5]);
  g.Data3 = uint16_t(bytes[6] << 8 | bytes[7]);
  for (int i = 0; i < 8; ++i) g.Data4[i] = bytes[8 + i];
  *clsid = g;
  return NOERROR;
}
