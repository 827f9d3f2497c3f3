/*
 * Turns script lines into stylus, key, clock, message box and screenshot calls, one step for each
 * call of Step. A step first continues a settle in progress, then delivers a queued release, and
 * only then reads a new line, so one command finishes before the next begins. Run parses the line,
 * and what it cannot carry out goes through Fail, which sets the status and asks the program to
 * close.
 */
#include "Script.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <sstream>

#include "framework/app/Application.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/window.h"

namespace {
struct Answer {
  const char* name;
  int id;
};
const Answer kAnswers[] = {{"IDOK", IDOK},       {"IDCANCEL", IDCANCEL}, {"IDABORT", IDABORT},
                           {"IDRETRY", IDRETRY}, {"IDIGNORE", IDIGNORE}, {"IDYES", IDYES},
                           {"IDNO", IDNO}};

// Zero means no match, which works because the Win32 message box ids start at 1.
int AnswerByName(const std::string& word) {
  for (const Answer& a : kAnswers) {
    if (word == a.name) return a.id;
  }
  return 0;
}

bool ReadPoint(std::istringstream& in, int* x, int* y) {
  return static_cast<bool>(in >> *x >> *y) && *x >= -32768 && *x <= 32767 && *y >= -32768 && *y <= 32767;
}
}  // namespace

// While the network settles, virtual time follows real time: the socket
// waits are real, and timers and the worker's sleeps stay in step with them.
bool CScript::Settle() {
  // Idleness is tested before the time limit, so `settle 0` succeeds when the network is already
  // idle. Without an installed check the wait can only end at the limit.
  if (m_networkIdle && m_networkIdle()) {
    m_settling = false;
    return true;
  }
  const DWORD now = PlatformRealTickCount();
  // Unsigned subtraction gives the elapsed time even when the tick count wraps: a start of
  // 0xFFFFFFF0 and a present count of 0x10 give 32.
  if (now - m_settleStart > m_settleBound) {
    m_settling = false;
    return Fail("the network did not settle within " + std::to_string(m_settleBound) + " ms");
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  PlatformClockAdvance(PlatformRealTickCount() - now);
  return true;
}

bool CScript::Step() {
  if (m_settling) return Settle();
  if (!m_pending.empty()) {
    m_pending.front()();
    m_pending.pop_front();
    return true;
  }
  char buffer[1024];
  while (fgets(buffer, sizeof(buffer), m_input)) {
    // Blank and comment lines count too, so the number Fail prints matches the script file.
    ++m_line;
    std::string line(buffer);
    size_t start = line.find_first_not_of(" \t\r\n");
    if (start == std::string::npos || line[start] == '#') continue;
    return Run(line.substr(start));
  }
  Quit();
  return false;
}

bool CScript::Fail(const std::string& why) {
  fprintf(stderr, "kolva-drive: line %d: %s\n", m_line, why.c_str());
  m_status = 2;
  Quit();
  return false;
}

void CScript::Quit() {
  HWND window = g_pApplication ? g_pApplication->GetWindow() : nullptr;
  // A live window is asked to close in its own way; without one, or when the post fails, the quit
  // message ends the loop directly.
  if (!IsWindow(window) || !PostMessageW(window, WM_CLOSE, 0, 0)) PostQuitMessage(0);
}

bool CScript::Run(const std::string& line) {
  std::istringstream in(line);
  std::string command;
  in >> command;
  int x = 0, y = 0;
  if (command == "tap" || command == "down" || command == "move" || command == "up") {
    if (!ReadPoint(in, &x, &y)) return Fail("expected: " + command + " X Y");
    if (command == "tap") {
      PlatformInputStylusDown(x, y);
      // The release waits for the next step, so the press and the release come in separate steps.
      // The coordinates are captured by value because x and y are gone by then.
      m_pending.push_back([x, y] { PlatformInputStylusUp(x, y); });
    } else if (command == "down") {
      PlatformInputStylusDown(x, y);
    } else if (command == "move") {
      PlatformInputStylusMove(x, y);
    } else {
      PlatformInputStylusUp(x, y);
    }
    return true;
  }
  std::string word;
  in >> word;
  if (command == "key") {
    UINT vk = PlatformInputKeyByName(word.c_str());
    if (!vk) return Fail("unknown key '" + word + "'");
    PlatformInputKey(vk, TRUE, FALSE);
    m_pending.push_back([vk] { PlatformInputKey(vk, FALSE, FALSE); });
    return true;
  }
  if (command == "settle" || command == "gameover" || command == "endgame") {
    char* end = nullptr;
    unsigned long value = strtoul(word.c_str(), &end, 10);
    // strtoul accepts a minus sign and wraps the value, hence the test for '-'. An empty word
    // needs its own test because *end is the terminator there too; `12x` fails because end stops
    // at the x.
    if (word.empty() || *end || word[0] == '-' || value > 600000ul) return Fail("expected: " + command + " NUMBER");
    if (command == "endgame") {
      if (!m_endCurrentGame || !m_endCurrentGame(static_cast<int>(value))) return Fail("no game on the board");
      return true;
    }
    if (command == "gameover") {
      unsigned long tournament = 0;
      if (!(in >> tournament)) tournament = 0;
      if (!m_endOnlineGame || !m_endOnlineGame(static_cast<int>(value), static_cast<int>(tournament))) {
        return Fail("no online game");
      }
      return true;
    }
    // This only arms the wait; the following steps go to Settle until it succeeds or fails.
    m_settling = true;
    m_settleBound = value;
    m_settleStart = PlatformRealTickCount();
    return true;
  }
  if (command == "wait" || command == "seed") {
    char* end = nullptr;
    unsigned long value = strtoul(word.c_str(), &end, 10);
    if (word.empty() || *end || word[0] == '-' || value > 0xFFFFFFFFul)
      return Fail("expected: " + command + " NUMBER");
    if (command == "wait") {
      PlatformWaitVirtual(static_cast<DWORD>(value));
    } else {
      srand(static_cast<unsigned>(value));
    }
    return true;
  }
  if (command == "shot") {
    if (word.empty()) return Fail("expected: shot FILE.png");
    if (!PlatformDisplaySavePng(word.c_str())) return Fail("cannot write " + word);
    return true;
  }
  if (command == "answer") {
    int id = AnswerByName(word);
    if (!id) return Fail("unknown answer '" + word + "' (IDOK, IDCANCEL, IDYES, IDNO, IDABORT, IDRETRY, IDIGNORE)");
    PlatformQueueMessageBoxAnswer(id);
    return true;
  }
  if (command == "quit") {
    Quit();
    return false;
  }
  return Fail("unknown command '" + command + "'");
}
