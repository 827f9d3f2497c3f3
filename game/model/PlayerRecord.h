// The tournament the player chose for a tournament game: its id and label,
// set by the tournament screen and read by the game-over screen.
#pragma once

#include "game/model/ScoreRecord.h"
#include "platform/types.h"

// Up to 21 characters and the terminator.
constexpr int TOURNAMENT_NAME_CHARS = 22;

class CPlayerRecord : public CRecord {
 public:
  CPlayerRecord();
  ~CPlayerRecord() override = default;

  void SetTournamentId(int id) { nTournamentId = id; }
  int GetTournamentId() const { return nTournamentId; }
  // Copies the label, cut to 21 characters; null clears it.
  void SetTournamentName(const WCHAR* name);
  const WCHAR* GetTournamentName() const { return szTournamentName; }

 private:
  int nTournamentId;
  WCHAR szTournamentName[TOURNAMENT_NAME_CHARS];
};
