/*
 * Answers the window messages that screens share. Each handler tests the message itself and
 * returns true only when it took it, so handlers can be tried one after another until one accepts.
 * HandleCommonMessage does that for the handlers whose bits are in the set it is given. Only the
 * repaint, focus-in and focus-out handlers write the handled flag; the others leave it as the
 * caller set it.
 */
#include "game/app/CommonKeys.h"

#include "framework/app/Application.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Screen.h"
#include "game/app/SystemSettings.h"
#include "game/sound/TitleMusic.h"
#include "game/sound/WaveVolume.h"
#include "platform/audio.h"
#include "platform/input.h"

namespace {

bool IsKeyDown(UINT message) { return message == WM_KEYDOWN; }

// The click values are system-wide, so they go back even when app is null and there is nothing to
// minimise.
void MinimizeAndRestore(CApplication* app) {
  if (app) app->Minimize(true);
  RestoreClicks();
}

}  // namespace

bool HandleRepaint(CScreen* screen, CApplication* app, UINT message, BOOL* handled) {
  if (message != WM_PAINT && message != WM_ERASEBKGND) return false;
  if (screen && app && app->GetSurface()) screen->Draw(app->GetSurface());
  // Runs even when there was no surface to draw on: an update region that is never validated makes
  // Windows send WM_PAINT again and again.
  if (app) ValidateRect(app->GetWindow(), nullptr);
  if (handled) *handled = 1;
  return true;
}

bool HandleTalkKey(CApplication* app, UINT message, WPARAM wParam) {
  if (!IsKeyDown(message) || wParam != VK_F3) return false;
  MinimizeAndRestore(app);
  HWND phone = FindWindowW(nullptr, u"Phone");
  // With no window titled "Phone" this names the window already in front, so nothing changes
  // places.
  SetForegroundWindow(phone ? phone : GetForegroundWindow());
  return true;
}

bool HandleVolumeKeys(UINT message, WPARAM wParam) {
  if (!IsKeyDown(message) || (wParam != VK_F6 && wParam != VK_F7)) return false;
  if (wParam == VK_F6)
    VolumeUp();
  else
    VolumeDown();
  // SND_NOSTOP leaves a sound that is already playing alone, and SND_ASYNC returns without waiting
  // for this one.
  sndPlaySoundW(u"Empty", SND_ASYNC | SND_NOSTOP);
  FlushInput();
  return true;
}

bool HandleOtherKey(CApplication* app, UINT message) {
  // Takes any key, F3, F6 and F7 included, so the talk and volume handlers have to be tried first.
  if (!IsKeyDown(message)) return false;
  MinimizeAndRestore(app);
  return true;
}

bool HandleFocusIn(UINT message, BOOL* handled) {
  if (message != UIM_FOCUS_IN) return false;
  SilenceClicks();
  if (handled) *handled = 1;
  return true;
}

bool HandleFocusOut(UINT message, BOOL* handled) {
  if (message != UIM_FOCUS_OUT) return false;
  RestoreClicks();
  if (handled) *handled = 1;
  return true;
}

bool HandleKillFocus(CApplication* app, UINT message) {
  if (message != WM_KILLFOCUS) return false;
  if (app) app->Minimize(true);
  return true;
}

bool HandleDeactivate(UINT message, WPARAM wParam) {
  // Only the low word of wParam carries the activation state; the high word tells whether the
  // window is minimised.
  if (message != WM_ACTIVATE || LOWORD(wParam) != WA_INACTIVE) return false;
  if (g_pApplication) g_pApplication->Minimize(true);
  return true;
}

bool HandleCommonMessage(CScreen* screen, CApplication* app, UINT message, WPARAM wParam, LPARAM, BOOL* handled,
                         unsigned set) {
  if ((set & COMMON_REPAINT) && HandleRepaint(screen, app, message, handled)) return true;
  if (IsKeyDown(message)) {
    // A key counts as talk or volume only if the set has that bit; without it, F3 or F6 falls
    // through to the any-other-key handler.
    const bool talk = wParam == VK_F3 && (set & COMMON_TALK_KEY);
    const bool volume = (wParam == VK_F6 || wParam == VK_F7) && (set & COMMON_VOLUME_KEYS);
    // The music stops only for a key that will be acted on. With COMMON_STANDARD plus the music
    // bit, F3 stops it while F6 just changes the volume.
    if (!volume && (talk || (set & COMMON_OTHER_KEY)) && (set & COMMON_KEYS_STOP_MUSIC)) StopMusic(false);
    if (talk) return HandleTalkKey(app, message, wParam);
    if (volume) return HandleVolumeKeys(message, wParam);
    if (set & COMMON_OTHER_KEY) return HandleOtherKey(app, message);
    return false;
  }
  if ((set & COMMON_FOCUS_IN) && HandleFocusIn(message, handled)) return true;
  if ((set & COMMON_FOCUS_OUT) && HandleFocusOut(message, handled)) return true;
  if ((set & COMMON_KILL_FOCUS) && HandleKillFocus(app, message)) return true;
  if ((set & COMMON_DEACTIVATE) && HandleDeactivate(message, wParam)) return true;
  return false;
}
