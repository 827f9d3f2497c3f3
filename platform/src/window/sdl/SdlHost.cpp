#include "window/sdl/SdlHost.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "display/Presenter.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/strings.h"
#include "window/Focus.h"
#include "window/MessageBoxButtons.h"
#include "window/sdl/KeyMap.h"
#include "window/sdl/SdlWindow.h"

namespace kolva {

namespace {
constexpr DWORD kNoTimerPending = 0xFFFFFFFFu;

// Without a session bus, D-Bus would start a private one for this process
// (a fork and an exec on the way to the first frame), which serves nothing:
// the screen saver and input methods listen only on the desktop's own bus.
void AvoidSessionBusAutolaunch() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime) {
    const std::string bus = std::string(runtime) + "/bus";
    if (access(bus.c_str(), F_OK) == 0) return;
  }
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kolva-no-session-bus", 0);
}

// The platform's button for an SDL button; -1 for the others.
int ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return PLATFORM_BUTTON_LEFT;
    case SDL_BUTTON_RIGHT:
      return PLATFORM_BUTTON_RIGHT;
    case SDL_BUTTON_MIDDLE:
      return PLATFORM_BUTTON_MIDDLE;
    default:
      return -1;
  }
}

// Rounds down for negative values too, where plain division rounds toward zero: -3 / 2 gives -2,
// not -1. So a point just left of or above the window does not land on canvas pixel 0. The divisor
// must be positive.
int FloorDiv(long a, long b) { return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b)); }

// Typed text reaches the foreground window as WM_CHAR, in the host's own
// keyboard layout. Letters are left out: they come from the letter keys,
// whose WM_KEYDOWN TranslateMessage turns into WM_CHAR already.
void PostTypedText(const char* utf8) {
  HWND window = GetForegroundWindow();
  if (!window) return;
  for (char16_t c : Utf8ToWide(utf8)) {
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) continue;
    PostMessageW(window, WM_CHAR, c, 1);
  }
}

void CloseMainWindow() {
  HWND main = FocusLastActive();
  // The last active window may be gone by now; without a live one there is nothing to send
  // WM_CLOSE to, so the message loop is told to quit.
  if (!IsWindow(main)) main = nullptr;
  if (main) {
    PostMessageW(main, WM_CLOSE, 0, 0);
  } else {
    PostQuitMessage(0);
  }
}
}  // namespace

bool CSdlHost::Start() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The window surface must stay a plain X image, never a GL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A puzzle waiting on its menu should not keep the screen awake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  AvoidSessionBusAutolaunch();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  wakeEvent_ = SDL_RegisterEvents(1);
  started_ = true;
  return true;
}

void CSdlHost::Stop() {
  if (!started_.exchange(false)) return;
  SdlWindow& w = TheSdlWindow();
  w.scaler.reset();
  if (w.window) SDL_DestroyWindow(w.window);
  w = SdlWindow{};
  SDL_Quit();
}

void CSdlHost::Pump() {
  SDL_Event e;
  while (started_ && SDL_PollEvent(&e)) Handle(e);
}

void CSdlHost::Idle(DWORD waitMs) {
  if (!started_) return;
  // Only the next due timer bounds the wait: posts from other threads end it
  // through Wake, so an idle screen costs no CPU at all.
  SDL_Event e;
  const bool got = waitMs == kNoTimerPending
                       ? SDL_WaitEvent(&e) != 0
                       : SDL_WaitEventTimeout(&e, static_cast<int>(waitMs > 0x7FFFFFFF ? 0x7FFFFFFF : waitMs)) != 0;
  if (got) Handle(e);
}

void CSdlHost::Wake() {
  // Many calls share one queued wake event: the flag stays set until Handle receives that event.
  if (!started_ || wakePending_.exchange(true)) return;
  SDL_Event e;
  SDL_zero(e);
  e.type = wakeEvent_;
  SDL_PushEvent(&e);
}

void CSdlHost::ToCanvas(int wx, int wy, int* x, int* y) {
  int w = 0, h = 0;
  SDL_GetWindowSize(TheSdlWindow().window, &w, &h);
  if (w <= 0 || h <= 0) {
    *x = wx;
    *y = wy;
    return;
  }
  *x = FloorDiv(static_cast<long>(wx) * KOLVA_DISPLAY_WIDTH, w);
  *y = FloorDiv(static_cast<long>(wy) * KOLVA_DISPLAY_HEIGHT, h);
}

void CSdlHost::Handle(const SDL_Event& e) {
  int x = 0, y = 0;
  if (e.type == wakeEvent_) {
    wakePending_ = false;
    return;
  }
  switch (e.type) {
    case SDL_QUIT:
      CloseMainWindow();
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(e.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleButton(e.button);
      break;
    case SDL_MOUSEMOTION:
      if (!(e.motion.state & (SDL_BUTTON_LMASK | SDL_BUTTON_RMASK | SDL_BUTTON_MMASK))) break;
      ToCanvas(e.motion.x, e.motion.y, &x, &y);
      PlatformInputStylusMove(x, y);
      break;
    case SDL_TEXTINPUT:
      PostTypedText(e.text.text);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Backspace types its character only: as a key it would minimise the
      // game on most screens.
      if (e.key.keysym.sym == SDLK_BACKSPACE) {
        if (e.type == SDL_KEYDOWN) PostTypedText("\b");
        break;
      }
      PlatformInputKey(DeviceKeyOf(e.key.keysym.sym), e.type == SDL_KEYDOWN, e.key.repeat != 0);
      break;
    default:
      break;
  }
}

void CSdlHost::HandleButton(const SDL_MouseButtonEvent& e) {
  int button = ButtonOf(e.button);
  if (button < 0) return;
  bool down = e.type == SDL_MOUSEBUTTONDOWN;
  // A click on the shown window makes it the foreground window, as a window
  // manager would (also after a minimise that the window system refused).
  if (down) HostFocusGained();
  SDL_CaptureMouse(down || (SDL_GetMouseState(nullptr, nullptr) & ~SDL_BUTTON(e.button)) ? SDL_TRUE : SDL_FALSE);
  int x = 0, y = 0;
  ToCanvas(e.x, e.y, &x, &y);
  PlatformInputButton(button, down ? TRUE : FALSE, x, y);
}

void CSdlHost::HandleWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      HostFocusGained();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      HostFocusLost();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      HostMinimized();
      break;
    case SDL_WINDOWEVENT_RESTORED:
      HostRestored();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      DisplayForgetShown();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      CloseMainWindow();
      break;
    default:
      break;
  }
}

void CSdlHost::WindowShown(WindowRecord* r) {
  std::string title = WideToUtf8(r->title.c_str());
  if (!EnsureSdlWindow(title.c_str())) return;
  // EnsureSdlWindow uses the title only when it creates the window, so an existing one needs it
  // set here.
  SDL_SetWindowTitle(TheSdlWindow().window, title.c_str());
  SDL_ShowWindow(TheSdlWindow().window);
  DisplayForgetShown();
}

bool CSdlHost::WindowMinimized(WindowRecord*) {
  // Minimised once the window system says so (SDL_WINDOWEVENT_MINIMIZED):
  // without a window manager, or with one that refuses, it stays shown.
  if (TheSdlWindow().window) SDL_MinimizeWindow(TheSdlWindow().window);
  return false;
}

void CSdlHost::WindowRestored(WindowRecord*) {
  if (TheSdlWindow().window) SDL_RestoreWindow(TheSdlWindow().window);
  DisplayForgetShown();
}

void CSdlHost::WindowRaised(WindowRecord*) {
  if (TheSdlWindow().window) SDL_RaiseWindow(TheSdlWindow().window);
}

void CSdlHost::WindowHidden(WindowRecord*) {
  if (TheSdlWindow().window) SDL_HideWindow(TheSdlWindow().window);
}

int CSdlHost::MessageBox(const WCHAR* text, const WCHAR* caption, UINT type) {
  int count = 0;
  const MessageBoxButton* buttons = MessageBoxButtons(type, &count);
  int answer = MessageBoxDefaultAnswer(type);
  std::vector<SDL_MessageBoxButtonData> data;
  for (int i = 0; i < count; ++i) {
    Uint32 flags = buttons[i].id == answer ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
    // Escape presses the cancel button, or the only button when there is just one.
    if (buttons[i].id == IDCANCEL || (count == 1)) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    data.push_back(SDL_MessageBoxButtonData{flags, buttons[i].id, buttons[i].label});
  }
  std::string title = WideToUtf8(caption);
  std::string message = WideToUtf8(text);
  Uint32 icon = SDL_MESSAGEBOX_INFORMATION;
  if ((type & MB_ICONMASK) == MB_ICONHAND) icon = SDL_MESSAGEBOX_ERROR;
  if ((type & MB_ICONMASK) == MB_ICONEXCLAMATION) icon = SDL_MESSAGEBOX_WARNING;
  SDL_MessageBoxData box{icon, TheSdlWindow().window, title.c_str(), message.c_str(), count, data.data(), nullptr};
  int pressed = 0;
  bool shown = SDL_ShowMessageBox(&box, &pressed) == 0;
  // The dialog took the host focus for a moment; that is no focus change of
  // the device's windows (the game would minimise itself on it).
  SDL_PumpEvents();
  // Works only on events already in the queue, hence the pump before it. Key and mouse events stay
  // queued.
  SDL_FlushEvent(SDL_WINDOWEVENT);
  DisplayForgetShown();
  // A dialog that failed or was closed without a button counts as the default answer.
  return (shown && pressed > 0) ? pressed : answer;
}

}  // namespace kolva
