// The client every online screen and the game-over screen owns: the state
// their step machines share with it, and up to ten tournament records
// filled from the tournament tags of the replies, each with its rows and a
// logo card downloaded in chunks. A complete record is announced to the
// main window with GM_TOURNAMENT_RECORD.
#pragma once

#include <vector>

#include "framework/ui/TextRow.h"
#include "online/client/LogoAssembly.h"
#include "online/client/OnlineReplyClient.h"

class CFontRegistry;
class CRasterImage;

constexpr UINT GM_TOURNAMENT_RECORD = 1579;

enum : int16_t {
  REPLY_VERIFY = 1,
  REPLY_TOP_LIST = 2,
  REPLY_NUMBER = 3,
};

constexpr int kTournamentRecords = 10;
constexpr const WCHAR* kLoginRejectedText = u"Wrong password or username.Please try again.";
// The row at which the tournament screens show the logo card.
constexpr const char* kLogoMarkerRow = "<img src = 'Logo'>";

class CTournamentClient : public COnlineReplyClient {
 public:
  // Every owner passes 4 and 0; neither is kept.
  CTournamentClient(int game, int unused);
  ~CTournamentClient() override;

  // NET_DOWNLOAD, gs and the tournament tags here; the rest to the base.
  // 1 when the owner must not act on the message (see the base).
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool IsFetchingFile() const override { return logoPending_; }

  // Rows of the advertising text beside and under a logo of this size into
  // the logo rows of record nLogoIndex; the height of the rows beside it.
  int WrapText(const WCHAR* text, int logoWidth, int logoHeight);
  // A new 180-pixel card: the logo at the top right, the logo rows drawn
  // over and under it.
  CRasterImage* RenderRows(CRasterImage* logo, int besideHeight, int centre);
  int GetRowsHeight() const;

  int16_t nStep = 0;
  int32_t nPlacement = 0;
  int16_t nExpectedReply = 0;
  WCHAR szUserName[50] = {};
  WCHAR szPassword[50] = {};
  WCHAR aszTitle[kTournamentRecords][21] = {};
  int32_t anTournamentId[kTournamentRecords] = {};
  int32_t nTournamentCount = -1;
  WCHAR szStatus[56] = {};
  int32_t nRecordIndex = 0;
  int32_t nLogoIndex = 0;
  BYTE abSingleEntry[kTournamentRecords] = {};
  std::vector<CTextRow> avRows[kTournamentRecords];
  std::vector<CTextRow> avLogoRows[kTournamentRecords];
  WCHAR aszAdv[kTournamentRecords][150] = {};
  CFontRegistry* pFonts = nullptr;
  CRasterImage* apLogo[kTournamentRecords] = {};
  BYTE bLoginRejected = 0;
  BYTE abPlayed[kTournamentRecords] = {};
  WCHAR aszPScore[kTournamentRecords][30] = {};

 private:
  void OnGsReply(LPARAM cell);
  void OnTournamentTag(long tag, LPARAM cell);
  void OnDownload(WPARAM length, LPARAM array);
  void RequestLogoChunk(size_t offset);
  // The record's advertising text as plain rows: its logo did not come.
  void CompleteWithoutLogo();
  void CompleteWithLogo(CRasterImage* logo);
  void AnnounceRecord();
  void AddRow(std::vector<CTextRow>& rows, const std::u16string& text, const char* font);
  void AddRow(const std::u16string& text, const char* font = "TournamentText");
  // A bold label row and its value row in the current record.
  void AddLabelled(const std::u16string& label, const std::u16string& value);
  // The records being filled and fetched, within the ten.
  int Current() const;
  int LogoRecord() const;

  CLogoAssembly logo_;
  // The tournament whose logo is being fetched.
  int32_t logoTournament_ = 0;
  // A logo chunk was asked for and has not come.
  bool logoPending_ = false;
};
