// Telling the player that the settings file could not be read or saved:
// the game goes on with what it has, but a lost score is never silent.
#pragma once

#include <string>

#include "platform/types.h"

class CSettingsProblems {
 public:
  // A missing file is not a problem: the defaults apply.
  void ReadFailed(const std::u16string& path, DWORD error);
  void SaveFailed(const std::u16string& path, DWORD error);
  // The file was read or written again; the next failure is told anew.
  void Cleared() { sLast.clear(); }

 private:
  void Report(const std::u16string& text);

  // The last message, so that readers failing alike in a row say it once.
  std::u16string sLast;
};
