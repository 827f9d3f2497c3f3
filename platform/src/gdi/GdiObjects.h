// The objects behind GDI handles. A handle is the object's address; every
// call checks it against the set of live objects, so a stale or foreign
// handle fails instead of being followed.
#pragma once

#include "platform/gdi.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace kolva::gdi {

class FontInstance;

enum class ObjectType { Bitmap, Brush, Font };

struct GdiObject {
  explicit GdiObject(ObjectType t) : type(t) {}
  virtual ~GdiObject() = default;
  ObjectType type;
  bool stock = false;  // never deleted
  int selections = 0;  // DCs that have it selected
};

struct BitmapObject : GdiObject {
  BitmapObject() : GdiObject(ObjectType::Bitmap) {}
  ~BitmapObject() override;
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  int stride = 0;         // bytes per row, a multiple of 4
  bool bottomUp = true;   // row 0 in memory is the bottom row
  uint8_t* bits = nullptr;  // owned
  // Visual row y (0 = top).
  uint8_t* Row(int y) const { return bits + (size_t)(bottomUp ? height - 1 - y : y) * stride; }
};

struct BrushObject : GdiObject {
  BrushObject() : GdiObject(ObjectType::Brush) {}
  COLORREF colour = 0;
  bool hollow = false;
};

struct FontObject : GdiObject {
  FontObject() : GdiObject(ObjectType::Font) {}
  LOGFONTW logFont{};
  std::shared_ptr<FontInstance> instance;
};

struct DeviceContext {
  bool memory = false;  // false: the display context
  BitmapObject* bitmap = nullptr;
  FontObject* font = nullptr;
  BrushObject* brush = nullptr;
  COLORREF textColour = 0x000000;
  COLORREF bkColour = 0xFFFFFF;
  int bkMode = OPAQUE;
};

// One lock for every GDI object and the font caches: GDI is used from the
// user-interface thread, but measuring may happen on a worker.
std::recursive_mutex& Lock();

// Registration of live objects. Register/Unregister take ownership
// bookkeeping only; the caller allocates and deletes.
void RegisterObject(GdiObject* object);
void UnregisterObject(GdiObject* object);
GdiObject* LookUp(HGDIOBJ handle);
template <class T>
T* LookUpAs(HGDIOBJ handle, ObjectType type) {
  GdiObject* o = LookUp(handle);
  return o && o->type == type ? static_cast<T*>(o) : nullptr;
}

void RegisterDC(DeviceContext* dc);
void UnregisterDC(DeviceContext* dc);
DeviceContext* LookUpDC(HDC handle);

inline HGDIOBJ ToHandle(GdiObject* o) { return reinterpret_cast<HGDIOBJ>(o); }
inline HDC ToHandle(DeviceContext* dc) { return reinterpret_cast<HDC>(dc); }

// The stock objects (created on first use, never freed).
BitmapObject* DefaultBitmap();
FontObject* DefaultFont();
BrushObject* StockBrush(int which);

}  // namespace kolva::gdi
