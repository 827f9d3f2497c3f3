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

 private:
  bool Run(const std::string& line);
  bool Fail(const std::string& why);
  void Quit();
  FILE* m_input;
  int m_line = 0;
  int m_status = 0;
  std::deque<std::function<void()>> m_pending;
};
