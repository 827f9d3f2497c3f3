// The base of the two login screens: the user name and password boxes, typed
// with the on-screen keyboard or the device's keys, the remember box,
// Continue and Cancel, the status row and the wrong-password picture. The
// subclasses own the client and run their own steps on its replies.
#pragma once

#include "framework/ui/Screen.h"

class CApplication;
class CEditBox;
class COnScreenKeyboard;
class CTextLabel;
class CToggleButton;
class CTournamentClient;

constexpr int SCREEN_LOGIN = 1004;

enum : int {
  LOGIN_BACKGROUND = 1100,
  LOGIN_CONTINUE = 1101,
  LOGIN_CANCEL = 1102,
  LOGIN_REMEMBER = 1103,
  LOGIN_STATUS = 1104,
  LOGIN_KEYBOARD = 1106,
  LOGIN_NAME = 1107,
  LOGIN_PASSWORD = 1108,
  LOGIN_WRONG_PASSWORD = 1109,
};

// The login's window timer of the main window (not a screen timer).
constexpr UINT_PTR kLoginTimer = 1;
constexpr UINT kLoginTimerMs = 1500;

// Status texts of the login screens.
constexpr const WCHAR* kStatusAccessing = u"Accessing Club Tarvix";
constexpr const WCHAR* kStatusVerifying = u"Verifying username and password";
constexpr const WCHAR* kStatusDownloading = u"Downloading tournament list";
constexpr const WCHAR* kStatusNoConnection = u"Connection not available";
constexpr const WCHAR* kStatusNoServer = u"Server not available";

class CLoginScreen : public CScreen {
 public:
  // background: the skin item of the background widget. Makes the client.
  explicit CLoginScreen(const char* background);
  // Deletes the client, which disconnects.
  ~CLoginScreen() override;

  int Draw(CDrawSurface* surface) override;
  // The handling both screens share; a NET_REPLY_DONE runs the subclass's
  // steps (OnReplyDone).
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

  virtual void Connect();
  // The status row on each tick: the wrong-password picture after a
  // rejected login; a final text, which ends the login; or the text with
  // six frames of dots.
  virtual void UpdateStatus();
  void SetInputsDisabled(BYTE disabled);
  // The club score of a top-ten text into *clubScore when its ten entries
  // were read; otherwise (and for a null text) *clubScore is left alone.
  void ParseScoreList(const WCHAR* text, int* clubScore);

  CTournamentClient* GetClient() const { return pClient; }
  BYTE IsShiftOn() const { return bShift; }
  BYTE IsCapsLockOn() const { return bCapsLock; }

 protected:
  virtual void OnReplyDone() {}
  // Continue's steps of the subclass after the values are kept.
  virtual void StartLogin() {}

  // The status row's text, drawn within the row (the background under it
  // restored first); holdMs: the frame stays that long before it is shown.
  void DrawStatusRow(const WCHAR* text, DWORD holdMs);
  void ShowStatusText(const WCHAR* text);
  static void ResetClip();
  void Redraw();
  // Ends the connection without a reply pending.
  void EndConnection();
  // Connects the client and sends the login; on failure the status row says
  // so and the inputs are enabled again. True when the login went.
  bool ConnectAndSendLogin();
  // Steps 0 and 1 of both screens: the name and password tested with a
  // score of 0 at `level`, then the first top-ten list asked for.
  void VerifyLogin(int level);
  void RequestFirstList();
  // The typed name and password as the session's last ones (memory only).
  void KeepTypedValues();
  // The on-thread sleep; input queued meanwhile is dropped afterwards, so a
  // tap made during it is never acted on late.
  static void SleepAndDropInput(DWORD ms);

  CTournamentClient* pClient = nullptr;
  BYTE bCapsLock = 0;
  BYTE bShift = 0;

 private:
  void AddWidgets(const char* background);
  void OnKey(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam);
  void OnNotify(CApplication* app, WPARAM wParam);
  void OnContinue();
  void OnCancel();
  void OnNetError(WPARAM code);
  void MoveCaret();
  void UpdateContinue();
  void ShowKeyboard(BYTE shown);
  void PlayWave(int id);

  CEditBox* m_name = nullptr;
  CEditBox* m_password = nullptr;
  CToggleButton* m_remember = nullptr;
  COnScreenKeyboard* m_keyboard = nullptr;
  CTextLabel* m_status = nullptr;
  CWidget* m_wrongPassword = nullptr;
  CWidget* m_continue = nullptr;
  CWidget* m_background = nullptr;
  WCHAR m_fontPath[260] = {};
  bool m_fontAdded = false;
};
