// libFuzzer entry for the tournament texts (tests/online/client/TournamentInput.h).
#include "tests/online/client/TournamentInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return RunTournamentInput(data, size); }

// Fontconfig keeps its caches for the process; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
