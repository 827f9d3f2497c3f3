// The tournament login: after the name and password are tested it opens
// the tournament screen, which downloads the tournament list.
#pragma once

#include "online/LoginScreen.h"

class CTournamentLoginScreen : public CLoginScreen {
 public:
  CTournamentLoginScreen();
  // Deletes the client, which disconnects.
  ~CTournamentLoginScreen() override;

  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;
  void Connect() override;
  void UpdateStatus() override;

 protected:
  void OnReplyDone() override;
  void StartLogin() override;
};
