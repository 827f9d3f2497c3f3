// CSkin: one skin container. Keeps the container's items by name, decodes an
// item's data into 24-bit rows when it is first needed (or at load), and
// answers the screens' questions about items: pixels, colour key, position.
#pragma once

#include <map>
#include <string>

#include "framework/skin/SkinEntry.h"
#include "platform/types.h"

class CRasterImage;

// Progress of a load: kind 0 while entries are read, 2 while item data is
// copied, 5 before an item is decoded at load; percent 0 to 100.
typedef void (*SkinProgressCallback)(int kind, const SkinEntry* entry, int percent);

class CSkin {
 public:
  static constexpr int kMaxPath = 260;

  struct Header {
    WORD magic;
    WORD version;
    DWORD unread;
    DWORD count;
  };

  CSkin();
  virtual ~CSkin();

  int SetProgressCallback(SkinProgressCallback callback);
  void SetDeferDecode(BYTE flag) { deferDecode = flag; }
  void SetFilePath(const WCHAR* path);
  const WCHAR* GetFilePath() const { return filePath; }

  // Loads the container of the SKINDAT resource id of module through
  // LoadFromMemory. Returns 1, or 0 for a missing resource.
  int LoadFromResource(HMODULE module, UINT id);

  // Loads a container held in memory (what the resource holds). Returns 1,
  // or 0 for a short header, wrong magic or wrong version (the skin stays
  // empty). Entries whose name, type, size or data do not fit are skipped.
  int LoadFromMemory(const BYTE* bytes, DWORD size);

  BYTE* GetItemPixels(const char* name, LONG* width, LONG* height);
  // The item's image, made on first use and cached; the skin owns the
  // record, the pixels stay the entry's. Null when the item has no pixels.
  CRasterImage* GetImage(const char* name);
  int GetItemColourKey(const char* name, DWORD* key) const;
  int GetItemPosition(const char* name, POINT* position) const;
  int DecodeItem(const char* name);

  const Header& GetHeader() const { return header; }
  const std::map<std::string, SkinEntry>& GetEntries() const { return entries; }
  // Why the item's last decoding failed (a SkinDecodeError), 0 when it did not.
  int GetDecodeError(const char* name) const;
  // Entries of the last load that were skipped as inconsistent.
  DWORD GetSkippedCount() const { return skipped; }

 private:
  void Clear();
  bool EntryFits(const SkinEntry& entry, DWORD containerSize) const;
  void Report(int kind, const SkinEntry* entry, uint64_t index) const;

  Header header;
  std::map<std::string, SkinEntry> entries;
  std::map<std::string, CRasterImage*> images;
  std::map<std::string, int> decodeErrors;
  SkinProgressCallback progressCallback;
  BYTE deferDecode;
  WCHAR filePath[kMaxPath + 1];
  DWORD skipped;
  UINT resourceId;
  HMODULE resourceModule;
};
