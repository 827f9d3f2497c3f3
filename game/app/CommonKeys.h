// The block every screen's OnMessage begins with: repaint requests, the Talk
// key, the volume keys, any other hardware key and the focus messages. Each
// screen carries the handlers its table row names; a message a handler takes
// goes no further (the screen returns 0).
#pragma once

#include "platform/window.h"

class CApplication;
class CScreen;

// 1 Repaint: WM_PAINT, WM_ERASEBKGND: draw the screen, validate; handled.
bool HandleRepaint(CScreen* screen, CApplication* app, UINT message, BOOL* handled);
// 2 Talk key (VK_F3): minimise, restore the clicks, bring "Phone" forward.
bool HandleTalkKey(CApplication* app, UINT message, WPARAM wParam);
// 3 VK_F6 / VK_F7: one volume step up / down, play "Empty", drop queued input.
bool HandleVolumeKeys(UINT message, WPARAM wParam);
// 4 Any other WM_KEYDOWN: minimise and restore the clicks.
bool HandleOtherKey(CApplication* app, UINT message);
// 5 UIM_FOCUS_IN: save the user's click values (only while not already
// silenced) and silence them; handled.
bool HandleFocusIn(UINT message, BOOL* handled);
// 6 UIM_FOCUS_OUT: restore the clicks; handled.
bool HandleFocusOut(UINT message, BOOL* handled);
// 7 WM_KILLFOCUS: minimise.
bool HandleKillFocus(CApplication* app, UINT message);
// 8 WM_ACTIVATE with WA_INACTIVE: minimise the global application.
bool HandleDeactivate(UINT message, WPARAM wParam);

// Handler sets for HandleCommonMessage.
constexpr unsigned COMMON_REPAINT = 1u << 0;
constexpr unsigned COMMON_TALK_KEY = 1u << 1;
constexpr unsigned COMMON_VOLUME_KEYS = 1u << 2;
constexpr unsigned COMMON_OTHER_KEY = 1u << 3;
constexpr unsigned COMMON_FOCUS_IN = 1u << 4;
constexpr unsigned COMMON_FOCUS_OUT = 1u << 5;
constexpr unsigned COMMON_KILL_FOCUS = 1u << 6;
constexpr unsigned COMMON_DEACTIVATE = 1u << 7;
// The main menu's variant: the Talk key and other keys stop the title music
// (without waiting) before they act.
constexpr unsigned COMMON_KEYS_STOP_MUSIC = 1u << 8;
// Handlers 1 to 6, the set of most screens.
constexpr unsigned COMMON_STANDARD =
    COMMON_REPAINT | COMMON_TALK_KEY | COMMON_VOLUME_KEYS | COMMON_OTHER_KEY | COMMON_FOCUS_IN | COMMON_FOCUS_OUT;

// Runs the handlers of `set` in order (the Talk key, then the volume keys,
// then any other key for WM_KEYDOWN). True when one of them took the
// message: the screen's OnMessage then returns 0 at once.
bool HandleCommonMessage(CScreen* screen, CApplication* app, UINT message, WPARAM wParam, LPARAM lParam,
                         BOOL* handled, unsigned set);
