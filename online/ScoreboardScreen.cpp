/*
 * Shows local scores as rolling digit boxes and runs the download of online lists, on one set of
 * widgets made in the constructor and then shown or hidden. nPage, nLevel and bTournamentList hold
 * the user's choice; the Show methods set them together with their pictures, and Draw turns page
 * and level into digits. A download is a chain of replies: OnMessage hands each finished one to
 * NextStep, which acts on the client's nStep and sends the next request or opens the result
 * screen. Meanwhile timer ticks refresh the status line and the indicator.
 */
#include "online/ScoreboardScreen.h"

#include <cstdio>
#include <new>

#include "framework/app/AppTimers.h"
#include "framework/app/Application.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/skin/Skin.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/Messages.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/SkinPicture.h"
#include "framework/ui/TextLabel.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "game/kits/GameKit.h"
#include "game/kits/GameType.h"
#include "game/model/GameModel.h"
#include "game/sound/SoundEffects.h"
#include "netrelay/NetMessages.h"
#include "online/ChampionshipScreen.h"
#include "online/OnlineWidgets.h"
#include "online/TournamentNamesScreen.h"
#include "online/client/TournamentClient.h"
#include "platform/gdi.h"
#include "platform/random.h"
#include "platform/strings.h"
#include "platform/time.h"

namespace {

constexpr UINT kLayers = 7;
constexpr UINT kStatusTimer = 1;
// The watchdog derives its limit from this: 130000 / 700 + 1 = 186 ticks, about 130 s without a
// reply.
constexpr UINT kStatusTickMs = 700;
constexpr int kBoxCount = 13;
// A roll has 5 * 13 = 65 steps with a 5 ms sleep in each, so it holds up the caller for about 325
// ms or more.
constexpr int kRollPasses = 5;
constexpr DWORD kRollSleepMs = 5;
constexpr COLORREF kDigitColour = RGB(119, 0, 0);
constexpr COLORREF kTextColour = RGB(74, 0, 0);
constexpr WCHAR kDigitFace[] = u"Century Schoolbook";
constexpr WCHAR kTextFace[] = u"Century Old Style Std";
constexpr RECT kStatusRect{28, 266, 230, 278};
constexpr RECT kDescriptionRect{60, 222, 180, 262};

// Indexed by nPage. Its local values are also the game types that index the score arrays, so the
// order must follow those types, with the online page last.
const char* const kPageTitles[] = {"scoreboardGTClassic", "scoreboardGTBomber", "scoreboardGTJumper",
                                   "scoreboardGTOnline"};
const char* const kLevelTitles[] = {"scoreboardBeginner", "scoreboardAdvanced", "scoreboardExpert"};
const char* const kListTitles[] = {"scoreboardChampionship", "scoreboardTournament"};

// The 13 boxes in roll order: best, last, played.
constexpr int kRollOrder[kBoxCount] = {1406, 1407, 1408, 1409, 1410, 1426, 1427,
                                       1428, 1429, 1430, 1416, 1417, 1418};

// Shown exactly on the local panel, and exactly on the online one.
constexpr int kLocalOnly[] = {SCOREBOARD_LEVEL_LEFT,   SCOREBOARD_LEVEL_RIGHT,  SCOREBOARD_LEVEL_TITLE,
                              SCOREBOARD_BEST_CAPTION, SCOREBOARD_LAST_CAPTION, SCOREBOARD_PLAYED_CAPTION};
// The back button, the page title with its arrows and the status label are in neither list, so
// they stay on both panels.
constexpr int kOnlineOnly[] = {SCOREBOARD_CONNECT,   SCOREBOARD_CONNECT_IMAGE, SCOREBOARD_LIST_TITLE,
                               SCOREBOARD_LIST_LEFT, SCOREBOARD_LIST_RIGHT,    SCOREBOARD_DESCRIPTION,
                               SCOREBOARD_INDICATOR};
// Locked during a download, so that clicks can't change page or list or start a second one. The
// back button is left out and can still end the session.
constexpr int kOnlineButtons[] = {SCOREBOARD_CONNECT, SCOREBOARD_LIST_LEFT, SCOREBOARD_LIST_RIGHT,
                                  SCOREBOARD_PAGE_LEFT, SCOREBOARD_PAGE_RIGHT};

}  // namespace

// nIndicatorFrame starts at 2 so that the StepConnectionIndicator call below wraps it to frame 0.
// The font file is added before the body creates the first label font. pClient is null when its
// allocation fails, so its users check it.
CScoreboardScreen::CScoreboardScreen()
    : CScreen(kLayers, 1011, 0, 0, 240, 320),
      nLevel(0),
      bTournamentList(1),
      nPage(0),
      nIndicatorFrame(2),
      anBest{},
      anLast{},
      anPlayed{},
      bRollPending(1),
      pClient(new (std::nothrow) CTournamentClient(4, 0)),
      watchdog(kStatusTickMs),
      font(u"CENSCBK.TTF") {
  if (CGameKit* kit = GetCurrentKit()) nLevel = kit->GetLevel();
  // WriteDigitRows indexes the score arrays with nLevel unchecked, so any other level becomes 0
  // here.
  if (nLevel < 0 || nLevel > 2) nLevel = 0;
  if (CGameModel* model = GetGameModel()) {
    const int type = model->GetGameType();
    bTournamentList = type == GAME_CHAMPIONSHIP ? 0 : 1;
    // Championship and tournament games are played with Classic rules.
    nPage = type >= GAME_CLASSIC && type <= GAME_JUMPER ? type : 0;
  }
  // Needs nLevel in place, because Jumper's "last" score is read for the starting level.
  ReadScores();

  AddSkinImage(this, 0, SCOREBOARD_BG, "scoreboardBG");
  // Entry 0 fixes the place and colour key for all four titles, since ShowGameTypeTitle later
  // swaps only the picture.
  AddSkinImage(this, 1, SCOREBOARD_PAGE_TITLE, kPageTitles[0]);
  AddSkinButton(this, 2, SCOREBOARD_BACK, "scoreboardBack", "scoreboardBackPushed", "scoreboardBackPushed",
                nullptr);
  AddArrow(2, SCOREBOARD_PAGE_LEFT, "scoreboardGameTypeLeft");
  AddArrow(2, SCOREBOARD_PAGE_RIGHT, "scoreboardGameTypeRight");
  AddSkinImage(this, 1, SCOREBOARD_LEVEL_TITLE, kLevelTitles[0]);
  AddArrow(2, SCOREBOARD_LEVEL_LEFT, "scoreboardLevelLeft");
  AddArrow(2, SCOREBOARD_LEVEL_RIGHT, "scoreboardLevelRight");
  AddSkinImage(this, 2, SCOREBOARD_BEST_CAPTION, "scoreboardBestScore");
  AddSkinImage(this, 2, SCOREBOARD_LAST_CAPTION, "scoreboardLastScore");
  AddSkinImage(this, 2, SCOREBOARD_PLAYED_CAPTION, "scoreboardGamesPlayed");
  CRasterImage* box = LookUpPicture(g_appState.menuSkin.Get(), "scoreboardScoreBox").image;
  struct {
    int firstId, left, top, count;
  } const rows[] = {
      {SCOREBOARD_BEST_BOX, 28, 158, 5}, {SCOREBOARD_LAST_BOX, 134, 158, 5}, {SCOREBOARD_PLAYED_BOX, 98, 199, 3}};
  for (const auto& row : rows) {
    for (int i = 0; i < row.count; ++i) {
      // Boxes are 15 pixels wide at steps of 16, which leaves a gap of one: the third best-score
      // box (i = 2) is {60, 158, 75, 173}.
      const RECT rect{row.left + 16 * i, row.top, row.left + 15 + 16 * i, row.top + 15};
      if (CTextLabel* digit =
              AddLabel(this, 3, row.firstId + i, rect, kDigitFace, 11, 700, kDigitColour, DT_CENTER | DT_VCENTER))
        digit->SetBackgroundImage(box);
    }
  }
  AddSkinImage(this, 4, SCOREBOARD_LIST_TITLE, kListTitles[0]);
  AddSkinImage(this, 5, SCOREBOARD_INDICATOR, "scoreboardConIndicator0");
  ShowWidget(this, SCOREBOARD_INDICATOR, false);
  AddArrow(4, SCOREBOARD_LIST_LEFT, "scoreboardOnlineGameTypeLeft");
  AddArrow(4, SCOREBOARD_LIST_RIGHT, "scoreboardOnlineGameTypeRight");
  AddSkinImage(this, 4, SCOREBOARD_CONNECT_IMAGE, "scoreboardConnectImg");
  AddSkinButton(this, 4, SCOREBOARD_CONNECT, "scoreboardConnect", "scoreboardConnectPushed",
                "scoreboardConnectPushed", "scoreboardConnect");
  if (CTextLabel* description = AddLabel(this, 5, SCOREBOARD_DESCRIPTION, kDescriptionRect, kTextFace, 12, 600,
                                         kTextColour, DT_CENTER | DT_WORDBREAK))
    description->SetText(u"Download and view best scores from Club Tarvix\u2122");
  AddLabel(this, 4, SCOREBOARD_STATUS, kStatusRect, kTextFace, 12, 600, kTextColour, DT_CENTER);

  // The values are set already; these calls bring the pictures into line with them. The start page
  // is a local one, so the local panel comes up and bRollPending stays 1 for the first Draw.
  ShowGameTypeTitle(nPage);
  ShowLevelTitle(nLevel);
  WriteDigitRows();
  ShowListTitle(bTournamentList);
  StepConnectionIndicator();
  ShowOnlinePanel(0);
}

CScoreboardScreen::~CScoreboardScreen() {
  // The session has to end while the client still exists.
  if (pClient) EndSession(pClient);
  delete pClient;
}

// An arrow's pictures: pressed, and the normal one when focused or disabled.
void CScoreboardScreen::AddArrow(UINT layer, int id, const char* normal) {
  // "scoreboardLevelLeft" gives "scoreboardLevelLeftPushed"; a longer name must still fit the
  // buffer with its suffix.
  char pressed[64];
  std::snprintf(pressed, sizeof pressed, "%sPushed", normal);
  AddSkinButton(this, layer, id, normal, pressed, normal, normal);
}

void CScoreboardScreen::ReadScores() {
  CSettingsFile& settings = g_appState.settingsFile;
  for (int type = GAME_CLASSIC; type <= GAME_BOMBER; ++type) {
    for (int level = 0; level < 3; ++level) {
      anBest[type][level] = settings.ReadBestScore(type, level);
      anLast[type][level] = settings.ReadLastScore(type, level);
    }
  }
  for (int type = GAME_CLASSIC; type <= GAME_JUMPER; ++type) anPlayed[type] = settings.ReadGamesPlayed(type);
  // Jumper shows one best, the highest of its levels, on every level, and
  // as its "last" score the best of the level the screen started with.
  unsigned int highest = 0;
  // With Jumper bests of 300, 1200 and 800 and starting level 0, each level gets 1200 as best and
  // 300 as last, so WriteDigitRows can index Jumper like the other types.
  for (int level = 0; level < 3; ++level) {
    const auto best = static_cast<unsigned int>(settings.ReadBestScore(GAME_JUMPER, level));
    if (best > highest) highest = best;
  }
  const int startBest = settings.ReadBestScore(GAME_JUMPER, nLevel);
  for (int level = 0; level < 3; ++level) {
    anBest[GAME_JUMPER][level] = static_cast<int>(highest);
    anLast[GAME_JUMPER][level] = startBest;
  }
}

// Only sets the page and its picture; ShowPage adds the roll, the panel and the redraw.
void CScoreboardScreen::ShowGameTypeTitle(int page) {
  nPage = page;
  if (page >= 0 && page <= SCOREBOARD_PAGE_ONLINE) SetSkinImage(this, SCOREBOARD_PAGE_TITLE, kPageTitles[page]);
}

void CScoreboardScreen::ShowLevelTitle(int level) {
  nLevel = level;
  if (level >= 0 && level <= 2) SetSkinImage(this, SCOREBOARD_LEVEL_TITLE, kLevelTitles[level]);
}

void CScoreboardScreen::ShowListTitle(BYTE tournamentList) {
  bTournamentList = tournamentList;
  SetSkinImage(this, SCOREBOARD_LIST_TITLE, kListTitles[tournamentList ? 1 : 0]);
}

// The level widgets are shown for Jumper too; Draw hides them again for that page.
void CScoreboardScreen::ShowOnlinePanel(BYTE online) {
  if (online) bRollPending = 0;
  for (int id : kLocalOnly) ShowWidget(this, id, !online);
  for (int id : kRollOrder) ShowWidget(this, id, !online);
  for (int id : kOnlineOnly) ShowWidget(this, id, online);
}

// The argument runs against the name: 1 locks the buttons, 0 frees them.
void CScoreboardScreen::EnableOnlineButtons(BYTE disabled) {
  for (int id : kOnlineButtons)
    if (CWidget* widget = FindWidget(id)) widget->SetDisabled(disabled);
}

// Fills from the last box back with value % 10: 407 in five boxes becomes 0 0 4 0 7, while 123456
// loses its top digit and shows 23456.
void CScoreboardScreen::SetCounterDigits(int firstBoxId, int value, BYTE threeBoxes) {
  const int count = threeBoxes ? 3 : 5;
  for (int i = count - 1; i >= 0; --i) {
    WCHAR text[4];
    wsprintfW(text, u"%d", value % 10);
    if (auto* box = static_cast<CTextLabel*>(FindWidget(firstBoxId + i))) box->SetText(text);
    value /= 10;
  }
}

void CScoreboardScreen::WriteDigitRows() {
  // The online page shows no digits; the last local page's stay written.
  if (nPage < 0 || nPage > GAME_JUMPER) return;
  SetCounterDigits(SCOREBOARD_BEST_BOX, anBest[nPage][nLevel], 0);
  SetCounterDigits(SCOREBOARD_LAST_BOX, anLast[nPage][nLevel], 0);
  SetCounterDigits(SCOREBOARD_PLAYED_BOX, anPlayed[nPage], 1);
}

// Frames run 0, 1, 2 and round again. Only this widget is drawn, straight to the surface, so a
// clip left on another rectangle would cut it.
void CScoreboardScreen::StepConnectionIndicator() {
  nIndicatorFrame = (nIndicatorFrame + 1) % 3;
  char name[32];
  std::snprintf(name, sizeof name, "scoreboardConIndicator%d", nIndicatorFrame);
  SetSkinImage(this, SCOREBOARD_INDICATOR, name);
  CWidget* indicator = FindWidget(SCOREBOARD_INDICATOR);
  CDrawSurface* surface = g_pApplication ? g_pApplication->GetSurface() : nullptr;
  if (indicator && surface) indicator->Draw(surface);
}

// Each step picks its box at random, so one box may change many times and another not at all. The
// digits left behind are random too, and Draw must write the real ones afterwards. `surface` must
// not be null.
void CScoreboardScreen::RollCounters(CDrawSurface* surface) {
  CGameModel* model = GetGameModel();
  const bool sound = model && model->IsSoundOn();
  CWidget* background = FindWidget(SCOREBOARD_BG);
  for (int step = 0; step < kRollPasses * kBoxCount; ++step) {
    if (sound) model->PlayEffect(EFFECT_COUNTER_ROLL);
    auto* box = static_cast<CTextLabel*>(FindWidget(kRollOrder[rand() % kBoxCount]));
    // Keeps the background drawn below to this one box; unclipped, each step would paint it over
    // the other widgets.
    if (box) surface->SetClip(*box->GetRect());
    surface->BeginDraw();
    if (background) background->Draw(surface);
    WCHAR text[4];
    wsprintfW(text, u"%d", rand() % 10);
    if (box) {
      box->SetText(text);
      box->Draw(surface);
    }
    surface->EndDraw();
    Sleep(kRollSleepMs);
  }
  if (sound) model->PlayEffect(EFFECT_COUNTER_STOP);
  // Otherwise the full draw that follows in Draw would still be cut to the last box rolled.
  surface->ResetClip();
  FlushInput();
  bRollPending = 0;
}

// A local page is drawn twice: the first pass puts up the page that the roll plays on, the second
// shows the real digits written after it.
int CScoreboardScreen::Draw(CDrawSurface* surface) {
  if (!surface) return 1;
  if (nPage == SCOREBOARD_PAGE_ONLINE) {
    CScreen::Draw(surface);
    return 1;
  }
  // Jumper's scores are the same on every level, so its page has no level controls. This must
  // precede the first pass, as ShowOnlinePanel turns them on for each local page.
  const bool levels = nPage != GAME_JUMPER;
  for (int id : {SCOREBOARD_LEVEL_TITLE, SCOREBOARD_LEVEL_LEFT, SCOREBOARD_LEVEL_RIGHT})
    ShowWidget(this, id, levels);
  CScreen::Draw(surface);
  if (bRollPending) RollCounters(surface);
  WriteDigitRows();
  CScreen::Draw(surface);
  return 1;
}

void CScoreboardScreen::ShowPage(int page) {
  // Set before ShowOnlinePanel, which clears it for the online page; in the other order a roll
  // would stay pending there.
  bRollPending = 1;
  ShowGameTypeTitle(page);
  ShowOnlinePanel(page == SCOREBOARD_PAGE_ONLINE);
  RedrawScreen(this);
}

void CScoreboardScreen::StepLevel(int level) {
  bRollPending = 1;
  ShowLevelTitle(level);
  RedrawScreen(this);
}

// Doesn't stop the status timer itself; TakeSessionMessage does that on UIM_HIDDEN. The null
// screen makes ActivateOrMainMenu ask for a new main menu.
void CScoreboardScreen::GoBack() {
  if (pClient) EndSession(pClient);
  if (CDrawSurface* surface = g_pApplication ? g_pApplication->GetSurface() : nullptr) surface->ResetClip();
  ActivateOrMainMenu(nullptr);
}

void CScoreboardScreen::Connect(CApplication* app) {
  pClient = RenewClient(this, app, pClient, &watchdog, kStatusTimer, kStatusTickMs);
  if (!pClient) return;
  // Lock before connecting: a failed login runs UpdateStatus, which may free the buttons again,
  // and locking afterwards would undo that.
  EnableOnlineButtons(1);
  ConnectAndLogin(bTournamentList);
}

// ConnectAndSendLogin sets nStep to 0, where the championship steps begin. The jump to 3 must
// therefore come after it, so that the login's reply finds the tournament steps.
void CScoreboardScreen::ConnectAndLogin(BYTE tournamentList) {
  if (!pClient) return;
  if (!ConnectAndSendLogin(pClient)) {
    // Shows the failure at once rather than on the next tick.
    UpdateStatus();
    return;
  }
  // The tournaments need no check of name and password.
  if (tournamentList) pClient->nStep = 3;
}

void CScoreboardScreen::UpdateStatus() {
  if (!pClient) return;
  if (DrawSessionStatus(this, pClient, SCOREBOARD_BG, SCOREBOARD_STATUS, kStatusTimer)) {
    // The label keeps showing the final text.
    EnableOnlineButtons(0);
    RedrawScreen(this);
    return;
  }
  // DrawSessionStatus left the clip on the label, which would cut whatever is drawn next.
  if (CDrawSurface* surface = g_pApplication ? g_pApplication->GetSurface() : nullptr) surface->ResetClip();
}

// Runs once for each finished reply, and nStep tells which one came. Championship lists go 0, 1,
// 2; tournaments go 3 once, then 4, 5, 6 for each record, so three tournaments take nine replies
// after the login's.
void CScoreboardScreen::NextStep() {
  CTournamentClient* client = pClient;
  watchdog.Reset();
  const WCHAR* name = g_appState.szLastUserName;
  // An index outside the records falls back to 0, which keeps the anTournamentId reads below in
  // range.
  const int record =
      client->nRecordIndex >= 0 && client->nRecordIndex < kTournamentRecords ? client->nRecordIndex : 0;
  switch (client->nStep) {
    case 0:
      // Sends name and password with zeros for the rest, since only the check of the two is
      // wanted.
      client->SubmitScore(4, name, g_appState.szLastPassword, 0, 0, 0);
      client->nExpectedReply = REPLY_VERIFY;
      SetSessionStatus(client, kAccessingText);
      client->nStep = 1;
      break;
    case 1:
      // A championship list is chosen by level with tournament id 0; step 4 does the reverse, with
      // level 0 and an id.
      client->RequestTopScores(4, name, nLevel, 0);
      client->nExpectedReply = REPLY_TOP_LIST;
      SetSessionStatus(client, kDownloadingText);
      client->nStep = 2;
      break;
    case 2: {
      // Ends the connection but not the client object, so its bsListText can still be read below.
      EndSession(client);
      StopScreenTimer(g_pApplication, this, kStatusTimer);
      auto* list = new (std::nothrow) CChampionshipScreen(client->bsListText, nLevel);
      if (!list) return;
      g_appState.championshipLists.Replace(list);
      list->Activate();
      break;
    }
    case 3:
      client->nStep = 4;
      // The first request passes 0; HandTournamentToNames passes the id of the tournament just
      // finished to get the next.
      client->RequestTournament(0);
      break;
    case 4:
      client->RequestTopScores(4, name, 0, client->anTournamentId[record]);
      client->nExpectedReply = REPLY_TOP_LIST;
      client->nStep = 5;
      break;
    case 5:
      client->RequestPlacement(4, name, 0, client->anTournamentId[record]);
      client->nExpectedReply = REPLY_NUMBER;
      client->nStep = 6;
      break;
    case 6:
      HandTournamentToNames();
      break;
    default:
      break;
  }
}

// Copies the finished record into the names screen, which is made for record 0 and reused for the
// rest. With three tournaments, records 0 and 1 each request a successor, and record 2 ends the
// session and activates the names screen.
void CScoreboardScreen::HandTournamentToNames() {
  CTournamentClient* client = pClient;
  const int i = client->nRecordIndex;
  if (i < 0 || i >= kTournamentRecords) return;
  if (i == 0) {
    g_appState.tournamentNames.Replace(new (std::nothrow) CTournamentNamesScreen(client->nTournamentCount));
  }
  CTournamentNamesScreen* names = g_appState.tournamentNames.Get();
  if (!names) return;
  names->SetPlacement(client->nPlacement, i);
  names->SetListText(client->bsListText, i);
  names->SetName(client->aszTitle[i], i);
  if (i + 1 < client->nTournamentCount && i + 1 < kTournamentRecords) {
    // The request is sent right here, so its reply must enter at 4 and not at 3, which would ask
    // for the first tournament again. nRecordIndex moves on so that steps 4 and 5 use the new id.
    client->nStep = 4;
    const int after = client->anTournamentId[i];
    client->nRecordIndex = i + 1;
    client->RequestTournament(after);
    return;
  }
  EndSession(client);
  StopScreenTimer(g_pApplication, this, kStatusTimer);
  names->Activate();
}

LRESULT CScoreboardScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) {
  // The client sees every message first; it tells when a reply failed.
  const LRESULT replyFailed = pClient ? pClient->OnMessage(message, wParam, lParam) : 0;
  if (HandleCommonMessage(this, app, message, wParam, lParam, handled, COMMON_STANDARD | COMMON_KILL_FOCUS))
    return 0;
  switch (TakeSessionMessage(this, app, pClient, &watchdog, kStatusTimer, message, wParam, replyFailed)) {
    case SessionEvent::kTick:
      // Goes first because it leaves the clip reset for the indicator's own drawing.
      UpdateStatus();
      StepConnectionIndicator();
      return 0;
    case SessionEvent::kReplyDone:
      NextStep();
      return 0;
    case SessionEvent::kHandled:
      return 0;
    case SessionEvent::kNone:
      break;
  }
  switch (message) {
    case UIM_SHOWN:
      // Clears what an earlier download left on the screen: locked buttons, status text and
      // indicator picture. nIndicatorFrame keeps its value, so the next tick goes on from there.
      EnableOnlineButtons(0);
      if (auto* status = static_cast<CTextLabel*>(FindWidget(SCOREBOARD_STATUS))) status->SetText(u"");
      SetSkinImage(this, SCOREBOARD_INDICATOR, "scoreboardConIndicator0");
      return 0;
    case WM_RBUTTONDOWN:
      RedrawScreen(this);
      return 0;
    case UIM_NOTIFY:
      break;
    default:
      return 0;
  }
  // The high word holds the notification and the low word the widget id; only clicks go on to set
  // `handled`.
  if (HIWORD(wParam) != UIN_CLICKED) return 0;
  if (handled) *handled = 1;
  switch (LOWORD(wParam)) {
    case SCOREBOARD_BACK:
      GoBack();
      break;
    case SCOREBOARD_PAGE_LEFT:
      // The four pages form a ring: left from 0 goes to 3, and right from 3 to 0.
      ShowPage(nPage == 0 ? SCOREBOARD_PAGE_ONLINE : nPage - 1);
      break;
    case SCOREBOARD_PAGE_RIGHT:
      ShowPage((nPage + 1) % 4);
      break;
    case SCOREBOARD_LEVEL_LEFT:
      StepLevel(nLevel == 0 ? 2 : nLevel - 1);
      break;
    case SCOREBOARD_LEVEL_RIGHT:
      StepLevel((nLevel + 1) % 3);
      break;
    case SCOREBOARD_LIST_LEFT:
    case SCOREBOARD_LIST_RIGHT:
      // With just two lists, either arrow flips to the other one.
      ShowListTitle(!bTournamentList);
      RedrawScreen(this);
      break;
    case SCOREBOARD_CONNECT:
      Connect(app);
      break;
    default:
      break;
  }
  return 0;
}
