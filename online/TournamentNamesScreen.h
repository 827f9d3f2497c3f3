// The active tournaments by name, each with an icon for the player's
// placement in it; a name opens that tournament's standings.
#pragma once

#include "framework/ui/Screen.h"
#include "online/OnlineWidgets.h"

enum : int {
  TOURNAMENT_NAMES_BG = 1900,
  TOURNAMENT_NAMES_BACK = 1901,
  TOURNAMENT_NAMES_UP = 1902,
  TOURNAMENT_NAMES_DOWN = 1903,
  TOURNAMENT_NAMES_FIRST = 1904,  // + i, one hot spot per tournament
};

constexpr int TOURNAMENT_NAMES_MAX = 10;
constexpr int TOURNAMENT_NAME_CHARS = 20;
constexpr int TOURNAMENT_LIST_TEXT_CHARS = 499;

class CTournamentNamesScreen : public CScreen {
 public:
  // The count as the service gave it: 0 or less means none, more than ten
  // shows ten.
  explicit CTournamentNamesScreen(int tournamentCount);
  ~CTournamentNamesScreen() override;

  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

  // Tournament i's values, cut to their fields; other indexes are ignored.
  void SetListText(const WCHAR* text, int i);
  void SetName(const WCHAR* name, int i);
  void SetPlacement(int placement, int i);

  int GetShownCount() const { return nShown; }
  const WCHAR* GetName(int i) const { return aszName[i]; }
  const WCHAR* GetListText(int i) const { return aszListText[i]; }

 private:
  void OpenStandings(int i);

  int nTournamentCount;
  int nShown;
  WCHAR aszListText[TOURNAMENT_NAMES_MAX][TOURNAMENT_LIST_TEXT_CHARS + 1];
  WCHAR aszName[TOURNAMENT_NAMES_MAX][TOURNAMENT_NAME_CHARS + 1];
  int anPlacement[TOURNAMENT_NAMES_MAX];
  CResFont font;
  CTextLabel* pText;
};

// The service's web site as the no-tournaments text names it: the install
// key's "WebSite" value, or the service's usual address.
void ReadWebSiteAddress(WCHAR* buffer, int chars);
