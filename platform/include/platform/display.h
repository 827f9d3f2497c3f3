// The display: the device's 240 by 320 RGB565 frame buffer, reached through
// the display library (GX...) or the driver's raw-frame-buffer escape.
//
// Every call is idempotent and tolerant: opening twice, closing what is not
// open, suspending while suspended or resuming while resumed all succeed and
// change nothing. Nothing is counted.
#pragma once

#include "platform/types.h"

// Size and layout of the frame buffer.
#define KOLVA_DISPLAY_WIDTH 240
#define KOLVA_DISPLAY_HEIGHT 320

// Display properties, six 32-bit values as the display library returns them.
struct GXDisplayProperties {
  DWORD cxWidth;
  DWORD cyHeight;
  LONG cbxPitch;   // bytes from one pixel to the next in a row
  LONG cbyPitch;   // bytes from one row to the next
  LONG cBPP;       // bits per pixel
  DWORD ffFormat;  // kf... flags
};

// Format flags of GXDisplayProperties::ffFormat.
#define kfLandscape 0x8
#define kfPalette 0x10
#define kfDirect 0x20
#define kfDirect555 0x40
#define kfDirect565 0x80
#define kfDirect888 0x100
#define kfDirect444 0x200
#define kfDirectInverted 0x400

// GXOpenDisplay flags.
#define GX_FULLSCREEN 0x01
#define GX_NORMALKEYS 0x02

extern "C" {
// 1 on success, 0 on failure (no display backend).
int GXOpenDisplay(HWND window, DWORD flags);
int GXCloseDisplay(void);
// The frame buffer's first pixel, or null when the display is not open or is
// suspended. Stays valid until GXCloseDisplay.
void* GXBeginDraw(void);
int GXEndDraw(void);
GXDisplayProperties GXGetDisplayProperties(void);
int GXOpenInput(void);
int GXCloseInput(void);
int GXSuspend(void);
int GXResume(void);
int GXSetViewport(DWORD top, DWORD height, DWORD reserved1, DWORD reserved2);
}

// The driver's escapes.
#define QUERYESCSUPPORT 8
#define GETRAWFRAMEBUFFER 0x00020001

// RawFrameBufferInfo::wFormat values.
#define FORMAT_565 1
#define FORMAT_555 2
#define FORMAT_OTHER 3

struct RawFrameBufferInfo {
  WORD wFormat;
  WORD wBPP;
  void* pFramePointer;
  int cxStride;  // bytes from one pixel to the next in a row
  int cyStride;  // bytes from one row to the next
  int cxPixels;
  int cyPixels;
};

// QUERYESCSUPPORT: input is the DWORD escape code; returns 1 when supported.
// GETRAWFRAMEBUFFER: output is a RawFrameBufferInfo, cbOutput at least
// sizeof(RawFrameBufferInfo); returns 1 and fills it. Any DC is accepted.
// Unknown escapes return 0, bad arguments -1.
extern "C" int ExtEscape(HDC dc, int escape, int cbInput, LPCSTR input, int cbOutput, LPSTR output);

// Platform additions (not display-library calls).

// The frame buffer itself (always present, 240 by 320 RGB565, rows of
// KOLVA_DISPLAY_WIDTH pixels), for the test driver and tests.
const WORD* PlatformDisplayPixels(void);
// Shows the frame buffer on the host display now if it is due: the display is
// open and not suspended, and the last presentation is at least 1/60 s old.
// The message loop calls it when idle and Sleep calls it before sleeping.
void PlatformDisplayPresent(void);
// How many times the frame buffer was actually shown (tests).
DWORD PlatformDisplayPresentCount(void);
// Writes the frame buffer as a 24-bit PNG file at a host path. 1 on success.
BOOL PlatformDisplaySavePng(const char* hostPath);
