// Device contexts: the display context (measuring only) and memory contexts
// that draw into a selected DIB section.
#include "gdi/GdiObjects.h"

#include <algorithm>
#include <cstring>

using namespace kolva::gdi;

namespace {

// Counts the contexts that hold an object; SelectObject reads the count to keep a bitmap in one
// context. Null is accepted because a display context has no bitmap.
void Select(CGdiObject* o) {
  if (o) o->selections++;
}

void Deselect(CGdiObject* o) {
  if (o && o->selections > 0) o->selections--;
}

// A new context starts with default objects already selected and counted, so DeleteDC and
// SelectObject can deselect them like any others. A display context gets a null bitmap, which the
// drawing calls take as nothing to draw on.
HDC NewContext(bool memory) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  auto* dc = new CDeviceContext();
  dc->memory = memory;
  dc->bitmap = memory ? DefaultBitmap() : nullptr;
  dc->font = DefaultFont();
  dc->brush = StockBrush(WHITE_BRUSH);
  Select(dc->bitmap);
  Select(dc->font);
  Select(dc->brush);
  RegisterDC(dc);
  return ToHandle(dc);
}

// The text and background colours: setting one keeps its RGB bits and
// returns the one before; CLR_INVALID for an unknown context.
COLORREF SwapColour(HDC handle, COLORREF CDeviceContext::*member, COLORREF colour) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  CDeviceContext* dc = LookUpDC(handle);
  if (!dc) return CLR_INVALID;
  COLORREF old = dc->*member;
  // With the top byte cleared, a colour stored here can never equal CLR_INVALID, so a later return
  // of that value always means an unknown context.
  dc->*member = colour & 0x00FFFFFF;
  return old;
}

COLORREF ReadColour(HDC handle, COLORREF CDeviceContext::*member) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  CDeviceContext* dc = LookUpDC(handle);
  return dc ? dc->*member : CLR_INVALID;
}

}  // namespace

HDC GetDC(HWND) { return NewContext(false); }

// GetDC makes a new context on each call, so releasing one destroys it; there is no shared window
// context to give back.
int ReleaseDC(HWND, HDC dc) { return DeleteDC(dc) ? 1 : 0; }

HDC CreateDCW(LPCWSTR, LPCWSTR, LPCWSTR, const void*) { return NewContext(false); }

// The context passed in is ignored. The new one holds the default bitmap until the caller selects
// a DIB section.
HDC CreateCompatibleDC(HDC) { return NewContext(true); }

BOOL DeleteDC(HDC handle) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  CDeviceContext* dc = LookUpDC(handle);
  if (!dc) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // The counts must drop before the context goes, or a bitmap selected here would stay refused by
  // other contexts.
  Deselect(dc->bitmap);
  Deselect(dc->font);
  Deselect(dc->brush);
  UnregisterDC(dc);
  delete dc;
  return TRUE;
}

HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  CDeviceContext* dc = LookUpDC(handle);
  CGdiObject* o = LookUp(object);
  if (!dc || !o) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  CGdiObject* previous = nullptr;
  switch (o->type) {
    case ObjectType::Bitmap: {
      // Selecting the bitmap this context already holds is allowed, and a stock bitmap may sit in
      // several contexts at once. A refusal returns null without setting the last error.
      auto* b = static_cast<CBitmapObject*>(o);
      // A bitmap goes into one memory context at a time.
      if (!dc->memory || (b->selections > 0 && b != dc->bitmap && !b->stock)) return nullptr;
      previous = dc->bitmap;
      dc->bitmap = b;
      break;
    }
    case ObjectType::Font:
      previous = dc->font;
      dc->font = static_cast<CFontObject*>(o);
      break;
    case ObjectType::Brush:
      previous = dc->brush;
      dc->brush = static_cast<CBrushObject*>(o);
      break;
  }
  // Selecting again a bitmap held only here takes its count from 1 to 0 and back to 1.
  Deselect(previous);
  Select(o);
  return ToHandle(previous);
}

COLORREF SetTextColor(HDC handle, COLORREF colour) {
  return SwapColour(handle, &CDeviceContext::textColour, colour);
}

COLORREF GetTextColor(HDC handle) { return ReadColour(handle, &CDeviceContext::textColour); }

COLORREF SetBkColor(HDC handle, COLORREF colour) { return SwapColour(handle, &CDeviceContext::bkColour, colour); }

COLORREF GetBkColor(HDC handle) { return ReadColour(handle, &CDeviceContext::bkColour); }

int SetBkMode(HDC handle, int mode) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  CDeviceContext* dc = LookUpDC(handle);
  // 0 is neither of the two modes, so it tells the caller that nothing changed.
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int old = dc->bkMode;
  dc->bkMode = mode;
  return old;
}

int GetBkMode(HDC handle) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  CDeviceContext* dc = LookUpDC(handle);
  return dc ? dc->bkMode : 0;
}
