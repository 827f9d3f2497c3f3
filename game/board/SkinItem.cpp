#include "game/board/SkinItem.h"

#include <cstdio>

#include "framework/skin/Skin.h"

CSkinItem::CSkinItem(CSkin* skin, const char* pattern, int value)
    : szName(), image(nullptr, CRasterImage::kHeap, 0, 0, 3, 1), bFound(false), nWidth(0), nHeight(0),
      dwKey(CRasterImage::kNoColourKey), ptPosition{0, 0} {
  if (pattern) std::snprintf(szName, sizeof szName, pattern, value);
  Look(skin);
}

CSkinItem::CSkinItem(CSkin* skin, const char* name)
    : szName(), image(nullptr, CRasterImage::kHeap, 0, 0, 3, 1), bFound(false), nWidth(0), nHeight(0),
      dwKey(CRasterImage::kNoColourKey), ptPosition{0, 0} {
  if (name) std::snprintf(szName, sizeof szName, "%s", name);
  Look(skin);
}

// The skin owns the rows; the image must never free them.
CSkinItem::~CSkinItem() { image.ExchangePixels(nullptr); }

void CSkinItem::Look(CSkin* skin) {
  if (!skin || !szName[0]) return;
  LONG w = 0, h = 0;
  BYTE* pixels = skin->GetItemPixels(szName, &w, &h);
  if (!pixels || w <= 0 || h <= 0) return;
  image.AttachPixels(pixels, CRasterImage::kHeap, w, h, 3, 1);
  image.UpdateStride();
  nWidth = w;
  nHeight = h;
  DWORD key = CRasterImage::kNoColourKey;
  if (skin->GetItemColourKey(szName, &key)) dwKey = key;
  POINT at{0, 0};
  if (skin->GetItemPosition(szName, &at)) ptPosition = at;
  bFound = true;
}
