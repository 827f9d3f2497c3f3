// A row of skin buttons, each bound to a key code: a tap on one shows its
// pressed look for a moment and posts UIM_KEY with the code to the main
// window. The bar owns its buttons; they are not on the screen themselves.
#pragma once

#include <vector>

#include "framework/ui/Widget.h"

class CPushButton;
class CRasterImage;
class CSkin;

class CButtonBar : public CWidget {
 public:
  static constexpr DWORD kPressedMs = 100;

  // Draw and hit rectangle (x, y, x + w, y + h); (x, y) is the origin the
  // skin's item positions are taken from.
  CButtonBar(int id, int x, int y, int w, int h);
  ~CButtonBar() override;

  // A skin given before: its buttons are deleted first. 1.
  int SetSkin(CSkin* skin);
  void SetBackgroundImage(CRasterImage* image);
  // -1 = none.
  void SetColourKey(int key);
  // A button at the item's place (relative to the origin) with the item's
  // size and picture, and the "<name>Pushed" item as its pressed picture.
  // An item the skin lacks gives an empty button at the origin, which draws
  // nothing and no tap finds. 1.
  int AddButton(const char* itemName, UINT keyCode);
  int ClearButtons();

  size_t GetButtonCount() const { return m_buttons.size(); }
  CPushButton* GetButton(size_t index) const {
    return index < m_buttons.size() ? m_buttons[index].button : nullptr;
  }
  UINT GetKeyCode(size_t index) const { return index < m_buttons.size() ? m_buttons[index].keyCode : 0; }

  int Draw(CDrawSurface* surface) override;
  // Consumes every stylus message; sets no code, the key goes out posted.
  LRESULT OnMessage(CApplication* app, CScreen* screen, UINT message, WPARAM wParam, LPARAM lParam, uint16_t* code,
                    uint32_t* consumed) override;

 protected:
  struct Key {
    CPushButton* button;
    UINT keyCode;
  };
  // The first button whose rectangle holds the stylus point, or null.
  const Key* KeyAt(LPARAM lParam) const;

  CSkin* m_skin;
  std::vector<Key> m_buttons;
  CRasterImage* m_backgroundImage;
  POINT m_origin;
  int m_colourKey;
  int m_alpha;
};
