// Where a logged-in player picks a tournament and joins it. The active
// tournaments come one at a time through the screen's own client, with
// Netrelay's poll thread running; while they download the display keeps the
// login screen's last picture and only the hot spot over its Cancel button
// leads out. Then the player pages through them (title, page mark and the
// scrollable description with its logo) and Join starts a tournament game,
// unless the tournament is single-entry and already played.
#pragma once

#include "framework/ui/Screen.h"
#include "online/OnlineWidgets.h"

class CMessageScreen;
class CRasterImage;
class CTournamentClient;

constexpr int SCREEN_TOURNAMENTS = 1012;

enum : int {
  TOURNAMENT_BG = 1200,
  TOURNAMENT_BACK = 1201,
  TOURNAMENT_JOIN = 1202,
  TOURNAMENT_TITLE = 1203,
  TOURNAMENT_LEFT = 1204,
  TOURNAMENT_RIGHT = 1205,
  TOURNAMENT_UP = 1206,
  TOURNAMENT_DOWN = 1207,
  TOURNAMENT_VIEW = 1208,
  TOURNAMENT_CANCEL_SPOT = 1209,
  TOURNAMENT_REFUSAL = 1210,
};

class CTournamentScreen : public CScreen {
 public:
  CTournamentScreen();
  ~CTournamentScreen() override;

  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

  // Scroll the description 13 pixels and redraw; true when more lies that way.
  bool ScrollUp(CApplication* app);
  bool ScrollDown(CApplication* app);
  // The description of the shown record into the text picture.
  void LayoutText();
  // The shown record laid out anew at the top; true when it is neither the
  // first nor the last.
  bool ResetView(CApplication* app);

  void RequestTournaments();
  void ShowButtons(bool hide);

  CTournamentClient* GetClient() const { return pClient; }
  bool IsListComplete() const { return bListComplete != 0; }
  CMessageScreen* GetRefusal() const { return pRefusal; }

 private:
  // Both events of a request are in: the next request, or the list is done.
  void NextDownloadStep();
  void CompleteList();
  // Left (-1) or Right (1).
  void Page(CApplication* app, int step);
  void Join();
  void ShowRefusal(int record);
  void StartTournamentGame(int record);
  void LeaveToMainMenu();
  void Disable(int id, bool disabled);
  void Redraw(CApplication* app);
  void DrawTitleLabel(CDrawSurface* surface, const WCHAR* text, const RECT& rect, LONG height, UINT format);

  CTournamentClient* pClient;
  BYTE bReplyDone = 0;
  BYTE bRecordDone = 0;
  BYTE bListComplete = 0;
  BYTE bMinimised = 0;
  CRasterImage* pSavedPicture = nullptr;
  CRasterImage* pTextPicture = nullptr;
  CMessageScreen* pRefusal = nullptr;
  CResFont font;
};
