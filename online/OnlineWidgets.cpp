/*
 * Builds skin images, skin buttons and text labels for a screen, changes them later by widget id,
 * and keeps a font file added for the life of an object. The Add functions allocate without
 * throwing and hand a widget to the screen only once it is made and set up; otherwise they return
 * null and leave the screen as it was. Later changes look the widget up by id, and an id that is
 * not found does nothing. SetSkinImage and SetLabelText cast the result without a type check, so
 * the id must belong to an image or a label.
 */
#include "online/OnlineWidgets.h"

#include <new>

#include "framework/app/Application.h"
#include "framework/skin/Skin.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/RepeatButton.h"
#include "framework/ui/Screen.h"
#include "framework/ui/SkinPicture.h"
#include "framework/ui/TextLabel.h"
#include "framework/ui/Messages.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "platform/strings.h"

namespace {
// Right and bottom are position plus size: an item at 10, 20 of 30 by 40 gives {10, 20, 40, 60}.
RECT SkinRect(const SSkinPicture& at) { return RECT{at.x, at.y, at.x + at.w, at.y + at.h}; }
}  // namespace

CImageWidget* AddSkinImage(CScreen* screen, UINT layer, int id, const char* item, const char* placedAs) {
  CSkin* skin = g_appState.menuSkin.Get();
  if (!placedAs) placedAs = item;
  auto* image =
      new (std::nothrow) CImageWidget(id, SkinRect(LookUpPicture(skin, placedAs)), LookUpPicture(skin, item).image);
  if (!image) return nullptr;
  DWORD key = 0;
  // When the two items differ, the key is that of `placedAs`, while the picture is that of `item`.
  if (skin && skin->GetItemColourKey(placedAs, &key)) image->SetColourKey(static_cast<int>(key));
  screen->AddWidget(layer, image);
  return image;
}

CPushButton* AddSkinButton(CScreen* screen, UINT layer, int id, const char* normal, const char* pressed,
                           const char* focused, const char* disabled, bool repeat) {
  CSkin* skin = g_appState.menuSkin.Get();
  const RECT rect = SkinRect(LookUpPicture(skin, normal));
  CPushButton* button =
      repeat ? new (std::nothrow) CRepeatButton(id, rect) : new (std::nothrow) CPushButton(id, rect);
  if (!button) return nullptr;
  SetButtonPictures(button, skin, normal, pressed, focused, disabled);
  DWORD key = 0;
  if (skin && skin->GetItemColourKey(normal, &key)) button->SetColourKey(static_cast<int>(key));
  screen->AddWidget(layer, button);
  return button;
}

// Swaps the picture alone; the rectangle and colour key stay those that AddSkinImage set.
void SetSkinImage(CScreen* screen, int id, const char* item) {
  if (auto* image = static_cast<CImageWidget*>(screen->FindWidget(id)))
    image->SetImage(LookUpPicture(g_appState.menuSkin.Get(), item).image);
}

// The label is on no screen yet; AddLabel, or another caller, has to add it.
CTextLabel* MakeLabel(int id, const RECT& rect, const WCHAR* face, LONG height, LONG weight, COLORREF colour,
                      UINT format) {
  auto* label = new (std::nothrow) CTextLabel(rect);
  if (!label) return nullptr;
  label->SetId(id);
  label->SetTextRect(rect);
  label->CreateFont(face, height, 0, weight, 0, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0);
  label->SetTextColour(colour);
  label->SetFormat(format);
  label->SetText(u"");
  return label;
}

CTextLabel* AddLabel(CScreen* screen, UINT layer, int id, const RECT& rect, const WCHAR* face, LONG height,
                     LONG weight, COLORREF colour, UINT format) {
  CTextLabel* label = MakeLabel(id, rect, face, height, weight, colour, format);
  if (label) screen->AddWidget(layer, label);
  return label;
}

void SetLabelText(CScreen* screen, int id, const WCHAR* text) {
  if (auto* label = static_cast<CTextLabel*>(screen->FindWidget(id))) label->SetText(text);
}

void ShowWidget(CScreen* screen, int id, bool shown) {
  if (CWidget* widget = screen->FindWidget(id)) widget->SetVisible(shown ? 1 : 0);
}

void RedrawScreen(CScreen* screen) {
  if (CDrawSurface* surface = g_pApplication ? g_pApplication->GetSurface() : nullptr) screen->Draw(surface);
}

void ActivateOrMainMenu(CScreen* screen) {
  if (!screen) screen = g_appState.mainMenu.NewScreen();
  if (screen) screen->Activate();
}

// The common handlers go first, so a UIM_SHOWN they take never reaches `previous`. Otherwise
// UIM_SHOWN counts as taken even when `previous` is null.
bool HandleScreenStart(CScreen* screen, CApplication* app, UINT message, WPARAM wParam, LPARAM lParam,
                       BOOL* handled, CScreen** previous) {
  if (HandleCommonMessage(screen, app, message, wParam, lParam, handled, COMMON_STANDARD | COMMON_KILL_FOCUS))
    return true;
  if (message != UIM_SHOWN) return false;
  if (previous) *previous = reinterpret_cast<CScreen*>(lParam);
  return true;
}

CResFont::CResFont(const WCHAR* fileName) : m_path{}, m_added(false) {
  wsprintfW(m_path, u"%s\\Res\\%s", g_szInstallDir, fileName);
  // The result is kept so that the destructor removes only a font that was really added, by the
  // same path.
  m_added = AddFontResourceW(m_path) != 0;
}

CResFont::~CResFont() {
  if (m_added) RemoveFontResourceW(m_path);
}
