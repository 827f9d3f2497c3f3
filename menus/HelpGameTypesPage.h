// The rules page: the rules of Classic, Bomber and Jumper, with buttons that
// switch between the three game types and up to three sub-pages each. It
// opens on the type of the game in play.
#pragma once

#include "menus/HelpPage.h"

constexpr int IDC_HELP_TYPE_NEXT = 550;
constexpr int IDC_HELP_TYPE_PREV = 551;
constexpr int IDC_HELP_TYPE_PICTURE = 552;

class CHelpGameTypesPage : public CHelpPage {
 public:
  CHelpGameTypesPage();
  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;
  void FillText() override;

  void ShowGameTypePicture(int type);

 protected:
  bool OnOwnButton(CApplication* app, int id) override;

 private:
  void SwitchType(CApplication* app, int type);
};
