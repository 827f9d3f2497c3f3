// One picture of the skin in use, looked up by name for a drawing call: the
// skin's cached image of it, its size, colour key and position. An item the
// skin lacks (or cannot decode) is not found, and its callers draw nothing.
#pragma once

#include "platform/types.h"

class CRasterImage;
class CSkin;

class CSkinItem {
 public:
  // The item of a name pattern with one int argument ("ball%.2d"); the name
  // is built with a bounded formatter, so a pattern can never overrun it.
  CSkinItem(CSkin* skin, const char* pattern, int value);
  explicit CSkinItem(CSkin* skin, const char* name);
  CSkinItem(const CSkinItem&) = delete;
  CSkinItem& operator=(const CSkinItem&) = delete;

  bool Found() const { return pImage != nullptr; }
  // Owned by the skin.
  CRasterImage* Image() const { return pImage; }
  LONG Width() const { return nWidth; }
  LONG Height() const { return nHeight; }
  DWORD ColourKey() const { return dwKey; }
  // The item's own place on the canvas (0, 0 when the skin gives none).
  POINT Position() const { return ptPosition; }
  const char* Name() const { return szName; }

 private:
  void Look(CSkin* skin);

  char szName[64];
  CRasterImage* pImage;
  LONG nWidth;
  LONG nHeight;
  DWORD dwKey;
  POINT ptPosition;
};
