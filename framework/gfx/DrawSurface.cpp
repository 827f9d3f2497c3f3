/*
 * Turns drawing requests into calls on the free blit, fill, stroke and text functions. A drawing
 * call first asks MayDraw, then takes its image from Target: the back buffer inside a
 * BeginDraw/EndDraw bracket, the screen image outside. The outermost BeginDraw copies the clip
 * area in and the matching EndDraw copies it out, so the nesting depth and the clip are shared
 * state. Key and alpha live in the source image, so the calls that need them set them for one
 * operation and put them back.
 */
#include "framework/gfx/DrawSurface.h"

#include "framework/app/Application.h"
#include "framework/gfx/Blit.h"
#include "framework/gfx/Fill.h"
#include "framework/gfx/ImageAccess.h"
#include "framework/gfx/PixelFormat.h"
#include "framework/gfx/Stroke.h"
#include "framework/gfx/TextInImage.h"
#include "platform/file.h"
#include "platform/thread.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr LONG kCanvasWidth = 240;
constexpr LONG kCanvasHeight = 320;

CRasterImage* NewHeapImage(LONG w, LONG h, DWORD bpp) {
  auto* image = new CRasterImage(nullptr, CRasterImage::kHeap, w, h, bpp, 1);
  image->AllocatePixels();
  return image;
}

void DeleteImage(CRasterImage* image) {
  if (!image) return;
  image->FreePixels();
  delete image;
}

void PutLE16(uint8_t* p, uint16_t v) {
  p[0] = (uint8_t)v;
  p[1] = (uint8_t)(v >> 8);
}

void PutLE32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = (uint8_t)(v >> (8 * i));
}

}  // namespace

CDrawSurface::CDrawSurface(const GXDisplayProperties& props) : displayProperties(props) {
  const LONG fbWidth = (LONG)props.cxWidth, fbHeight = (LONG)props.cyHeight;
  auto* fb = new CRasterImage(nullptr, CRasterImage::kFrameBuffer, fbWidth, fbHeight, (DWORD)props.cBPP / 8, 1);
  fb->AllocatePixels();
  // A 240 by 320 display is drawn to directly, and m_frameBufferImage stays null. For another size
  // the screen image is a 3-byte heap canvas linked to the frame-buffer image, which is the
  // combination gfx::PresentDrawn acts on.
  if (fbWidth == kCanvasWidth && fbHeight == kCanvasHeight) {
    screenImage = fb;
  } else {
    // The stored properties now describe the canvas, not the display, because the back buffer, the
    // clip and ResetClip take their size from them.
    displayProperties.cxWidth = kCanvasWidth;
    displayProperties.cyHeight = kCanvasHeight;
    displayProperties.cBPP = 24;
    screenImage = NewHeapImage(kCanvasWidth, kCanvasHeight, 3);
    screenImage->linkedImage = fb;
    screenImage->linkMode = CRasterImage::kLinkDoubled;
    m_frameBufferImage = fb;
  }
  backBuffer = NewHeapImage((LONG)displayProperties.cxWidth, (LONG)displayProperties.cyHeight, 3);
  drawNesting = 0;
  clip = RECT{0, 0, (LONG)displayProperties.cxWidth - 1, (LONG)displayProperties.cyHeight - 1};
}

// Frees whichever images are installed at this point, so an image handed to SetScreenImage or
// SetBackBuffer and left there belongs to the surface.
CDrawSurface::~CDrawSurface() {
  DeleteImage(screenImage);
  DeleteImage(backBuffer);
  if (m_frameBufferImage != screenImage) DeleteImage(m_frameBufferImage);
}

bool CDrawSurface::MayDraw(int* result) const {
  *result = 0;
  // Without an application (tools, tests) there is nothing to wait for.
  const CApplication* app = g_pApplication;
  if (!app) return true;
  // A minimized application answers with its own nonzero flag, whereas an inactive display refuses
  // with 0.
  if (app->IsMinimized()) {
    *result = app->IsMinimized();
    return false;
  }
  return app->IsDisplayActive() != 0;
}

CRasterImage* CDrawSurface::Target() const { return drawNesting > 0 ? backBuffer : screenImage; }

// The source origin moves as far as the left and top edges do: left -5 against a clip at 0 turns
// srcX 3 into 8. Fills pass null for the origin. A rectangle wholly outside the clip comes out
// with right < left or bottom < top.
void CDrawSurface::ClipRect(LONG* left, LONG* top, LONG* right, LONG* bottom, LONG* srcX, LONG* srcY) const {
  LONG l = std::max(*left, clip.left), t = std::max(*top, clip.top);
  if (srcX) *srcX += l - *left;
  if (srcY) *srcY += t - *top;
  *left = l;
  *top = t;
  *right = std::min(*right, clip.right);
  *bottom = std::min(*bottom, clip.bottom);
}

int CDrawSurface::AdjustBrightness(LONG x, LONG y, LONG w, LONG h, int dRed, int dGreen, int dBlue) {
  int r;
  if (!MayDraw(&r)) return r;
  return ::AdjustBrightness(Target(), x, y, x + w, y + h, dRed, dGreen, dBlue);
}

int CDrawSurface::AdjustBrightness(const RECT& rc, int dRed, int dGreen, int dBlue) {
  return AdjustBrightness(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, dRed, dGreen, dBlue);
}

int CDrawSurface::Blit(LONG left, LONG top, LONG right, LONG bottom, CRasterImage* image, LONG srcX, LONG srcY,
                       LONG rotation) {
  int r;
  if (!MayDraw(&r)) return r;
  ClipRect(&left, &top, &right, &bottom, &srcX, &srcY);
  return ::Blit(Target(), left, top, right, bottom, image, srcX, srcY, rotation);
}

int CDrawSurface::BlitKeyed(LONG left, LONG top, LONG right, LONG bottom, CRasterImage* image, LONG srcX, LONG srcY,
                            DWORD key, LONG rotation) {
  int r;
  if (!MayDraw(&r)) return r;
  if (!image) return 0;
  // ::BlitKeyed takes the key from the source image, so it is lent here and put back after the
  // call; other users of the image then find its former key.
  DWORD oldKey = image->SetColourKey(key);
  ClipRect(&left, &top, &right, &bottom, &srcX, &srcY);
  r = ::BlitKeyed(Target(), left, top, right, bottom, image, srcX, srcY, rotation);
  image->SetColourKey(oldKey);
  return r;
}

int CDrawSurface::BlitAlpha(LONG left, LONG top, LONG right, LONG bottom, CRasterImage* image, LONG srcX, LONG srcY,
                            LONG alpha, LONG rotation) {
  int r;
  if (!MayDraw(&r)) return r;
  if (!image) return 0;
  // Alpha is lent in the same way; an early return added before the second SetAlpha would leave
  // the image changed.
  LONG oldAlpha = image->SetAlpha(alpha);
  ClipRect(&left, &top, &right, &bottom, &srcX, &srcY);
  r = ::BlitAlpha(Target(), left, top, right, bottom, image, srcX, srcY, rotation);
  image->SetAlpha(oldAlpha);
  return r;
}

int CDrawSurface::BlitKeyedAlpha(LONG left, LONG top, LONG right, LONG bottom, CRasterImage* image, LONG srcX,
                                 LONG srcY, DWORD key, LONG alpha) {
  int r;
  if (!MayDraw(&r)) return r;
  if (!image) return 0;
  DWORD oldKey = image->SetColourKey(key);
  LONG oldAlpha = image->SetAlpha(alpha);
  ClipRect(&left, &top, &right, &bottom, &srcX, &srcY);
  r = ::BlitKeyedAlpha(Target(), left, top, right, bottom, image, BLEND_PERCENT, srcX, srcY, 16, 16, 16);
  image->SetAlpha(oldAlpha);
  image->SetColourKey(oldKey);
  return r;
}

int CDrawSurface::DrawLine(LONG x1, LONG y1, LONG x2, LONG y2, int thickness, COLORREF colour) {
  int r;
  if (!MayDraw(&r)) return r;
  return ::DrawLine(Target(), thickness, x1, y1, x2, y2, GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

int CDrawSurface::DrawImage(LONG x, LONG y, LONG w, LONG h, CRasterImage* image, LONG srcX, LONG srcY, LONG alpha,
                            LONG key, LONG rotation) {
  int r;
  if (!MayDraw(&r)) return r;
  if (!image) return 0;
  LONG left = std::max(x, clip.left), top = std::max(y, clip.top);
  LONG right = std::min(x + w, clip.right), bottom = std::min(y + h, clip.bottom);
  LONG sx = left - x + srcX, sy = top - y + srcY;
  if (image->width < right - left) right = left + image->width - 1;
  if (image->height < bottom - top) bottom = top + image->height - 1;
  DWORD oldKey = image->SetColourKey((DWORD)key);
  LONG oldAlpha = image->SetAlpha(alpha);
  CRasterImage* target = Target();
  // Alpha other than 100 chooses a blending blit, and a key other than -1 a keyed one. The blit
  // that does both takes no rotation and uses the destination's, so the rotation argument has no
  // effect in that case.
  if (alpha != 100) {
    r = key == -1 ? ::BlitAlpha(target, left, top, right, bottom, image, sx, sy, rotation)
                  : ::BlitKeyedAlpha(target, left, top, right, bottom, image, BLEND_PERCENT, sx, sy, 16, 16, 16);
  } else {
    r = key == -1 ? ::Blit(target, left, top, right, bottom, image, sx, sy, rotation)
                  : ::BlitKeyed(target, left, top, right, bottom, image, sx, sy, rotation);
  }
  image->SetAlpha(oldAlpha);
  image->SetColourKey(oldKey);
  return r;
}

// A negative length means up to the terminator. DrawTextInRect is given no length, so the copy has
// to supply a terminator at the cut.
int CDrawSurface::DrawText(LPCWSTR text, int length, const RECT& rc, UINT format, HFONT font, COLORREF textColour,
                           DWORD textAlpha, COLORREF backColour, DWORD backAlpha) {
  int r;
  if (!MayDraw(&r)) return r;
  if (!text) return 0;
  // A copy as long as the text really is, so a length past its end reads
  // nothing beyond the terminator.
  size_t n = 0;
  while ((length < 0 || n < (size_t)length) && text[n]) ++n;
  std::u16string copy(text, n);
  return DrawTextInRect(copy.c_str(), rc, format, font, textColour, textAlpha, backColour, backAlpha);
}

int CDrawSurface::DrawTextInRect(LPCWSTR text, const RECT& rc, UINT format, HFONT font, COLORREF textColour,
                                 DWORD textAlpha, COLORREF backColour, DWORD backAlpha) {
  int r;
  if (!MayDraw(&r)) return r;
  // DT_WORDBREAK is forced on here, so text that arrives through DrawText or the overload without
  // a font wraps too.
  return DrawTextInImage(Target(), &rc, text, format | DT_WORDBREAK, textColour, backColour, textAlpha, backAlpha,
                         font);
}

int CDrawSurface::DrawTextInRect(LPCWSTR text, const RECT& rc, UINT format, COLORREF textColour, DWORD textAlpha,
                                 COLORREF backColour, DWORD backAlpha) {
  return DrawTextInRect(text, rc, format, nullptr, textColour, textAlpha, backColour, backAlpha);
}

int CDrawSurface::FillRectAlpha(LONG x, LONG y, LONG w, LONG h, COLORREF fill, COLORREF outline, LONG alpha) {
  int r;
  if (!MayDraw(&r)) return r;
  LONG left = x, top = y, right = x + w, bottom = y + h;
  ClipRect(&left, &top, &right, &bottom, nullptr, nullptr);
  CRasterImage* target = Target();
  r = ::FillRectAlpha(target, left, top, right, bottom, GetRValue(fill), GetGValue(fill), GetBValue(fill), alpha);
  // Passing the same colour twice means no outline. The frame follows the clipped rectangle, so it
  // runs along the clip edge where the rectangle was cut, and its result is not returned.
  if (outline != fill)
    ::DrawFrame(target, left, top, right, bottom, GetRValue(outline), GetGValue(outline), GetBValue(outline));
  return r;
}

int CDrawSurface::DrawFrame(LONG x, LONG y, LONG w, LONG h, COLORREF colour) {
  int r;
  if (!MayDraw(&r)) return r;
  LONG left = x, top = y, right = x + w, bottom = y + h;
  ClipRect(&left, &top, &right, &bottom, nullptr, nullptr);
  return ::DrawFrame(Target(), left, top, right, bottom, GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

int CDrawSurface::SaveScreen(LPCWSTR path) {
  int r;
  if (!MayDraw(&r)) return r;
  if (!screenImage) return 0;
  if (screenImage->bytesPerPixel == 3) return SaveImage(screenImage, path);
  CRasterImage* copy = NewHeapImage(screenImage->width, screenImage->height, 3);
  ::Blit(copy, 0, 0, screenImage->width - 1, screenImage->height - 1, screenImage, 0, 0, 0);
  r = SaveImage(copy, path);
  DeleteImage(copy);
  return r;
}

int CDrawSurface::SaveImage(CRasterImage* image, LPCWSTR path) {
  if (!image || !path) return 0;
  HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE || !file) return 0;
  // Held until the return, since the rows are read straight from image->pixels. When it fails,
  // width and height become 0 and the file gets the header alone.
  gfx::CFrameBufferLease lease(image);
  const LONG w = lease.Ok() ? image->width : 0, h = lease.Ok() ? image->height : 0;
  // Rows on disk are padded to 4 bytes, and the sizes count the padding.
  const DWORD row = ((DWORD)w * 3 + 3) & ~3u;
  // With w = 10 the row is 30 bytes rounded up to 32; with w = 240 it is 720 and needs no padding.
  const DWORD dataSize = row * (DWORD)h;
  uint8_t header[54] = {};
  header[0] = 'B';
  header[1] = 'M';
  // 54 is the 14-byte file header plus the 40-byte info header; the pixels begin right after it.
  PutLE32(header + 2, 54 + dataSize);
  PutLE32(header + 10, 54);
  PutLE32(header + 14, 40);
  PutLE32(header + 18, (uint32_t)w);
  PutLE32(header + 22, (uint32_t)h);
  PutLE16(header + 26, 1);
  PutLE16(header + 28, 24);
  PutLE32(header + 34, dataSize);
  PutLE32(header + 38, 2834);
  PutLE32(header + 42, 2834);
  DWORD written = 0;
  WriteFile(file, header, sizeof header, &written, nullptr);
  // Bottom row first, as the positive height says.
  std::vector<uint8_t> data(dataSize, 0);
  for (LONG y = 0; y < h; ++y) {
    // Image row 0 lands last in the buffer, at row h - 1. Padding bytes keep the zero they were
    // created with.
    uint8_t* out = data.data() + (size_t)(h - 1 - y) * row;
    const uint8_t* in = image->pixels + (size_t)y * image->stride;
    for (LONG x = 0; x < w; ++x, out += 3) {
      if (image->bytesPerPixel == 3) {
        out[0] = in[x * 3];
        out[1] = in[x * 3 + 1];
        out[2] = in[x * 3 + 2];
      } else {
        uint16_t v = gfx::Load565(in + x * 2);
        out[0] = (uint8_t)gfx::Blue565(v);
        out[1] = (uint8_t)gfx::Green565(v);
        out[2] = (uint8_t)gfx::Red565(v);
      }
    }
  }
  if (dataSize) WriteFile(file, data.data(), dataSize, &written, nullptr);
  CloseHandle(file);
  return 1;
}

// The former image passes to the caller, as the surface no longer refers to it through
// screenImage. A swap inside a bracket makes EndDraw copy to the new image.
CRasterImage* CDrawSurface::SetScreenImage(CRasterImage* image) {
  CRasterImage* old = screenImage;
  screenImage = image;
  return old;
}

CRasterImage* CDrawSurface::GetScreenImage() { return screenImage; }

CRasterImage* CDrawSurface::SetBackBuffer(CRasterImage* image) {
  CRasterImage* old = backBuffer;
  backBuffer = image;
  return old;
}

CRasterImage* CDrawSurface::GetBackBuffer() { return backBuffer; }

int CDrawSurface::BeginDraw() {
  // Starting from what the screen shows means that drawing over just part of the clip does not
  // bring stale pixels along when EndDraw copies back. Nested calls only raise the depth. Rotation
  // 1 overrides the destination's own.
  if (drawNesting == 0)
    ::Blit(backBuffer, clip.left, clip.top, clip.right, clip.bottom, screenImage, clip.left, clip.top, 1);
  return drawNesting++;
}

int CDrawSurface::EndDraw() {
  // An unmatched EndDraw leaves the depth at 0.
  if (drawNesting <= 0) return 0;
  // The depth drops before MayDraw is asked, so brackets stay balanced even when the copy is
  // refused. Closing an inner bracket returns its depth, such as 2, and copies nothing; the
  // outermost returns the blit's result.
  LONG old = drawNesting--;
  if (old != 1) return old;
  int r;
  if (!MayDraw(&r)) return r;
  // Uses the clip as it stands now: pixels drawn outside it remain in the back buffer alone.
  return ::Blit(screenImage, clip.left, clip.top, clip.right, clip.bottom, backBuffer, clip.left, clip.top, 1);
}

// SetClip(0, 0, 239, 319) covers a 240 by 320 canvas, as w and h are added to reach inclusive
// edges.
int CDrawSurface::SetClip(LONG x, LONG y, LONG w, LONG h) { return SetClip(RECT{x, y, x + w, y + h}); }

int CDrawSurface::SetClip(const RECT& rc) {
  clip = rc;
  return 1;
}

// Hands out the live member, so writing through the pointer changes the clip for later calls.
RECT* CDrawSurface::GetClip() { return &clip; }

int CDrawSurface::ResetClip() {
  clip = RECT{0, 0, (LONG)displayProperties.cxWidth - 1, (LONG)displayProperties.cyHeight - 1};
  return 1;
}

BOOL CDrawSurface::MeasureText(HFONT font, LPCWSTR text, int length, LONG* cx, LONG* cy) {
  HDC dc = CreateDCW(nullptr, nullptr, nullptr, nullptr);
  if (!dc) return FALSE;
  // A null font leaves the context's default selected, and there is then nothing to restore.
  HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  SIZE size{0, 0};
  BOOL ok = GetTextExtentExPointW(dc, text, length, 0, nullptr, nullptr, &size);
  if (old) SelectObject(dc, old);
  DeleteDC(dc);
  if (cx) *cx = size.cx;
  if (cy) *cy = size.cy;
  return ok;
}
