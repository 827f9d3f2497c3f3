// The single-entry tournaments as the settings file mirrors them, and the
// text of a recorded play.
#pragma once

#include "platform/types.h"

class CSettingsFile;
class CTournamentClient;

// The k-th single-entry record of the client fills settings slot k with
// what the file holds for its id (played flag, time, score) or with an
// unplayed record; the slots after them are cleared. Every lookup happens
// before the first write, so an id that moves between slots keeps its own
// state and no slot inherits another tournament's.
void SyncSingleEntryRecords(const CTournamentClient& client, CSettingsFile& settings);

// "SCORE_YYYY-MM-DD HH:MM" as "Mon DD YYYY at HH:MM score: SCORE" into `out`
// (`room` characters with the terminator). A month outside 01 to 12 stays
// as written; each part keeps at most 7 characters (the day 5), a missing
// part is empty.
void FormatPlayedRecord(const WCHAR* played, WCHAR* out, size_t room);
