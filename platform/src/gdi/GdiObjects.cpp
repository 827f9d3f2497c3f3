/*
 * Keeps the set of live GDI objects and implements the calls that create, describe and delete
 * them. A create call allocates an object, registers it and hands out its address as the handle;
 * later calls turn the handle back into an object through LookUp, which consults the set before
 * anything is dereferenced. Device contexts have a set of their own. The lookup and stock
 * functions take no lock themselves, so callers must hold Lock(), as the API functions here do.
 */
#include "gdi/GdiObjects.h"

#include "gdi/FontLibrary.h"
#include "types/ApiBoundary.h"

#include <cstdlib>
#include <unordered_set>

namespace kolva::gdi {

namespace {

// Never destroyed, so objects still alive at exit stay reachable.
std::unordered_set<CGdiObject*>& Objects() {
  static auto* set = new std::unordered_set<CGdiObject*>();
  return *set;
}

std::unordered_set<CDeviceContext*>& Contexts() {
  static auto* set = new std::unordered_set<CDeviceContext*>();
  return *set;
}

}  // namespace

CBitmapObject::~CBitmapObject() { std::free(bits); }

// Recursive, so a thread that already holds it can enter another GDI call that locks again. It is
// never destroyed, so locking still works during static destruction.
std::recursive_mutex& Lock() {
  static auto* m = new std::recursive_mutex();
  return *m;
}

void RegisterObject(CGdiObject* object) { Objects().insert(object); }
void UnregisterObject(CGdiObject* object) { Objects().erase(object); }

// The handle is only compared as an address here; one that is not in the set gives null without
// its memory being read.
CGdiObject* LookUp(HGDIOBJ handle) {
  auto* o = reinterpret_cast<CGdiObject*>(handle);
  return o && Objects().count(o) ? o : nullptr;
}

void RegisterDC(CDeviceContext* dc) { Contexts().insert(dc); }
void UnregisterDC(CDeviceContext* dc) { Contexts().erase(dc); }

CDeviceContext* LookUpDC(HDC handle) {
  auto* dc = reinterpret_cast<CDeviceContext*>(handle);
  return dc && Contexts().count(dc) ? dc : nullptr;
}

CBitmapObject* DefaultBitmap() {
  static CBitmapObject* bmp = [] {
    auto* b = new CBitmapObject();
    b->stock = true;
    RegisterObject(b);
    return b;
  }();
  return bmp;
}

CFontObject* DefaultFont() {
  static CFontObject* font = [] {
    auto* f = new CFontObject();
    f->stock = true;
    // The handheld's system font.
    f->logFont.lfHeight = 13;
    f->logFont.lfWeight = FW_NORMAL;
    f->logFont.lfCharSet = DEFAULT_CHARSET;
    const char* face = "Tahoma";
    // The terminator is not copied; logFont starts zeroed, which ends the name.
    for (int i = 0; face[i]; ++i) f->logFont.lfFaceName[i] = (WCHAR)face[i];
    f->instance = ResolveFont(f->logFont);
    RegisterObject(f);
    return f;
  }();
  return font;
}

// Valid values run from WHITE_BRUSH to NULL_BRUSH and index both arrays directly, so the range
// check must come first. Each brush is made on first request and reused afterwards.
CBrushObject* StockBrush(int which) {
  static CBrushObject* brushes[6] = {};
  if (which < WHITE_BRUSH || which > NULL_BRUSH) return nullptr;
  if (!brushes[which]) {
    static const COLORREF colours[6] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                        RGB(64, 64, 64),    RGB(0, 0, 0),       0};
    auto* b = new CBrushObject();
    b->stock = true;
    b->colour = colours[which];
    b->hollow = which == NULL_BRUSH;
    RegisterObject(b);
    brushes[which] = b;
  }
  return brushes[which];
}

}  // namespace kolva::gdi

using namespace kolva::gdi;

HGDIOBJ GetStockObject(int which) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  if (which == SYSTEM_FONT) return ToHandle(DefaultFont());
  CBrushObject* b = StockBrush(which);
  return b ? ToHandle(b) : nullptr;
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  return platform::ApiBoundary<HBRUSH>(nullptr, [&]() -> HBRUSH {
    std::lock_guard<std::recursive_mutex> lock(Lock());
    auto* b = new CBrushObject();
    b->colour = colour & 0x00FFFFFF;
    RegisterObject(b);
    return reinterpret_cast<HBRUSH>(ToHandle(b));
  });
}

HFONT CreateFontIndirectW(const LOGFONTW* lf) {
  return platform::ApiBoundary<HFONT>(nullptr, [&]() -> HFONT {
    if (!lf) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    std::lock_guard<std::recursive_mutex> lock(Lock());
    auto instance = ResolveFont(*lf);
    if (!instance) {
      SetLastError(ERROR_FILE_NOT_FOUND);
      return nullptr;
    }
    auto* f = new CFontObject();
    // Keeps the request, not the face chosen: a font asked for as Arial reports Arial through
    // GetObjectW even when its instance uses Liberation Sans.
    f->logFont = *lf;
    f->instance = std::move(instance);
    RegisterObject(f);
    return ToHandle(f);
  });
}

BOOL DeleteObject(HGDIOBJ handle) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  CGdiObject* o = LookUp(handle);
  if (!o) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Stock objects are shared, so deletion reports success and leaves them in place.
  if (o->stock) return TRUE;
  // An object still selected into a context stays, as GDI does.
  if (o->selections > 0) return FALSE;
  // Taken out of the set before the memory goes, so that the set never holds a dangling address.
  UnregisterObject(o);
  delete o;
  return TRUE;
}

int GetObjectW(HGDIOBJ handle, int size, LPVOID out) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  CGdiObject* o = LookUp(handle);
  if (!o) return 0;
  switch (o->type) {
    case ObjectType::Bitmap: {
      // A null buffer asks for the size needed; a buffer that is too small is left untouched and
      // gives 0.
      if (!out) return (int)sizeof(BITMAP);
      if (size < (int)sizeof(BITMAP)) return 0;
      auto* b = static_cast<CBitmapObject*>(o);
      BITMAP bm{};
      bm.bmWidth = b->width;
      bm.bmHeight = b->height;
      bm.bmWidthBytes = b->stride;
      bm.bmPlanes = 1;
      bm.bmBitsPixel = (WORD)b->bitsPerPixel;
      bm.bmBits = b->bits;
      *static_cast<BITMAP*>(out) = bm;
      return (int)sizeof(BITMAP);
    }
    case ObjectType::Font:
      if (!out) return (int)sizeof(LOGFONTW);
      if (size < (int)sizeof(LOGFONTW)) return 0;
      *static_cast<LOGFONTW*>(out) = static_cast<CFontObject*>(o)->logFont;
      return (int)sizeof(LOGFONTW);
    case ObjectType::Brush:
      return 0;
  }
  return 0;
}
