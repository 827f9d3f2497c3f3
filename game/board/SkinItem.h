// One picture of the skin in use, looked up by name for a single drawing
// call: its image, size, colour key and position. An item the skin lacks
// (or cannot decode) is not found, and its callers draw nothing.
#pragma once

#include "framework/gfx/RasterImage.h"
#include "platform/types.h"

class CSkin;

class CSkinItem {
 public:
  // The item of a name pattern with one int argument ("ball%.2d"); the name
  // is built with a bounded formatter, so a pattern can never overrun it.
  CSkinItem(CSkin* skin, const char* pattern, int value);
  explicit CSkinItem(CSkin* skin, const char* name);
  ~CSkinItem();
  CSkinItem(const CSkinItem&) = delete;
  CSkinItem& operator=(const CSkinItem&) = delete;

  bool Found() const { return bFound; }
  // The image borrows the skin's decoded rows for this call only.
  CRasterImage* Image() { return bFound ? &image : nullptr; }
  LONG Width() const { return nWidth; }
  LONG Height() const { return nHeight; }
  DWORD ColourKey() const { return dwKey; }
  // The item's own place on the canvas (0, 0 when the skin gives none).
  POINT Position() const { return ptPosition; }
  const char* Name() const { return szName; }

 private:
  void Look(CSkin* skin);

  char szName[64];
  CRasterImage image;
  bool bFound;
  LONG nWidth;
  LONG nHeight;
  DWORD dwKey;
  POINT ptPosition;
};
