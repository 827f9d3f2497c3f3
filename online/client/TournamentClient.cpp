/*
 * Turns tournament replies into rows of text and a logo card for each record. OnMessage passes
 * tournament tags to OnTournamentTag, which fills the record at nRecordIndex. TAG_T_ADV starts the
 * logo download, and OnDownload feeds its chunks to logo_ and asks for the next until the logo is
 * complete or has failed. Either way the record at nLogoIndex gets its closing rows, the window is
 * told and nLogoIndex moves on. The two indexes advance separately, so each record needs its one
 * TAG_T_ADV to keep them in step.
 */
#include "online/client/TournamentClient.h"

#include <cstring>
#include <string>

#include "framework/gfx/Blit.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/gfx/Fill.h"
#include "framework/gfx/RasterImage.h"
#include "framework/gfx/TextInImage.h"
#include "framework/ui/FontRegistry.h"
#include "netrelay/DownloadBlob.h"
#include "netrelay/TagIds.h"
#include "online/client/TournamentText.h"
#include "platform/strings.h"
#include "platform/window.h"

namespace {

constexpr const char* kText = "TournamentText";
constexpr const char* kBold = "TournamentTextBold";
constexpr COLORREF kCardColour = 65280;  // green: the tournament screens key it out
constexpr COLORREF kRowTextColour = 81;
constexpr COLORREF kRowBackColour = 255;
constexpr UINT kRowFormat = 4;

struct TagLimit {
  long tag;
  unsigned maximum;
};

// The longest text each tournament tag may bring; longer ones are not taken.
constexpr TagLimit kTagLimits[] = {
    {TAG_T_CNT, 4},     {TAG_T_TITLE, 20},  {TAG_T_ID, 9},       {TAG_T_BEGIN, 29},
    {TAG_T_END, 29},    {TAG_T_SCORES, 15}, {TAG_T_ENTRIES, 15}, {TAG_T_QUOTA, 15},
    {TAG_T_PRIZE, 499}, {TAG_T_ADV, 149},   {TAG_T_WPLAYED, 1},  {TAG_P_SCORE, 29},
};

// 0 also means that the tag is not a tournament tag; OnMessage relies on this to pass such
// messages to the base class.
unsigned LimitOf(long tag) {
  for (const TagLimit& t : kTagLimits) {
    if (t.tag == tag) return t.maximum;
  }
  return 0;
}

void DeleteImage(CRasterImage* image) {
  if (!image) return;
  image->FreePixels();
  delete image;
}

// Cuts the text to N - 1 characters and always ends it with a zero, so a longer source cannot
// overrun the field.
template <size_t N>
void CopyText(WCHAR (&to)[N], const WCHAR* from) {
  size_t n = 0;
  while (from[n] && n < N - 1) {
    to[n] = from[n];
    ++n;
  }
  to[n] = 0;
}

std::u16string SkillLevel(WCHAR digit) {
  if (digit == u'0') return u"Beginner";
  if (digit == u'1') return u"Advanced";
  return u"Expert";
}

}  // namespace

CTournamentClient::CTournamentClient(int, int) {
  pFonts = new CFontRegistry();
  pFonts->AddFont("TournamentHeader", u"Arial", 17, 7, 700, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
  pFonts->AddFont(kText, u"Arial", 13, 5, 400, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
  pFonts->AddFont(kBold, u"Arial", 13, 5, 700, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
}

CTournamentClient::~CTournamentClient() {
  // The connection goes first: nothing may arrive for records being freed.
  bReady = 0;
  Disconnect();
  for (CRasterImage*& logo : apLogo) {
    DeleteImage(logo);
    logo = nullptr;
  }
  // The rows carry fonts obtained from pFonts, so they go before the registry does.
  for (auto& rows : avRows) rows.clear();
  for (auto& rows : avLogoRows) rows.clear();
  delete pFonts;
  pFonts = nullptr;
  std::memset(szPassword, 0, sizeof szPassword);
}

// Keeps the index inside the record arrays: -1 gives record 0, and an index past the end gives the
// last record, whose fields later tags then overwrite or extend.
int CTournamentClient::Current() const {
  return nRecordIndex < 0 ? 0 : nRecordIndex >= kTournamentRecords ? kTournamentRecords - 1 : nRecordIndex;
}

int CTournamentClient::LogoRecord() const {
  return nLogoIndex < 0 ? 0 : nLogoIndex >= kTournamentRecords ? kTournamentRecords - 1 : nLogoIndex;
}

LRESULT CTournamentClient::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message < NET_MESSAGE_FIRST || message > NET_MESSAGE_LAST) return 0;
  if (message == NET_DOWNLOAD) {
    OnDownload(wParam, lParam);
    return 0;
  }
  if (message == NetTagMessage(TAG_GS)) {
    OnGsReply(lParam);
    return 0;
  }
  const long tag = static_cast<long>(message - NET_TAG_BASE);
  if (message >= NET_TAG_BASE && LimitOf(tag) > 0) {
    OnTournamentTag(tag, lParam);
    return 0;
  }
  return COnlineReplyClient::OnMessage(message, wParam, lParam);
}

// ---- Replies ------------------------------------------------------------------------

void CTournamentClient::OnGsReply(LPARAM cell) {
  // Stored first, because the cases below read the client's stored state and not the cell.
  StoreGsReply(cell);
  switch (nExpectedReply) {
    case REPLY_VERIFY:
      if (IsGsValueTwo()) {
        nExpectedReply = 0;
      } else if (IsGsValueOne()) {
        // nExpectedReply stays at REPLY_VERIFY here, so the next TAG_GS is judged as a login
        // answer too.
        bLoginRejected = 0;
      } else {
        CopyText(szStatus, kLoginRejectedText);
        nExpectedReply = 0;
        bLoginRejected = 1;
      }
      break;
    case REPLY_TOP_LIST:
      // The client owns bsListText: the old string is freed, which is harmless when null, and
      // replaced by a copy of its own that does not depend on bsGsValue.
      SysFreeString(bsListText);
      bsListText = SysAllocStringLen(bsGsValue, SysStringLen(bsGsValue));
      break;
    case REPLY_NUMBER:
      nPlacement = GetReplyNumber();
      break;
    default:
      break;
  }
}

void CTournamentClient::AddRow(std::vector<CTextRow>& rows, const std::u16string& text, const char* font) {
  rows.emplace_back(WideToNarrow(text).c_str(), pFonts->GetFont(font));
}

void CTournamentClient::AddRow(const std::u16string& text, const char* font) {
  AddRow(avRows[Current()], text, font);
}

void CTournamentClient::AddLabelled(const std::u16string& label, const std::u16string& value) {
  AddRow(label, kBold);
  AddRow(value);
}

void CTournamentClient::OnTournamentTag(long tag, LPARAM cell) {
  // CopyTagValue needs room for the limit plus a terminator. The largest limit, 499, just fits, so
  // raising it means enlarging this buffer.
  WCHAR value[500] = {};
  const bool got = CopyTagValue(nGameIndex, cell, value, LimitOf(tag)) == 1;
  const std::u16string text = got ? value : u"";
  const int r = Current();
  switch (tag) {
    case TAG_T_CNT:
      // Only the first count is taken while the field is -1; a count of 12 is held to 10.
      if (nTournamentCount == -1) {
        // It counts the records, of which there are ten at most.
        const long count = _wtol(value);
        nTournamentCount = count < 0 ? 0 : count > kTournamentRecords ? kTournamentRecords : count;
      }
      break;
    case TAG_T_TITLE:
      if (got) CopyText(aszTitle[r], value);
      break;
    case TAG_T_ID:
      anTournamentId[r] = _wtol(value);
      break;
    case TAG_T_BEGIN:
      AddLabelled(u"Time Left", text);
      break;
    case TAG_T_END:
      AddLabelled(u"Duration", text);
      AddRow(u"");
      break;
    // The first character is the skill level and the rest is the score: "1500" gives Advanced and
    // 500, "0-1" gives Beginner and "highest score".
    case TAG_T_SCORES: {
      AddRow(u"Skill Level", kBold);
      AddRow(text.empty() ? SkillLevel(0) : SkillLevel(text[0]));
      AddRow(u"Score to win", kBold);
      const std::u16string rest = text.empty() ? text : text.substr(1);
      AddRow(rest == u"-1" ? u"highest score" : rest);
      break;
    }
    case TAG_T_ENTRIES:
      AddLabelled(u"Entry", text);
      abSingleEntry[r] = text == u"Single" ? 1 : 0;
      break;
    case TAG_T_QUOTA:
      AddLabelled(u"Quota", text);
      break;
    case TAG_T_PRIZE:
      AddRow(u"Prize", kBold);
      for (const std::u16string& row : SplitPlainRows(text)) AddRow(row);
      break;
    case TAG_T_ADV:
      if (got) CopyText(aszAdv[r], value);
      // The id is read here, so TAG_T_ID must come before TAG_T_ADV within a record. The text is
      // only stored for now, since its line breaks depend on the logo's size.
      logoTournament_ = anTournamentId[r];
      logoPending_ = false;
      logo_.Reset();
      RequestLogoChunk(0);
      break;
    case TAG_T_WPLAYED:
      abPlayed[r] = _wtol(value) != 0 ? 1 : 0;
      break;
    case TAG_P_SCORE:
      if (got) CopyText(aszPScore[r], value);
      break;
    default:
      break;
  }
}

// ---- Logos ---------------------------------------------------------------------------

void CTournamentClient::RequestLogoChunk(size_t offset) {
  if (!bConnected) {
    // No transport, so no NET_DOWNLOAD will ever come: end the record now.
    CompleteWithoutLogo();
    return;
  }
  // Every chunk names the tournament whose logo it continues, wherever the
  // record index has moved since.
  const std::u16string name = NarrowToWide("logos/" + std::to_string(logoTournament_) + ".jpg");
  logoPending_ = true;
  RequestFile(nGameIndex, name.c_str(), static_cast<unsigned short>(kLogoChunkBytes), static_cast<int>(offset));
}

void CTournamentClient::OnDownload(WPARAM, LPARAM lParam) {
  logoPending_ = false;
  SAFEARRAY* array = reinterpret_cast<SAFEARRAY*>(lParam);
  std::vector<uint8_t> data;
  void* bytes = nullptr;
  if (array && SUCCEEDED(SafeArrayAccessData(array, &bytes))) {
    const size_t total = array->rgsabound[0].cElements;
    int32_t length = 0;
    // The length is read only when the blob can hold its extra bytes; otherwise it stays 0 and the
    // blob is not used.
    if (total >= kBlobExtraBytes) std::memcpy(&length, bytes, sizeof length);
    // The blob's own length must agree with its size.
    if (length > 0 && static_cast<size_t>(length) + kBlobExtraBytes == total) {
      const uint8_t* from = static_cast<const uint8_t*>(bytes) + kBlobHeaderBytes;
      data.assign(from, from + length);
    }
    SafeArrayUnaccessData(array);
  }
  // The array belongs to this handler. Its data was copied and the access ended above, as a locked
  // array cannot be destroyed.
  if (array) {
    SafeArrayDestroyData(array);
    SafeArrayDestroy(array);
  }
  // A missing or refused blob goes in as null with size 0, leaving the assembly to choose the
  // step. A complete logo that does not decode ends like a failed one.
  switch (logo_.Add(data.empty() ? nullptr : data.data(), data.size())) {
    case CLogoAssembly::Step::kNextChunk:
      RequestLogoChunk(logo_.NextOffset());
      return;
    case CLogoAssembly::Step::kComplete:
      if (CRasterImage* logo = logo_.Decode()) {
        CompleteWithLogo(logo);
        return;
      }
      break;
    case CLogoAssembly::Step::kFailed:
      break;
  }
  logo_.Reset();
  CompleteWithoutLogo();
}

void CTournamentClient::CompleteWithoutLogo() {
  const int r = LogoRecord();
  for (const std::u16string& row : SplitPlainRows(aszAdv[r])) AddRow(avRows[r], row, kText);
  AddRow(avRows[r], u"", kText);
  AnnounceRecord();
}

void CTournamentClient::CompleteWithLogo(CRasterImage* logo) {
  const int r = LogoRecord();
  // WrapText must run before RenderRows, which draws and measures the rows it leaves in
  // avLogoRows.
  const int beside = WrapText(aszAdv[r], logo->width, logo->height);
  DeleteImage(apLogo[r]);
  // This is null when the card's pixels cannot be allocated, yet the marker row is still added;
  // whoever draws that row has to allow for it.
  apLogo[r] = RenderRows(logo, beside, 0);
  DeleteImage(logo);
  avRows[r].emplace_back(kLogoMarkerRow, pFonts->GetFont(kText));
  AnnounceRecord();
}

void CTournamentClient::AnnounceRecord() {
  // SendMessageW returns only after the window has handled the message, so the handler still finds
  // nLogoIndex at the finished record.
  if (hNotifyWnd) SendMessageW(hNotifyWnd, GM_TOURNAMENT_RECORD, 0, 0);
  ++nLogoIndex;
}

int CTournamentClient::WrapText(const WCHAR* text, int logoWidth, int logoHeight) {
  HFONT font = pFonts->GetFont(kText);
  const MeasureFn measure = [font](const WCHAR* t, int n) {
    LONG cx = 0;
    CDrawSurface::MeasureText(font, t, n, &cx, nullptr);
    return cx;
  };
  const LogoRows wrapped = WrapBesideLogo(text ? text : u"", logoWidth, logoHeight, measure);
  std::vector<CTextRow>& rows = avLogoRows[LogoRecord()];
  rows.clear();
  for (const std::u16string& row : wrapped.rows) AddRow(rows, row, kText);
  return wrapped.besideHeight;
}

int CTournamentClient::GetRowsHeight() const {
  return kLogoRowHeight * static_cast<int>(avLogoRows[LogoRecord()].size()) + 1;
}

// The caller owns the returned card. Its height allows for the whole logo plus every row and one
// spare, although the first rows stand beside the logo, so the text cannot run off the bottom.
CRasterImage* CTournamentClient::RenderRows(CRasterImage* logo, int besideHeight, int centre) {
  const int height = logo->height + GetRowsHeight();
  CRasterImage* card =
      new CRasterImage(nullptr, CRasterImage::kHeap, kLogoCardWidth, height + kLogoRowHeight, 3, 1);
  if (!card->AllocatePixels()) {
    delete card;
    return nullptr;
  }
  FillRect(card, 0, 0, kLogoCardWidth - 1, height + kLogoRowHeight - 1, kCardColour);
  const LONG x = centre ? (kLogoCardWidth - logo->width) / 2 : kLogoCardWidth - logo->width;
  Blit(card, x, 0, x + logo->width - 1, logo->height - 1, logo, 0, 0, 0);
  // Text starts besideHeight above the logo's lower edge: with a logo 60 high and 40 beside it,
  // the first row is at 20 and later rows run on below the logo.
  RECT rect{0, logo->height - besideHeight, kLogoCardWidth, logo->height - besideHeight + kLogoRowHeight};
  for (const CTextRow& row : avLogoRows[LogoRecord()]) {
    const std::u16string wide = row.GetWideText();
    DrawTextInImage(card, &rect, wide.c_str(), kRowFormat, kRowTextColour, kRowBackColour, 100, 0, row.GetFont());
    rect.top += kLogoRowHeight;
    rect.bottom += kLogoRowHeight;
  }
  return card;
}
