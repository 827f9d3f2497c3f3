// The tournament login: after the name and password are tested it opens
// the tournament screen, which downloads the tournament list.
#pragma once

#include "online/LoginScreen.h"

class CTournamentLoginScreen : public CLoginScreen {
 public:
  CTournamentLoginScreen();
  ~CTournamentLoginScreen() override;

  void Connect() override;

 protected:
  void OnReplyDone() override;
  void StartLogin() override;
};
