// Buttons of the menu skin placed where their normal item lies.
#pragma once

#include <new>
#include <type_traits>

#include "framework/ui/SkinPicture.h"
#include "game/app/AppState.h"
#include "platform/types.h"

// The item's rectangle as the option screens place widgets: (x, y, x + w,
// y + h), moved down by dy.
inline RECT ItemRect(const SSkinPicture& p, int dy = 0) { return RECT{p.x, p.y + dy, p.x + p.w, p.y + dy + p.h}; }

// A button (CPushButton or one built on it) with the menu skin's pictures
// of the named items, at the normal item's ItemRect moved down by dy; a
// null focused name takes the pressed picture, a null disabled name none.
// Null when memory runs out.
template <class Button>
Button* NewSkinButton(int id, const char* normal, const char* pressed, const char* focused = nullptr,
                      const char* disabled = nullptr, int dy = 0) {
  CSkin* skin = g_appState.menuSkin.Get();
  Button* button = nullptr;
  if constexpr (std::is_constructible_v<Button, int>)
    button = new (std::nothrow) Button(id);
  else
    button = new (std::nothrow) Button();
  if (!button) return nullptr;
  button->SetId(id);
  const RECT at = ItemRect(LookUpPicture(skin, normal), dy);
  button->SetRect(&at);
  SetButtonPictures(button, skin, normal, pressed, focused ? focused : pressed, disabled);
  return button;
}
