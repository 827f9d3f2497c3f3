// Named fonts shared by a screen's texts: registered by name first, created
// on first use and owned by the registry until it goes.
#pragma once

#include <map>
#include <string>

#include "platform/gdi.h"

struct FontRecord {
  LOGFONTW logFont;
  uint32_t created;
  HFONT font;
};

class CFontRegistry {
 public:
  CFontRegistry();
  // Deletes every font that was created.
  virtual ~CFontRegistry();

  // 1; 0 when the name is already present (the existing record stays) or
  // null. The font is made on the first GetFont.
  int AddFont(const char* name, LPCWSTR face, LONG height, LONG width, LONG weight, BYTE italic, BYTE underline,
              BYTE strikeOut, LONG escapement, LONG orientation, BYTE charSet, BYTE outPrecision,
              BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily);
  // Null for an unknown name or when creation fails (the next call tries
  // again).
  HFONT GetFont(const char* name);

 private:
  CFontRegistry(const CFontRegistry&) = delete;
  CFontRegistry& operator=(const CFontRegistry&) = delete;

  std::map<std::string, FontRecord> m_fonts;
};
