/*
 * Does the whole lookup in the constructor, so the getters only return stored values.
 */
#include "game/board/SkinItem.h"

#include <cstdio>

#include "framework/gfx/RasterImage.h"
#include "framework/skin/Skin.h"

CSkinItem::CSkinItem(CSkin* skin, const char* pattern, int value)
    : szName(), pImage(nullptr), nWidth(0), nHeight(0), dwKey(CRasterImage::kNoColourKey), ptPosition{0, 0} {
  if (pattern) std::snprintf(szName, sizeof szName, pattern, value);
  Look(skin);
}

CSkinItem::CSkinItem(CSkin* skin, const char* name)
    : szName(), pImage(nullptr), nWidth(0), nHeight(0), dwKey(CRasterImage::kNoColourKey), ptPosition{0, 0} {
  // Going through "%s" keeps a percent sign in the name literal.
  if (name) std::snprintf(szName, sizeof szName, "%s", name);
  Look(skin);
}

void CSkinItem::Look(CSkin* skin) {
  if (!skin || !szName[0]) return;
  LONG w = 0, h = 0;
  // The size is fetched first, so an item that is found has a width and height above zero.
  if (!skin->GetItemPixels(szName, &w, &h) || w <= 0 || h <= 0) return;
  pImage = skin->GetImage(szName);
  if (!pImage) return;
  nWidth = w;
  nHeight = h;
  DWORD key = CRasterImage::kNoColourKey;
  // On failure the no-key default from the constructor stays.
  if (skin->GetItemColourKey(szName, &key)) dwKey = key;
  POINT at{0, 0};
  if (skin->GetItemPosition(szName, &at)) ptPosition = at;
}
