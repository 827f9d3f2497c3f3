/*
 * Stores a tournament label cut to fit and zeroes the rest of the array, so no characters of a
 * longer earlier label remain.
 */
#include "game/model/PlayerRecord.h"

CPlayerRecord::CPlayerRecord() : nTournamentId(-1), szTournamentName() {}

void CPlayerRecord::SetTournamentName(const WCHAR* name) {
  int n = 0;
  for (; name && n < TOURNAMENT_NAME_CHARS - 1 && name[n]; ++n) szTournamentName[n] = name[n];
  for (; n < TOURNAMENT_NAME_CHARS; ++n) szTournamentName[n] = 0;
}
