// A driver script: one command a line, fed to the program whenever its
// message loop has nothing due.
#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <string>

class CScript {
 public:
  explicit CScript(FILE* input) : m_input(input) {}
  // Runs the next step: a pending half of a tap, or the next command.
  // False when the script is over (the program was asked to close).
  bool Step();
  // 0, or 2 after a bad line (reported on standard error).
  int Status() const { return m_status; }
  // What `settle` waits for; what `gameover` calls to end a championship
  // game (tournament 0) or a tournament game with a score.
  void SetNetworkIdle(bool (*idle)()) { m_networkIdle = idle; }
  void SetEndOnlineGame(bool (*end)(int score, int tournament)) { m_endOnlineGame = end; }
  // What `endgame` calls to end the game on the board with a score.
  void SetEndCurrentGame(bool (*end)(int score)) { m_endCurrentGame = end; }

 private:
  bool Run(const std::string& line);
  bool Fail(const std::string& why);
  bool Settle();
  void Quit();
  FILE* m_input;
  int m_line = 0;
  int m_status = 0;
  std::deque<std::function<void()>> m_pending;
  bool (*m_networkIdle)() = nullptr;
  bool (*m_endOnlineGame)(int, int) = nullptr;
  bool (*m_endCurrentGame)(int) = nullptr;
  bool m_settling = false;
  unsigned long m_settleBound = 0;
  unsigned m_settleStart = 0;
};

// The commands that need the game (GameCommands.cpp); fixture programs that
// stand in for the game are built without it.
void InstallGameCommands(CScript* script) __attribute__((weak));
