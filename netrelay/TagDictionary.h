// The tag dictionary of a game: which tag ids exist and which window
// message each reply field becomes. Built from an XML text held as a
// resource of the library, or from a file in the game's install folder.
#pragma once

#include <string>

#include "platform/com.h"

struct TagEntry {
  uint8_t id;
  WCHAR tagName[13];  // zero-terminated, at most 12 characters
  WCHAR attr1[14];    // zero-terminated, at most 13 characters each
  WCHAR attr2[14];
  WCHAR attr3[14];
  uint8_t single;    // 1 when "single" is "no"
  uint16_t message;  // NET_TAG_BASE + id
};
static_assert(sizeof(TagEntry) == 116, "a tag table record is 116 bytes");

// Never fewer entries than this in a table; entries past the dictionary's
// own are zero.
inline constexpr int kMinTagCount = 14;
// The count is 8 bits: further entries of a dictionary are ignored.
inline constexpr int kMaxTagCount = 255;
// Longest dictionary text read from a resource or a file, in bytes.
inline constexpr int kMaxDictionaryBytes = 64 * 1024;

class CTagDictionary {
 public:
  virtual ~CTagDictionary() = default;

  // The resource id of the game index's dictionary, 0 when it has a file.
  static int ResourceId(long game);
  // The file of a game without a resource: "<InstallDir>\<game>.xml", or
  // "<game>.xml" alone when the install folder's key cannot be opened.
  static std::u16string FileName(long game);

  // Loads the dictionary of the game: 1 with *table replaced and *count
  // raised to the entries read, or 0 with both kept. *queued receives the
  // NET_ERROR code the caller queues (0 for none).
  static int Load(HMODULE module, long game, SAFEARRAY** table, uint8_t* count, LONG* queued);
  // The parsing half of Load, for a text already read.
  static int LoadText(BSTR text, SAFEARRAY** table, uint8_t* count, LONG* queued);
  // The first entry with this id; false when none (or no table).
  static bool Find(SAFEARRAY* table, uint8_t count, uint8_t id, TagEntry* out);
};
