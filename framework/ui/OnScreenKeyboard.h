// The on-screen keyboard: a button bar whose background and keys come from
// the keyboard skin, in four layouts of 53 keys: lower case (0), upper case
// and symbols with shift held (1), the same with caps lock (2), and lower
// case with both (3). Character keys post their character as UIM_KEY; the
// editing and control codes below are for the edit box and the screen.
#pragma once

#include "framework/ui/ButtonBar.h"

class COnScreenKeyboard : public CButtonBar {
 public:
  static constexpr UINT kKeyHide = 1000;
  static constexpr UINT kKeyShift = 1002;
  static constexpr UINT kKeyCaps = 1003;

  // The skin's "Keyboard" item is the background (a skin without one draws
  // no background); the keys start in layout 0.
  COnScreenKeyboard(int id, CSkin* skin, int x, int y, int w, int h);
  ~COnScreenKeyboard() override;

  // Rebuilds every key for the layout; one outside 0 to 3 gets the upper
  // case and the four common keys, without shift and caps.
  void SetLayout(int mode);

 private:
  CSkin* m_keyboardSkin;
};
