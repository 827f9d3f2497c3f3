// The whole program run: single-instance check, main window, display and
// input, the game's start-up, the message loop and the shutdown.
#include <cstring>
#include <new>

#include "framework/app/Application.h"
#include "framework/app/GameEntry.h"
#include "framework/app/MainWindow.h"
#include "framework/gfx/Display.h"
#include "platform/display.h"
#include "platform/entry.h"
#include "platform/shell.h"
#include "platform/strings.h"
#include "platform/thread.h"
#include "platform/window.h"

namespace {
// The device's restore command for ShowWindow.
constexpr int kShowRestore = 13;
constexpr size_t kNameChars = 256;

// Static, because the configuration points into these buffers and is handed on to the window class
// and the application.
WCHAR s_title[kNameChars];
WCHAR s_className[kNameChars];

// A name the game changed is copied into the shell's buffer (255 characters
// at most); the mutex, the window search and the class use the buffers.
void KeepName(WCHAR* buffer, const WCHAR* name, const WCHAR* fallback) {
  StringCchCopyW(buffer, kNameChars, name ? name : fallback);
}

void BringForward(HWND other) {
  ShowWindow(other, SW_SHOW);
  ShowWindow(other, kShowRestore);
  SetForegroundWindow(other);
  UpdateWindow(other);
}

void RunMessageLoop() {
  MSG msg;
  // GetMessageW returns 0 for WM_QUIT and -1 for an error. Comparing with 1 ends the loop on both,
  // where a plain truth test would go on after an error.
  while (GetMessageW(&msg, nullptr, 0, 0) == 1) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// The common way out before the message loop. The global pointer is cleared first, so nothing
// reaches the application through it during its deletion.
int GiveUp(CApplication* app, HANDLE mutex) {
  if (mutex) CloseHandle(mutex);
  g_pApplication = nullptr;
  delete app;
  return 0;
}
}  // namespace

int RunShell(const SGameEntry& game, HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand) {
  CApplication* app = new (std::nothrow) CApplication();
  if (!app) return 0;
  // Set before the first call into the game, whose functions may use the global.
  g_pApplication = app;
  app->SetInstance(instance);
  app->SetCommandLine(commandLine);

  if (game.registerScreens) game.registerScreens();
  WindowConfig config;
  FillDefaultWindowConfig(&config);
  if (game.getWindowNames) game.getWindowNames(app, &config);
  KeepName(s_title, config.title, kDefaultWindowTitle);
  KeepName(s_className, config.className, kDefaultWindowClass);
  config.title = s_title;
  config.className = s_className;

  HANDLE mutex = CreateMutexW(nullptr, FALSE, s_className);
  // The last error must be read before another call replaces it. The handle is valid even when the
  // mutex already existed, so GiveUp still closes it.
  if (mutex && GetLastError() == ERROR_ALREADY_EXISTS) {
    if (HWND other = FindWindowW(s_className, s_title)) BringForward(other);
    return GiveUp(app, mutex);
  }
  if (!previous && !RegisterMainClass(instance, &config)) return GiveUp(app, mutex);
  HWND window = CreateMainWindow(app, instance, &config, showCommand);
  if (!window) return GiveUp(app, mutex);

  app->SetWindow(window);
  GXDisplayProperties properties;
  // Fields that OpenDisplay does not fill reach startUp as zeros.
  std::memset(&properties, 0, sizeof(properties));
  OpenDisplay(window, &properties);
  GXOpenInput();
  app->SetDisplayActive(1);
  SetForegroundWindow(window);
  SHFullScreen(window, kFullScreenState);
  ShowWindow(window, SW_SHOW);
  app->SetConfig(config);

  if (game.startUp) game.startUp(app, &properties);
  // Takes the WM_SETTINGCHANGE path of PreprocessMessage directly, which reads the rotation angle
  // before the first stylus message without any screen seeing a message.
  UINT settingChange = WM_SETTINGCHANGE;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  PreprocessMessage(&settingChange, &wParam, &lParam);

  RunMessageLoop();

  // The game shuts down while the application still exists. The application owns the drawing
  // surface, so it is deleted before the display closes. The mutex goes last, so a second start
  // during the shutdown still finds it.
  if (game.shutDown) game.shutDown(app);
  g_pApplication = nullptr;
  delete app;
  CloseDisplay();
  GXCloseInput();
  if (mutex) CloseHandle(mutex);
  return 0;
}
