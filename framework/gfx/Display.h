// Access to the display beneath the drawing surface: opened through the
// driver's raw frame buffer when it offers one, else through the display
// library; the pixel pointer is fetched and released around each drawing
// operation on a frame-buffer image.
#pragma once

#include "platform/display.h"
#include "platform/types.h"

// Fills props and returns it; null when the display library cannot open
// the display (the raw frame buffer needs no opening).
GXDisplayProperties* OpenDisplay(HWND window, GXDisplayProperties* props);
void CloseDisplay();

// The display's pixels, or null. Cached until ReleaseFrameBuffer.
void* GetFrameBuffer();
int ReleaseFrameBuffer();

// Makes GetFrameBuffer return these pixels instead of the display's (null
// restores the display). Lets tests and tools stand in a frame buffer of
// another size.
void SetFrameBufferOverride(void* pixels);
