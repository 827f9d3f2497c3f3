// The manifest that `kolva-skin build` reads: one item per line.
#pragma once

#include <string>
#include <vector>

#include "framework/skin/SkinEntry.h"

struct ManifestItem {
  std::string name;
  std::string file;  // as written, relative to the manifest's folder
  DWORD type = skin::STORE_ROWS_PACKED;
  bool keyIsRgb = false;  // key given as R,G,B: for the RGB565 types it becomes an RGB565 value
  DWORD key = skin::kNoColourKey;
  LONG x = 0;
  LONG y = 0;
  BYTE flag = 1;
  BYTE read = 1;
  BYTE decode = 1;
  DWORD percent = 100;
  DWORD extra = 0;
  DWORD spare = 0;
  bool verbatim = false;  // store the file's bytes as they are
  int line = 0;
};

// Parses the manifest's text. On failure returns false with a message that
// names the line.
bool ParseManifest(const std::string& text, std::vector<ManifestItem>* items, std::string* error);
