// The one drawing target of the program: a 240 by 320 back buffer of 3-byte
// pixels and a screen image that stands for the display. Nested
// BeginDraw/EndDraw brackets copy the clip rectangle of the screen into the
// back buffer and back; drawing outside a bracket goes to the screen image.
// Rectangles are inclusive; calls that take (x, y, w, h) treat x + w and
// y + h as the inclusive right and bottom edges.
#pragma once

#include "framework/gfx/RasterImage.h"
#include "platform/display.h"
#include "platform/gdi.h"

class CDrawSurface {
 public:
  explicit CDrawSurface(const GXDisplayProperties& props);
  virtual ~CDrawSurface();

  virtual int AdjustBrightness(LONG x, LONG y, LONG w, LONG h, int dRed, int dGreen, int dBlue);
  virtual int AdjustBrightness(const RECT& rc, int dRed, int dGreen, int dBlue);
  virtual int Blit(LONG left, LONG top, LONG right, LONG bottom, CRasterImage* image, LONG srcX, LONG srcY,
                   LONG rotation);
  virtual int BlitKeyed(LONG left, LONG top, LONG right, LONG bottom, CRasterImage* image, LONG srcX, LONG srcY,
                        DWORD key, LONG rotation);
  virtual int BlitAlpha(LONG left, LONG top, LONG right, LONG bottom, CRasterImage* image, LONG srcX, LONG srcY,
                        LONG alpha, LONG rotation);
  virtual int BlitKeyedAlpha(LONG left, LONG top, LONG right, LONG bottom, CRasterImage* image, LONG srcX,
                             LONG srcY, DWORD key, LONG alpha);
  virtual int DrawLine(LONG x1, LONG y1, LONG x2, LONG y2, int thickness, COLORREF colour);
  // alpha 100 and key -1: plain copy; otherwise keyed and/or blended.
  virtual int DrawImage(LONG x, LONG y, LONG w, LONG h, CRasterImage* image, LONG srcX, LONG srcY, LONG alpha,
                        LONG key, LONG rotation);
  // The first length characters of text (fewer when it ends sooner).
  virtual int DrawText(LPCWSTR text, int length, const RECT& rc, UINT format, HFONT font, COLORREF textColour,
                       DWORD textAlpha, COLORREF backColour, DWORD backAlpha);
  virtual int DrawTextInRect(LPCWSTR text, const RECT& rc, UINT format, HFONT font, COLORREF textColour,
                             DWORD textAlpha, COLORREF backColour, DWORD backAlpha);
  virtual int DrawTextInRect(LPCWSTR text, const RECT& rc, UINT format, COLORREF textColour, DWORD textAlpha,
                             COLORREF backColour, DWORD backAlpha);
  virtual int FillRectAlpha(LONG x, LONG y, LONG w, LONG h, COLORREF fill, COLORREF outline, LONG alpha);
  virtual int DrawFrame(LONG x, LONG y, LONG w, LONG h, COLORREF colour);
  virtual int SaveScreen(LPCWSTR path);
  // A 24-bit BMP file; 1, or 0 when the file cannot be created.
  virtual int SaveImage(CRasterImage* image, LPCWSTR path);
  virtual CRasterImage* SetScreenImage(CRasterImage* image);
  virtual CRasterImage* GetScreenImage();
  virtual CRasterImage* SetBackBuffer(CRasterImage* image);
  virtual CRasterImage* GetBackBuffer();
  // Returns the previous nesting depth.
  virtual int BeginDraw();
  virtual int EndDraw();
  virtual int SetClip(LONG x, LONG y, LONG w, LONG h);
  virtual int SetClip(const RECT& rc);
  virtual RECT* GetClip();
  virtual int ResetClip();

  // Width and height of text in a font (null: the default font) on a
  // display context.
  static BOOL MeasureText(HFONT font, LPCWSTR text, int length, LONG* cx, LONG* cy);

 protected:
  GXDisplayProperties displayProperties;
  CRasterImage* screenImage;
  CRasterImage* backBuffer;
  LONG drawNesting;
  RECT clip;

 private:
  // Whether a drawing call may run now; when not, *result is its answer.
  bool MayDraw(int* result) const;
  CRasterImage* Target() const;
  // Cuts an inclusive rectangle to the clip and moves the source origin along.
  void ClipRect(LONG* left, LONG* top, LONG* right, LONG* bottom, LONG* srcX, LONG* srcY) const;

  // The display's own image when the screen image only links to it.
  CRasterImage* m_frameBufferImage = nullptr;
};
