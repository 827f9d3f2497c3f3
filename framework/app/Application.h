// The one application object: the window configuration and handles, the
// current screen (pointed to, not owned), the drawing surface (owned), the
// captured widget and the minimised and display-active flags.
#pragma once

#include "framework/app/WindowConfig.h"
#include "platform/window.h"

class CScreen;
class CWidget;
class CDrawSurface;

class CApplication {
 public:
  CApplication();
  virtual ~CApplication();

  // Tells the current screen UIM_FOCUS_OUT, suspends the display and input
  // and minimises the window; 1. Nothing is done for false.
  int Minimize(bool minimize);
  // Makes the screen current and drops queued input; sends no message
  // (CScreen::Activate does). Returns the previous screen.
  CScreen* SetCurrentScreen(CScreen* screen);
  void CaptureInput(CWidget* widget);
  int ReleaseInput();
  // The previous surface is returned, not deleted.
  CDrawSurface* SetSurface(CDrawSurface* surface);

  CDrawSurface* GetSurface() const { return m_surface; }
  HWND GetWindow() const { return m_window; }
  HINSTANCE GetInstance() const { return m_instance; }
  CScreen* GetCurrentScreen() const { return m_currentScreen; }
  BYTE IsMinimized() const { return m_suspended; }
  BYTE IsDisplayActive() const { return m_displayActive; }
  BYTE IsCapturing() const { return m_capturing; }
  CWidget* GetCapturedWidget() const { return m_capturedWidget; }

  bool SetWindow(HWND window);
  bool SetInstance(HINSTANCE instance);
  void OpenInput();
  void CloseInput();
  void SuspendDisplay();
  void ResumeDisplay();

  // The shell's own steps.
  void SetSuspended(BYTE suspended) { m_suspended = suspended; }
  void SetDisplayActive(BYTE active) { m_displayActive = active; }
  void SetCommandLine(LPWSTR commandLine) { m_commandLine = commandLine; }
  void SetConfig(const WindowConfig& config);

 private:
  int32_t m_x = 0;
  int32_t m_y = 0;
  int32_t m_width = 0;
  int32_t m_height = 0;
  uint32_t m_style = 0;
  const WCHAR* m_title = nullptr;
  const WCHAR* m_className = nullptr;
  HWND m_window;
  HINSTANCE m_instance;
  CScreen* m_currentScreen;
  CDrawSurface* m_surface;
  BYTE m_capturing;
  BYTE m_suspended;
  BYTE m_displayActive;
  CWidget* m_capturedWidget;
  LPWSTR m_commandLine = nullptr;
};

// The application, set by WinMain right after it is created.
extern CApplication* g_pApplication;

// Told of every screen that becomes current (the test driver prints them).
typedef void (*ScreenSwitchObserver)(CScreen* screen);
void SetScreenSwitchObserver(ScreenSwitchObserver observer);
