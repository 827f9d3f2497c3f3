// The top-ten list of one tournament under its name, with a button to that
// tournament's information.
#pragma once

#include "online/TopListScreen.h"

constexpr int STANDINGS_INFO = 1605;
constexpr int STANDINGS_TITLE_CHARS = 21;

class CTournamentStandingsScreen : public CTopListScreen {
 public:
  CTournamentStandingsScreen(const WCHAR* listText, const WCHAR* title);
  ~CTournamentStandingsScreen() override;

  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

  const WCHAR* GetTitle() const { return szTitle; }

 private:
  void GoBack();
  void OpenInfo();

  WCHAR szTitle[STANDINGS_TITLE_CHARS + 1];
  CTextLabel* pTitle;
};
