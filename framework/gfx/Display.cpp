/*
 * Finds the display's pixels by asking the driver for its raw frame buffer first and turning to
 * the GX library when the driver declines. GetFrameBuffer caches the pointer it obtains until
 * ReleaseFrameBuffer clears it, after which the next call asks again. An override, while set, is
 * returned ahead of the cache and the display.
 */
#include "framework/gfx/Display.h"

#include "platform/gdi.h"

namespace {

// The one process-wide pointer to the display's pixels.
void* g_frameBuffer = nullptr;
void* g_override = nullptr;

bool QueryRawFrameBuffer(RawFrameBufferInfo* info) {
  HDC dc = GetDC(nullptr);
  int result =
      ExtEscape(dc, GETRAWFRAMEBUFFER, 0, nullptr, sizeof(RawFrameBufferInfo), reinterpret_cast<LPSTR>(info));
  ReleaseDC(nullptr, dc);
  // A result other than 1 counts as no raw frame buffer, and callers then take the GX path.
  return result == 1;
}

}  // namespace

GXDisplayProperties* OpenDisplay(HWND window, GXDisplayProperties* props) {
  if (!props) return nullptr;
  RawFrameBufferInfo info{};
  if (QueryRawFrameBuffer(&info)) {
    props->cxWidth = (DWORD)info.cxPixels;
    props->cyHeight = (DWORD)info.cyPixels;
    props->cbxPitch = info.cxStride;
    props->cbyPitch = info.cyStride;
    props->cBPP = info.wBPP;
    props->ffFormat = info.wFormat;
    return props;
  }
  *props = GXGetDisplayProperties();
  if (!GXOpenDisplay(window, GX_FULLSCREEN)) return nullptr;
  GXSetViewport(0, 320, 0, 0);
  return props;
}

void CloseDisplay() { GXCloseDisplay(); }

void* GetFrameBuffer() {
  if (g_override) return g_override;
  if (g_frameBuffer) return g_frameBuffer;
  RawFrameBufferInfo info{};
  if (QueryRawFrameBuffer(&info))
    g_frameBuffer = info.pFramePointer;
  else
    g_frameBuffer = GXBeginDraw();
  return g_frameBuffer;
}

int ReleaseFrameBuffer() {
  if (g_override) return 0;
  GXEndDraw();
  g_frameBuffer = nullptr;
  return 0;
}

void SetFrameBufferOverride(void* pixels) { g_override = pixels; }
