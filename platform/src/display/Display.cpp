// The frame buffer and the display library's calls over it.
#include <atomic>
#include <cstring>

#include "display/Presenter.h"
#include "platform/display.h"
#include "window/Host.h"

using namespace kolva;

namespace {
constexpr size_t kPixels = KOLVA_DISPLAY_WIDTH * KOLVA_DISPLAY_HEIGHT;
// One presentation per 1/60 s at most.
constexpr DWORD kPresentIntervalMs = 17;

// Drawing code writes here directly, through the pointer that GXBeginDraw or GETRAWFRAMEBUFFER
// hands out. The array is static, so that pointer stays good for the life of the process.
WORD g_frame[kPixels];
// Copy of the frame last passed to Show. It means something only while g_shownValid is true.
WORD g_shown[kPixels];
bool g_shownValid = false;
bool g_open = false;
bool g_suspended = false;
bool g_inputOpen = false;
DWORD g_lastPresent = 0;
bool g_presentedOnce = false;
std::atomic<DWORD> g_presentCount{0};

// Nothing reports which pixels a caller touched, so the whole buffer is compared. Redrawing
// identical pixels therefore does not count as a change.
bool FrameChanged() { return !g_shownValid || std::memcmp(g_frame, g_shown, sizeof(g_frame)) != 0; }
}  // namespace

namespace kolva {

void DisplayPresentIfDue() {
  CDisplayPresenter* presenter = Presenter();
  if (!presenter || g_suspended || !FrameChanged()) return;
  DWORD now = presenter->Now();
  // The unsigned difference survives a wrap of the clock: from 0xFFFFFFFA to 5 it is 11, still too
  // soon. g_presentedOnce lets the first frame through whatever the clock reads.
  if (g_presentedOnce && now - g_lastPresent < kPresentIntervalMs) return;
  presenter->Show(g_frame);
  std::memcpy(g_shown, g_frame, sizeof(g_frame));
  g_shownValid = true;
  g_lastPresent = now;
  g_presentedOnce = true;
  ++g_presentCount;
}

DWORD DisplayPresentPendingMs() {
  CDisplayPresenter* presenter = Presenter();
  if (!presenter || !presenter->WakesForFrames() || g_suspended || !FrameChanged()) return 0xFFFFFFFFu;
  DWORD since = presenter->Now() - g_lastPresent;
  // 5 ms after the last presentation this returns 12; a result of 0 means the frame is due now.
  return (!g_presentedOnce || since >= kPresentIntervalMs) ? 0 : kPresentIntervalMs - since;
}

// The time of the last presentation is kept, so the repeated frame still obeys the pacing.
void DisplayForgetShown() { g_shownValid = false; }

}  // namespace kolva

int GXOpenDisplay(HWND, DWORD) {
  Host();
  g_open = true;
  return 1;
}

int GXCloseDisplay(void) {
  g_open = false;
  return 1;
}

void* GXBeginDraw(void) { return (g_open && !g_suspended) ? g_frame : nullptr; }

// Nothing is presented here; the next DisplayPresentIfDue finds the new pixels by comparison.
int GXEndDraw(void) { return 1; }

GXDisplayProperties GXGetDisplayProperties(void) {
  GXDisplayProperties p;
  p.cxWidth = KOLVA_DISPLAY_WIDTH;
  p.cyHeight = KOLVA_DISPLAY_HEIGHT;
  p.cbxPitch = 2;
  p.cbyPitch = KOLVA_DISPLAY_WIDTH * 2;
  p.cBPP = 16;
  p.ffFormat = kfDirect | kfDirect565;
  return p;
}

int GXOpenInput(void) {
  g_inputOpen = true;
  return 1;
}

int GXCloseInput(void) {
  g_inputOpen = false;
  return 1;
}

int GXSuspend(void) {
  g_suspended = true;
  return 1;
}

int GXResume(void) {
  g_suspended = false;
  return 1;
}

int GXSetViewport(DWORD, DWORD, DWORD, DWORD) { return 1; }

int ExtEscape(HDC, int escape, int cbInput, LPCSTR input, int cbOutput, LPSTR output) {
  switch (escape) {
    case QUERYESCSUPPORT: {
      if (!input || cbInput < static_cast<int>(sizeof(DWORD))) return -1;
      // Copied out because a char pointer need not be aligned for a DWORD.
      DWORD asked;
      std::memcpy(&asked, input, sizeof(asked));
      // Keep this list in step with the cases of this switch.
      return (asked == QUERYESCSUPPORT || asked == GETRAWFRAMEBUFFER) ? 1 : 0;
    }
    case GETRAWFRAMEBUFFER: {
      if (!output || cbOutput < static_cast<int>(sizeof(RawFrameBufferInfo))) return -1;
      Host();
      RawFrameBufferInfo info;
      info.wFormat = FORMAT_565;
      info.wBPP = 16;
      info.pFramePointer = g_frame;
      info.cxStride = 2;
      info.cyStride = KOLVA_DISPLAY_WIDTH * 2;
      info.cxPixels = KOLVA_DISPLAY_WIDTH;
      info.cyPixels = KOLVA_DISPLAY_HEIGHT;
      std::memcpy(output, &info, sizeof(info));
      return 1;
    }
    default:
      return 0;
  }
}

const WORD* PlatformDisplayPixels(void) { return g_frame; }

void PlatformDisplayPresent(void) { DisplayPresentIfDue(); }

DWORD PlatformDisplayPresentCount(void) { return g_presentCount.load(); }
