/*
 * Packs an owner's id and a timer number into one window timer id, and unpacks it when the timer
 * fires to find the owner on the current screen. Widget timers are also kept in a map from id to
 * widget, because widgets of different screens may share an id: starting adds the entry, stopping
 * removes it and the callback compares against it. Screen timers have no entry and are matched by
 * the screen's id alone.
 */
#include "framework/app/AppTimers.h"

#include <map>

#include "framework/app/Application.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/Screen.h"
#include "framework/ui/Widget.h"
#include "platform/timer.h"

namespace {
// The widget that started each running widget timer.
std::map<UINT_PTR, CWidget*>& WidgetTimerOwners() {
  static std::map<UINT_PTR, CWidget*> owners;
  return owners;
}
}  // namespace

UINT_PTR OwnerTimerId(int ownerId, UINT number) {
  // Ids or numbers beyond 16 bits would run into each other.
  if (ownerId < 0 || ownerId > 0xFFFF || number > 0xFFFF) return 0;
  // Owner 5 with number 2 gives 0x00020005. Owner 0 with number 0 gives 0, which the callers take
  // as a refusal.
  return static_cast<UINT_PTR>(static_cast<DWORD>(ownerId) | (static_cast<DWORD>(number) << 16));
}

UINT_PTR StartWidgetTimer(CApplication* app, CWidget* widget, UINT number, UINT periodMs) {
  if (!app || !widget) return 0;
  UINT_PTR id = OwnerTimerId(widget->GetId(), number);
  if (id == 0) return 0;
  UINT_PTR started = SetTimer(app->GetWindow(), id, periodMs, WidgetTimerProc);
  // Recorded only once the timer runs. A second widget with the same id and number takes the entry
  // over.
  if (started) WidgetTimerOwners()[id] = widget;
  return started;
}

bool StopWidgetTimer(CApplication* app, CWidget* widget, UINT number) {
  if (!app || !widget) return false;
  UINT_PTR id = OwnerTimerId(widget->GetId(), number);
  if (id == 0) return false;
  auto it = WidgetTimerOwners().find(id);
  // An entry that another widget of the same id has taken over is left in place.
  if (it != WidgetTimerOwners().end() && it->second == widget) WidgetTimerOwners().erase(it);
  return KillTimer(app->GetWindow(), id);
}

void StopAllWidgetTimers(CApplication* app, CWidget* widget) {
  auto& owners = WidgetTimerOwners();
  for (auto it = owners.begin(); it != owners.end();) {
    if (it->second != widget) {
      ++it;
      continue;
    }
    if (app) KillTimer(app->GetWindow(), it->first);
    // erase returns the next entry, which keeps the loop valid while it removes.
    it = owners.erase(it);
  }
}

UINT_PTR StartScreenTimer(CApplication* app, CScreen* screen, UINT number, UINT periodMs) {
  if (!app || !screen) return 0;
  UINT_PTR id = OwnerTimerId(screen->GetId(), number);
  if (id == 0) return 0;
  return SetTimer(app->GetWindow(), id, periodMs, ScreenTimerProc);
}

bool StopScreenTimer(CApplication* app, CScreen* screen, UINT number) {
  if (!app || !screen) return false;
  UINT_PTR id = OwnerTimerId(screen->GetId(), number);
  return id != 0 && KillTimer(app->GetWindow(), id);
}

void CALLBACK WidgetTimerProc(HWND window, UINT, UINT_PTR id, DWORD) {
  CScreen* screen = g_pApplication ? g_pApplication->GetCurrentScreen() : nullptr;
  CWidget* widget = screen ? screen->FindWidget(static_cast<int>(id & 0xFFFF)) : nullptr;
  auto owner = WidgetTimerOwners().find(id);
  // The owner's screen is no longer current, or another widget now answers to the id. The timer
  // ends itself here, so it has to be started again when its owner returns.
  if (!widget || (owner != WidgetTimerOwners().end() && owner->second != widget)) {
    if (owner != WidgetTimerOwners().end()) WidgetTimerOwners().erase(owner);
    KillTimer(window, id);
    return;
  }
  DeliverToWidget(widget, screen, WM_TIMER, (id >> 16) & 0xFFFF, 0, nullptr, nullptr);
}

void CALLBACK ScreenTimerProc(HWND window, UINT, UINT_PTR id, DWORD) {
  CScreen* screen = g_pApplication ? g_pApplication->GetCurrentScreen() : nullptr;
  if (!screen || screen->GetId() != static_cast<int>(id & 0xFFFF)) {
    KillTimer(window, id);
    return;
  }
  SendToScreen(screen, WM_TIMER, (id >> 16) & 0xFFFF, 0, nullptr);
}
