// The screen a game ends on. After a Classic, Bomber or Jumper game it asks
// whether to play again: Yes starts a new game of the same kit, No goes to
// the main menu. After a championship or tournament game it uploads the
// score through its own client (log in, submit, download the top list),
// shows the progress with moving dots and then opens the list; Retry starts
// a failed upload again and Cancel leads to the main menu.
#pragma once

#include "framework/ui/Screen.h"

class CPushButton;
class CSkin;
class CTournamentClient;

constexpr int SCREEN_GAME_OVER = 1002;
constexpr int WIDGET_GAME_OVER_BG = 1300;
constexpr int WIDGET_GAME_OVER_YES = 1301;
constexpr int WIDGET_GAME_OVER_NO = 1302;
constexpr int WIDGET_GAME_OVER_RETRY = 1303;
constexpr int WIDGET_GAME_OVER_CANCEL = 1304;
constexpr int WIDGET_GAME_OVER_STATUS = 1305;
constexpr int WIDGET_GAME_OVER_NEW_GAME = 1306;
constexpr int WIDGET_GAME_OVER_TEXT = 1307;

class CGameOverScreen : public CScreen {
 public:
  // `online`: a championship or tournament game ended.
  explicit CGameOverScreen(BYTE online);
  ~CGameOverScreen() override;

  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

  BYTE IsOnline() const { return bOnline; }
  CTournamentClient* GetClient() const { return pClient; }

  void StartUpload();
  void ShowUploadStatus();

 private:
  void AddImage(CSkin* skin, UINT layer, int id, const char* item);
  void AddButton(CSkin* skin, int id, const char* item, const char* pushed, const char* disabled);
  // Yes: a new game of the current kit's type with the options and scores
  // read again from the settings file.
  void PlayAgain();
  void BackToMenu();
  // The upload's next step, on each NET_REPLY_DONE.
  void NextUploadStep();
  void SetStatus(const WCHAR* text);
  void EndConnection();
  void DrawStatus(const WCHAR* dots);

  BYTE bOnline;
  CTournamentClient* pClient;
};
