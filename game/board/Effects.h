// The board's synchronous animations. Each runs on the user-interface
// thread, paced by Sleep (which presents the display first), and returns
// when it has finished. They draw only inside the 240 by 320 canvas.
#pragma once

#include "platform/types.h"

class CBall;
class CDrawSurface;

constexpr DWORD JUMP_FRAME_MS = 100;
// Vanish frames never pass faster than this, so the fade stays visible on a
// host that blends a frame in no time (the model asks for no delay).
constexpr DWORD VANISH_MIN_FRAME_MS = 20;
constexpr DWORD EXPLOSION_FIRST_FRAME_MS = 30;
constexpr DWORD EXPLOSION_FRAME_MS = 100;
constexpr int EXPLOSION_TIME_STEP = 200;

// The bounce of a joker on its cell: frames n - 1 down to 0, then 0 up to
// n - 1, 100 ms each.
void PlayJumpAnimation(CDrawSurface* surface, int cell, int n);
// The removed pieces sprayed over the screen image: one frame per 200
// units of time up to the duration, squeezed and scattered further each
// frame, within radius of each cell's centre.
void PlayExplosion(CDrawSurface* surface, CBall* const* pieces, int count, int radius, int rotation, int duration);
// The removed balls faded out from alpha 90 in steps of 4 while the alpha
// stays above the end alpha.
void PlayVanish(CDrawSurface* surface, CBall* const* pieces, int count, int delay, int endAlpha);
