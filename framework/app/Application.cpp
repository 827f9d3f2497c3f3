/*
 * Keeps the window handles, flags and pointers that the window procedure, the dispatcher and the
 * screens share, and pairs changes of them with the matching display and input calls. Screen
 * switches pass through SetCurrentScreen, which also clears the capture and the input still
 * queued. Suspending and resuming the display keep the display-active flag in step with the
 * platform. The surface is deleted with the application; the current screen and the captured
 * widget are only pointed to.
 */
#include "framework/app/Application.h"

#include "framework/app/InputState.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/Messages.h"
#include "platform/display.h"

CApplication* g_pApplication = nullptr;

namespace {
ScreenSwitchObserver s_observer = nullptr;
}  // namespace

void SetScreenSwitchObserver(ScreenSwitchObserver observer) { s_observer = observer; }

CApplication::CApplication()
    : m_window(nullptr),
      m_instance(nullptr),
      m_currentScreen(nullptr),
      m_surface(nullptr),
      m_capturing(0),
      m_suspended(0),
      m_displayActive(0),
      m_capturedWidget(nullptr) {}

CApplication::~CApplication() { delete m_surface; }

int CApplication::Minimize(bool minimize) {
  if (!minimize) return 0;
  // The screen is told first, while the display is still active and IsMinimized still gives 0.
  if (m_currentScreen) SendToScreen(m_currentScreen, UIM_FOCUS_OUT, 0, 0, nullptr);
  m_suspended = 1;
  SuspendDisplay();
  GXCloseInput();
  ShowWindow(m_window, SW_MINIMIZE);
  return 1;
}

CScreen* CApplication::SetCurrentScreen(CScreen* screen) {
  CScreen* previous = m_currentScreen;
  m_currentScreen = screen;
  // A widget of the old screen must not keep the stylus, and the pen-up of
  // the tap that switched must not press anything on the new screen.
  ReleaseInput();
  IgnoreMouseUntilPenDown();
  FlushInput();
  if (s_observer) s_observer(screen);
  return previous;
}

void CApplication::CaptureInput(CWidget* widget) {
  m_capturedWidget = widget;
  m_capturing = 1;
}

int CApplication::ReleaseInput() {
  m_capturing = 0;
  m_capturedWidget = nullptr;
  return 1;
}

// The caller takes over the returned surface and must delete it, since the destructor deletes only
// the current one.
CDrawSurface* CApplication::SetSurface(CDrawSurface* surface) {
  CDrawSurface* previous = m_surface;
  m_surface = surface;
  return previous;
}

bool CApplication::SetWindow(HWND window) {
  m_window = window;
  return window != nullptr;
}

bool CApplication::SetInstance(HINSTANCE instance) {
  m_instance = instance;
  return instance != nullptr;
}

void CApplication::OpenInput() { GXOpenInput(); }

void CApplication::CloseInput() { GXCloseInput(); }

void CApplication::SuspendDisplay() {
  m_displayActive = 0;
  GXSuspend();
}

void CApplication::ResumeDisplay() {
  m_displayActive = 1;
  GXResume();
}

// The title and class name are kept as pointers, so their strings must outlive the application;
// WinMain passes its static buffers.
void CApplication::SetConfig(const WindowConfig& config) {
  m_x = config.x;
  m_y = config.y;
  m_width = config.width;
  m_height = config.height;
  m_style = config.style;
  m_title = config.title;
  m_className = config.className;
}
