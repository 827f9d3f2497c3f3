// Which backend runs the windows and the display, and the hooks the headless
// test driver uses. Nothing above platform/ but the process entry and the
// driver calls these.
#pragma once

#include "platform/types.h"

// Chooses the backend: "sdl" or "headless"; null or empty takes KOLVA_VIDEO,
// and without it sdl when a host display is present, else headless. The
// headless backend runs the clock virtually. The first window or display call
// chooses with null when nothing chose before. FALSE for an unknown name or
// when SDL cannot start; PlatformBackendError then says which.
BOOL PlatformVideoSelect(const char* name);
// Why the last choice of a video or audio backend failed, naming the value
// asked for (and for an unknown one, the choices); empty before any failure.
const char* PlatformBackendError(void);
BOOL PlatformVideoIsHeadless(void);
// Closes the host window and the backend (process end).
void PlatformVideoShutdown(void);

// Headless: GetMessageW calls the idle hook when nothing is due and no
// virtual wait is running. The hook feeds input, starts a wait or posts a
// message; it returns FALSE when it has nothing more to give (it is then
// dropped). Null removes it.
typedef BOOL (*PlatformIdleHook)(void);
void PlatformSetIdleHook(PlatformIdleHook hook);
// Headless: runs the virtual clock ms forward from now while GetMessageW
// waits: each timer falling due in that span is delivered at its time, and
// the wait ends when the span is over.
void PlatformWaitVirtual(DWORD ms);
// Headless: the answer of the next MessageBoxW (IDOK, IDYES, ...), in order.
// Without a scripted answer a box takes its default button.
void PlatformQueueMessageBoxAnswer(int answer);
// Headless: called with every MessageBoxW's text, caption and type before it
// takes its answer, so a test sees what was asked. Null removes it.
typedef void (*PlatformMessageBoxObserver)(LPCWSTR text, LPCWSTR caption, UINT type);
void PlatformSetMessageBoxObserver(PlatformMessageBoxObserver observer);
