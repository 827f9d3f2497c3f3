// Pieces the online screens build their widgets from: menu-skin images and
// buttons placed where their skin items stand, text labels with a font of
// their own, and the font files a screen adds for its lifetime.
#pragma once

#include "platform/gdi.h"
#include "platform/types.h"

class CApplication;
class CScreen;
class CImageWidget;
class CPushButton;
class CTextLabel;

// An image of the menu skin at the position and size of `placedAs` (null:
// the item itself), keyed with the item's colour key when it has one.
CImageWidget* AddSkinImage(CScreen* screen, UINT layer, int id, const char* item, const char* placedAs = nullptr);
// A push button (a repeat button with `repeat`) at its normal item's place,
// keyed with that item's colour key when it has one; a null name leaves that
// picture unset.
CPushButton* AddSkinButton(CScreen* screen, UINT layer, int id, const char* normal, const char* pressed,
                           const char* focused, const char* disabled, bool repeat = false);
// Gives an image widget another picture of the menu skin.
void SetSkinImage(CScreen* screen, int id, const char* item);
// A label whose text rectangle is its rectangle, with an empty text.
CTextLabel* MakeLabel(int id, const RECT& rect, const WCHAR* face, LONG height, LONG weight, COLORREF colour,
                      UINT format);
CTextLabel* AddLabel(CScreen* screen, UINT layer, int id, const RECT& rect, const WCHAR* face, LONG height,
                     LONG weight, COLORREF colour, UINT format);
void SetLabelText(CScreen* screen, int id, const WCHAR* text);
void ShowWidget(CScreen* screen, int id, bool shown);
// Redraws the current application's surface with the screen.
void RedrawScreen(CScreen* screen);
// Activates the screen, or a new main menu when there is none.
void ActivateOrMainMenu(CScreen* screen);
// The start of an online screen's OnMessage: the common handlers of most
// screens and WM_KILLFOCUS, and UIM_SHOWN, whose previous screen goes to
// `previous`. True when the message went no further.
bool HandleScreenStart(CScreen* screen, CApplication* app, UINT message, WPARAM wParam, LPARAM lParam,
                       BOOL* handled, CScreen** previous);

// A font file from the "Res" folder of the install folder, added while the
// object lives.
class CResFont {
 public:
  explicit CResFont(const WCHAR* fileName);
  ~CResFont();
  CResFont(const CResFont&) = delete;
  CResFont& operator=(const CResFont&) = delete;

 private:
  WCHAR m_path[260];
  bool m_added;
};
