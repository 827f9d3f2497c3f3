// Help contents: four buttons that open the help pages (rules, controls,
// scoring, online play), a way back to the main menu, an introduction and
// the version and build numbers.
#pragma once

#include "framework/ui/Screen.h"

constexpr int IDC_HELPCONTENTS_BG = 500;
constexpr int IDC_HELPCONTENTS_RULES = 502;
constexpr int IDC_HELPCONTENTS_CONTROLS = 503;
constexpr int IDC_HELPCONTENTS_SCORING = 504;
constexpr int IDC_HELPCONTENTS_ONLINE = 505;
constexpr int IDC_HELPCONTENTS_BLURB = 506;
constexpr int IDC_HELPCONTENTS_VERSION = 507;
constexpr int IDC_HELPCONTENTS_BUILD = 508;

class CHelpContentsScreen : public CScreen {
 public:
  CHelpContentsScreen();
  ~CHelpContentsScreen() override;

  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

 private:
  void AddLabels();
  void OnClicked(int id);
};
