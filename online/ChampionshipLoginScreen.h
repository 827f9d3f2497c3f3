// The championship login: after the name and password are tested it reads
// the club's top-ten list of each of the three levels, keeps the club
// scores as the championship bests and opens the level chooser.
#pragma once

#include "online/LoginScreen.h"

class CChampionshipLoginScreen : public CLoginScreen {
 public:
  CChampionshipLoginScreen();
  ~CChampionshipLoginScreen() override;

  void Connect() override;

  int GetListLevel() const { return nListLevel; }

 protected:
  void OnReplyDone() override;
  void StartLogin() override;

 private:
  int32_t nListLevel = 0;
};
