// Script pieces that reach the logins from the main menu and type a name
// and a password on the on-screen keyboard.
#pragma once

#include <string>

// On-screen keyboard keys stand on an 18 by 20 grid from (3, 3) inside the
// keyboard, which sits at (0, 218).
inline std::string TapKey(int column, int row, int width = 1) {
  const int x = 3 + column * 18 + (width * 18 - 1) / 2;
  const int y = 218 + 3 + row * 20 + 9;
  return "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 50\n";
}
inline std::string Tap(int x, int y) {
  return "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 300\n";
}

inline const std::string kToOnlineMode = "wait 2000\n" + Tap(124, 206);
inline const std::string kHide = TapKey(11, 4, 2);
// "ann" into the name box, "sun" into the password box.
inline const std::string kTypeLogin = Tap(160, 98) + TapKey(0, 2) + TapKey(6, 3) + TapKey(6, 3) + kHide +
                                      Tap(160, 135) + TapKey(1, 2) + TapKey(6, 1) + TapKey(6, 3) + kHide;
// The online-mode screen's Tournament button.
inline const std::string kTournament = Tap(120, 186);
inline const std::string kContinue = Tap(61, 259);
// Until every request has its answer, or the connection ended.
inline const std::string kSettle = "settle 20000\nwait 100\n";
