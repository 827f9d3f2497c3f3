/*
 * Works on the records of tournaments played. One function rebuilds the saved entry slots from the
 * client's current tournament list, carrying over what the settings already hold for each id. The
 * other cuts a stored record text into its parts and puts them together again as a readable line.
 */
#include "online/EntryRecords.h"

#include <string>

#include "game/settings/SettingsFile.h"
#include "online/client/TournamentClient.h"

namespace {

struct SlotRecord {
  int id = 0;
  int played = 0;
  SYSTEMTIME time{};
  int score = 0;
};

constexpr size_t kPartChars = 7;
constexpr size_t kDayChars = 5;

// The text up to the first of `ends` (or the end), cut to `maximum`
// characters; `at` moves past the separator found.
std::u16string TakePart(const std::u16string& text, size_t* at, const char16_t* ends, size_t maximum) {
  if (*at >= text.size()) return u"";
  const size_t stop = text.find_first_of(ends, *at);
  const size_t end = stop == std::u16string::npos ? text.size() : stop;
  std::u16string part = text.substr(*at, end - *at);
  *at = stop == std::u16string::npos ? text.size() : stop + 1;
  // Cut only after the position has moved on, so surplus characters are dropped and do not spill
  // into the next part.
  if (part.size() > maximum) part.resize(maximum);
  return part;
}

}  // namespace

// All slots are gathered before the first is saved. If the settings held A, B and the client
// listed B, A, saving B into slot 0 at once would overwrite A before it was looked up.
void SyncSingleEntryRecords(const CTournamentClient& client, CSettingsFile& settings) {
  SlotRecord slots[SETTINGS_ENTRY_RECORDS];
  int filled = 0;
  for (int r = 0; r < kTournamentRecords && filled < SETTINGS_ENTRY_RECORDS; ++r) {
    if (!client.abSingleEntry[r]) continue;
    SlotRecord& slot = slots[filled++];
    slot.id = client.anTournamentId[r];
    slot.played = settings.FindEntryRecord(slot.id, &slot.time, &slot.score);
    // A tournament without a saved record keeps its id but gets an empty time and a score of 0.
    if (!slot.played) {
      slot.time = SYSTEMTIME{};
      slot.score = 0;
    }
  }
  // Unfilled slots are saved too, with id 0, which clears records of tournaments that are no
  // longer listed.
  for (int k = 0; k < SETTINGS_ENTRY_RECORDS; ++k) {
    settings.SaveEntryRecord(k, slots[k].id, slots[k].played, &slots[k].time, slots[k].score);
  }
}

// "1200_2009-03-05 14:30" becomes "Mar 05 2009 at 14:30 score: 1200". Null or short input leaves
// the missing parts empty, but the fixed words still appear.
void FormatPlayedRecord(const WCHAR* played, WCHAR* out, size_t room) {
  static const char16_t* const kMonths[] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                            u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
  const std::u16string text = played ? played : u"";
  size_t at = 0;
  const std::u16string score = TakePart(text, &at, u"_", kPartChars);
  const std::u16string year = TakePart(text, &at, u"-", kPartChars);
  std::u16string month = TakePart(text, &at, u"-", kPartChars);
  const std::u16string day = TakePart(text, &at, u" ", kDayChars);
  const std::u16string hours = TakePart(text, &at, u":", kPartChars);
  const std::u16string minutes = TakePart(text, &at, u":", kPartChars);
  // Only two digits from 01 to 12 become a name, "03" giving kMonths[2]; anything else, such as
  // "3" or "13", is shown as it came.
  if (month.size() == 2 && month[0] >= u'0' && month[0] <= u'1' && month[1] >= u'0' && month[1] <= u'9') {
    const int number = (month[0] - u'0') * 10 + (month[1] - u'0');
    if (number >= 1 && number <= 12) month = kMonths[number - 1];
  }
  const std::u16string result =
      month + u" " + day + u" " + year + u" at " + hours + u":" + minutes + u" score: " + score;
  if (room == 0) return;
  // room includes the final zero: with room 10, at most 9 characters are copied. With room 0, out
  // is not touched.
  const size_t n = result.size() < room - 1 ? result.size() : room - 1;
  result.copy(out, n);
  out[n] = 0;
}
