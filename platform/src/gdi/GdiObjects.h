// The objects behind GDI handles. A handle is the object's address; every
// call checks it against the set of live objects, so a stale or foreign
// handle fails instead of being followed.
#pragma once

#include "platform/gdi.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace kolva::gdi {

class CFontInstance;

enum class ObjectType { Bitmap, Brush, Font };

struct CGdiObject {
  explicit CGdiObject(ObjectType t) : type(t) {}
  virtual ~CGdiObject() = default;
  ObjectType type;
  bool stock = false;  // never deleted
  int selections = 0;  // DCs that have it selected
};

struct CBitmapObject : CGdiObject {
  CBitmapObject() : CGdiObject(ObjectType::Bitmap) {}
  ~CBitmapObject() override;
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  int stride = 0;           // bytes per row, a multiple of 4
  bool bottomUp = true;     // row 0 in memory is the bottom row
  uint8_t* bits = nullptr;  // owned
  // Visual row y (0 = top).
  uint8_t* Row(int y) const { return bits + (size_t)(bottomUp ? height - 1 - y : y) * stride; }
};

struct CBrushObject : CGdiObject {
  CBrushObject() : CGdiObject(ObjectType::Brush) {}
  COLORREF colour = 0;
  bool hollow = false;
};

struct CFontObject : CGdiObject {
  CFontObject() : CGdiObject(ObjectType::Font) {}
  LOGFONTW logFont{};
  std::shared_ptr<CFontInstance> instance;
};

struct CDeviceContext {
  bool memory = false;  // false: the display context
  CBitmapObject* bitmap = nullptr;
  CFontObject* font = nullptr;
  CBrushObject* brush = nullptr;
  COLORREF textColour = 0x000000;
  COLORREF bkColour = 0xFFFFFF;
  int bkMode = OPAQUE;
};

// One lock for every GDI object and the font caches: GDI is used from the
// user-interface thread, but measuring may happen on a worker.
std::recursive_mutex& Lock();

// Registration of live objects. Register/Unregister take ownership
// bookkeeping only; the caller allocates and deletes.
void RegisterObject(CGdiObject* object);
void UnregisterObject(CGdiObject* object);
CGdiObject* LookUp(HGDIOBJ handle);
template <class T>
T* LookUpAs(HGDIOBJ handle, ObjectType type) {
  CGdiObject* o = LookUp(handle);
  return o && o->type == type ? static_cast<T*>(o) : nullptr;
}

void RegisterDC(CDeviceContext* dc);
void UnregisterDC(CDeviceContext* dc);
CDeviceContext* LookUpDC(HDC handle);

inline HGDIOBJ ToHandle(CGdiObject* o) { return reinterpret_cast<HGDIOBJ>(o); }
inline HDC ToHandle(CDeviceContext* dc) { return reinterpret_cast<HDC>(dc); }

// The stock objects (created on first use, never freed).
CBitmapObject* DefaultBitmap();
CFontObject* DefaultFont();
CBrushObject* StockBrush(int which);

}  // namespace kolva::gdi
