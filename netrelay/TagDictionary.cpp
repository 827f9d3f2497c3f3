/*
 * Turns a game's XML tag list into a byte array of fixed-size TagEntry records and looks records
 * up by id. Load takes the text from the module's resources or, failing that, from a file, and
 * passes it to LoadText, which parses it, collects the records in a vector and copies them into a
 * new SAFEARRAY. The table and its count belong to the caller and are replaced together, only once
 * the new array is filled. Find expects that same pair.
 */
#include "netrelay/TagDictionary.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "netrelay/GameNames.h"
#include "netrelay/NetMessages.h"
#include "platform/file.h"
#include "platform/registry.h"
#include "platform/resource.h"
#include "platform/strings.h"
#include "platform/xmldom.h"

namespace {

// Resource ids by game index; 0: the game reads a file.
const int kResourceIds[kGameNameCount] = {101, 0, 103, 0, 104, 102, 105};

const DWORD kReadPiece = 2047;

// Releases a COM pointer when it goes out of scope.
template <class T>
class CHeld {
 public:
  CHeld() = default;
  ~CHeld() {
    if (m_p) m_p->Release();
  }
  CHeld(const CHeld&) = delete;
  CHeld& operator=(const CHeld&) = delete;
  // Gives the bare slot to calls that return an interface. It does not release a pointer already
  // held, so it is for an empty holder; the loops here declare a new one on each pass.
  T** operator&() { return &m_p; }
  T* operator->() const { return m_p; }
  explicit operator bool() const { return m_p != nullptr; }

 private:
  T* m_p = nullptr;
};

class CBstr {
 public:
  CBstr() = default;
  explicit CBstr(std::u16string_view s) : m_s(SysAllocStringLen(s.data(), UINT(s.size()))) {}
  ~CBstr() { SysFreeString(m_s); }
  CBstr(const CBstr&) = delete;
  CBstr& operator=(const CBstr&) = delete;
  BSTR* operator&() { return &m_s; }
  BSTR get() const { return m_s; }
  // A null BSTR has length 0 and reads as an empty text.
  std::u16string_view view() const { return std::u16string_view(m_s ? m_s : u"", SysStringLen(m_s)); }

 private:
  BSTR m_s = nullptr;
};

// The decimal value modulo 256, read up to the first other character.
uint8_t DecimalByte(std::u16string_view text) {
  unsigned value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') break;
    // Reducing at each digit keeps the value from overflowing: "300" runs 3, 30, 300 % 256 = 44.
    // "12a" gives 12, and a text without a leading digit gives 0.
    value = (value * 10 + unsigned(c - u'0')) % 256;
  }
  return uint8_t(value);
}

template <size_t N>
void CopyField(WCHAR (&field)[N], std::u16string_view text) {
  // Text that is too long is cut to N - 1 characters, leaving room for the terminator.
  size_t n = std::min(text.size(), N - 1);
  std::copy(text.begin(), text.begin() + n, field);
  field[n] = 0;
}

// Fills only the fields whose elements are present. The others keep the zeros the caller put
// there, and unknown element names are ignored.
void ReadEntry(IXMLDOMNode* tag, TagEntry* entry) {
  CHeld<IXMLDOMNodeList> fields;
  LONG n = 0;
  if (FAILED(tag->get_childNodes(&fields)) || !fields || FAILED(fields->get_length(&n))) return;
  for (LONG i = 0; i < n; ++i) {
    CHeld<IXMLDOMNode> field;
    if (fields->get_item(i, &field) != S_OK) continue;
    CBstr name, text;
    if (FAILED(field->get_nodeName(&name)) || FAILED(field->get_text(&text))) continue;
    std::u16string_view nv = name.view(), tv = text.view();
    if (nv == u"id") {
      entry->id = DecimalByte(tv);
      entry->message = uint16_t(NET_TAG_BASE + entry->id);
    } else if (nv == u"tagname") {
      CopyField(entry->tagName, tv);
    } else if (nv == u"attr1") {
      CopyField(entry->attr1, tv);
    } else if (nv == u"attr2") {
      CopyField(entry->attr2, tv);
    } else if (nv == u"attr3") {
      CopyField(entry->attr3, tv);
    } else if (nv == u"single") {
      // Only the exact text "no" sets the flag to 1; any other text stores 0.
      entry->single = tv == u"no" ? 1 : 0;
    }
  }
}

// The resource's text up to its first zero byte, never past its end.
bool ReadResourceText(HMODULE module, int id, std::u16string* text) {
  // Id 0 marks a game without a resource, and the false result sends Load on to the file.
  if (!module || !id) return false;
  HRSRC res = FindResourceW(module, MAKEINTRESOURCEW(id), u"XML_FILE");
  if (!res) return false;
  DWORD size = SizeofResource(module, res);
  HGLOBAL loaded = LoadResource(module, res);
  const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
  if (!bytes || size > DWORD(kMaxDictionaryBytes)) return false;
  *text = NarrowToWide(std::string_view(bytes, strnlen(bytes, size)));
  return true;
}

// 1 read, 0 read failed or too long, -1 the file cannot be opened.
int ReadFileText(const std::u16string& name, std::u16string* text) {
  HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return -1;
  char piece[kReadPiece];
  size_t total = 0;
  int result = 1;
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, piece, kReadPiece, &got, nullptr)) {
      result = 0;
      break;
    }
    if (got == 0) break;
    total += got;
    // Checked before the piece is appended, so text does not grow past the limit. The break still
    // reaches CloseHandle.
    if (total > size_t(kMaxDictionaryBytes)) {
      result = 0;
      break;
    }
    *text += NarrowToWide(std::string_view(piece, got));
  }
  CloseHandle(file);
  return result;
}

}  // namespace

// GameName also serves as the range check: the table is indexed only when the game has a name.
int CTagDictionary::ResourceId(long game) { return GameName(game) ? kResourceIds[game] : 0; }

std::u16string CTagDictionary::FileName(long game) {
  // Game 1 gives "1.xml". This bare name is also the result when the game's registry key cannot be
  // opened.
  std::u16string file = FormatW(u"%.1d.%s", int(game), u"xml");
  const WCHAR* name = GameName(game);
  if (!name) return file;
  std::u16string keyName = std::u16string(u"\\Software\\Apps\\Tarvix ") + name;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, keyName.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return file;
  WCHAR folder[128] = {};
  // One character of the zeroed buffer is withheld from the query, so folder stays terminated even
  // if the stored value has no terminator.
  DWORD size = sizeof(folder) - sizeof(WCHAR);
  DWORD type = 0;
  RegQueryValueExW(key, u"InstallDir", nullptr, &type, reinterpret_cast<BYTE*>(folder), &size);
  RegCloseKey(key);
  return FormatW(u"%s\\%.1d.%s", folder, int(game), u"xml");
}

int CTagDictionary::Load(HMODULE module, long game, SAFEARRAY** table, uint8_t* count, LONG* queued) {
  *queued = 0;
  std::u16string text;
  if (!ReadResourceText(module, ResourceId(game), &text)) {
    text.clear();
    // An unknown game counts as a file that cannot be opened. That case sets *queued to
    // NET_ERR_TAG_FILE, while a failed read or an overlong file returns 0 with *queued still 0.
    int read = GameName(game) ? ReadFileText(FileName(game), &text) : -1;
    if (read < 0) *queued = NET_ERR_TAG_FILE;
    if (read <= 0) return 0;
  }
  CBstr bstr(text);
  if (!bstr.get()) return 0;
  return LoadText(bstr.get(), table, count, queued);
}

int CTagDictionary::LoadText(BSTR text, SAFEARRAY** table, uint8_t* count, LONG* queued) {
  *queued = 0;
  HRESULT init = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  int result = 0;
  {
    // The holders live in an inner block so that their interfaces are released before
    // CoUninitialize runs.
    CHeld<IXMLDOMDocument> doc;
    CHeld<IXMLDOMElement> root;
    CHeld<IXMLDOMNodeList> tags;
    VARIANT_BOOL ok = VARIANT_FALSE;
    LONG n = 0;
    // Loading is made synchronous before loadXML, so the document is complete when the root is
    // asked for. Text that does not parse returns 0 without an error code; only a missing parser
    // sets one.
    if (FAILED(XmlDomCreateDocument(&doc))) {
      *queued = NET_ERR_XML_INTERFACE;
    } else if (doc->put_async(VARIANT_FALSE),
               doc->loadXML(text, &ok) == S_OK && ok == VARIANT_TRUE && doc->get_documentElement(&root) == S_OK &&
                   SUCCEEDED(root->get_childNodes(&tags)) && SUCCEEDED(tags->get_length(&n))) {
      int entries = std::min<LONG>(n, kMaxTagCount);
      // The table does not shrink: with 10 records before and 7 tags now, 10 are written and the
      // last 3 are all zero.
      int newCount = std::max<int>(*count, entries);
      std::vector<TagEntry> records(size_t(newCount), TagEntry{});
      for (int i = 0; i < entries; ++i) {
        CHeld<IXMLDOMNode> tag;
        // An item that cannot be fetched leaves its record zeroed, so later tags keep their
        // positions.
        if (tags->get_item(i, &tag) == S_OK) ReadEntry(tag.operator->(), &records[size_t(i)]);
      }
      SAFEARRAY* fresh = SafeArrayCreateVector(VT_UI1, 0, ULONG(newCount * sizeof(TagEntry)));
      void* data = nullptr;
      if (fresh && SUCCEEDED(SafeArrayAccessData(fresh, &data))) {
        // A root without children gives no records, and memcpy takes no null source.
        if (!records.empty()) std::memcpy(data, records.data(), records.size() * sizeof(TagEntry));
        SafeArrayUnaccessData(fresh);
        // The old table is freed only after the copy has succeeded; on the failure path the caller
        // keeps its table and count.
        SafeArrayDestroy(*table);
        *table = fresh;
        *count = uint8_t(newCount);
        result = 1;
      } else {
        SafeArrayDestroy(fresh);
      }
    }
  }
  // Only a successful CoInitializeEx may be balanced. It fails when the thread already uses
  // another threading model, and parsing then goes on under that one.
  if (SUCCEEDED(init)) CoUninitialize();
  return result;
}

bool CTagDictionary::Find(SAFEARRAY* table, uint8_t count, uint8_t id, TagEntry* out) {
  if (!table) return false;
  LONG upper = -1;
  if (FAILED(SafeArrayGetUBound(table, 1, &upper))) return false;
  // Takes the smaller of the given count and the whole records that fit in the array, so a count
  // that is too large does not read past the end. An empty array has upper bound -1 and gives 0
  // records.
  size_t records = std::min<size_t>(count, size_t(upper + 1) / sizeof(TagEntry));
  void* data = nullptr;
  if (FAILED(SafeArrayAccessData(table, &data))) return false;
  const TagEntry* entries = static_cast<const TagEntry*>(data);
  bool found = false;
  for (size_t i = 0; i < records; ++i) {
    if (entries[i].id == id) {
      // Copied out while the data is still locked, because the pointer is not valid after
      // SafeArrayUnaccessData. The first match wins, and a null out only tests for presence.
      if (out) *out = entries[i];
      found = true;
      break;
    }
  }
  SafeArrayUnaccessData(table);
  return found;
}
