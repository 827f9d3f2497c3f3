/*
 * Shows the top-ten list of one level and fetches the others on demand. An arrow click reaches
 * StepLevel, which either shows a stored list or starts a download; each reply then moves NextStep
 * on, while timer ticks animate the status line. nLevel is the level being asked for and
 * nShownLevel the one on screen, so they differ while a download is under way. The arrows are
 * disabled during that time to keep nLevel fixed until the list is stored.
 */
#include "online/ChampionshipScreen.h"

#include "framework/app/AppTimers.h"
#include "framework/app/Application.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/ui/Messages.h"
#include "framework/ui/TextLabel.h"
#include "framework/ui/Widget.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "netrelay/NetMessages.h"
#include "online/client/TournamentClient.h"
#include "platform/strings.h"
#include "platform/time.h"

namespace {
constexpr UINT kLayers = 4;
constexpr UINT kStatusTimer = 1;
constexpr UINT kStatusTickMs = 1500;
constexpr DWORD kDotFrameMs = 200;
const WCHAR* const kDotFrames[] = {u"      ", u" .    ", u" ..   ", u" ...  ", u" .... ", u" ....."};
const char* const kLevelTitles[] = {"scoreboardChampBeginner", "scoreboardChampAdvanced", "scoreboardChampExpert"};
}  // namespace

// A level outside 0 to 2 becomes 0. nShownLevel copies nLevel, so nLevel must stay declared before
// it in the class.
CChampionshipScreen::CChampionshipScreen(const WCHAR* listText, int level)
    : CTopListScreen(kLayers, listText),
      nLevel(level >= 0 && level < 3 ? level : 0),
      nShownLevel(nLevel),
      pClient(new (std::nothrow) CTournamentClient(4, 0)),
      watchdog(kStatusTickMs),
      abKnown{},
      titleFont(u"CENSCBK.TTF") {
  // The list handed in counts as known, so stepping back to this level later needs no download.
  asLevelText[nLevel] = listText ? listText : u"";
  abKnown[nLevel] = true;
  AddSkinImage(this, 0, TOPLIST_BG, "scoreboardChampBG");
  AddCups(1);
  AddSkinImage(this, 1, CHAMPIONSHIP_LEVEL_TITLE, kLevelTitles[nLevel], kLevelTitles[0]);
  AddSkinButton(this, 1, TOPLIST_BACK, "scoreboardBack", "scoreboardBackPushed", "scoreboardBackPushed", nullptr);
  AddSkinButton(this, 1, CHAMPIONSHIP_LEFT, "scoreboardChampLeft", "scoreboardChampLeftPushed",
                "scoreboardChampLeft", "scoreboardChampLeft");
  AddSkinButton(this, 1, CHAMPIONSHIP_RIGHT, "scoreboardChampRight", "scoreboardChampRightPushed",
                "scoreboardChampRight", "scoreboardChampRight");
  AddLabel(this, 2, CHAMPIONSHIP_STATUS, RECT{28, 266, 230, 278}, u"Century Old Style Std", 12, 600, RGB(74, 0, 0),
           DT_CENTER);
}

CChampionshipScreen::~CChampionshipScreen() {
  // The session is ended while the client still exists; only then is it deleted.
  if (pClient) EndSession(pClient);
  delete pClient;
}

// For a level without a stored list nothing changes, neither the list nor the title nor
// nShownLevel.
void CChampionshipScreen::ShowLevelList(int level) {
  if (!IsLevelKnown(level)) return;
  // A list that breaks off keeps the club values; they must not be the
  // previous level's.
  list.clubRank = 0;
  list.clubScore = 0;
  ShowList(asLevelText[level].c_str());
  nShownLevel = level;
  SetSkinImage(this, CHAMPIONSHIP_LEVEL_TITLE, kLevelTitles[level]);
}

// The argument is the disabled state: 1 switches both arrows off, 0 switches them on again.
void CChampionshipScreen::EnableArrows(BYTE disabled) {
  for (int id : {CHAMPIONSHIP_LEFT, CHAMPIONSHIP_RIGHT})
    if (CWidget* arrow = FindWidget(id)) arrow->SetDisabled(disabled);
}

void CChampionshipScreen::StepLevel(int level) {
  // Set before the download starts, because NextStep requests and stores the list under nLevel.
  nLevel = level;
  if (IsLevelKnown(level)) {
    ShowLevelList(level);
    RedrawScreen(this);
    return;
  }
  Download(g_pApplication);
}

void CChampionshipScreen::Download(CApplication* app) {
  // RenewClient's result replaces the pointer, so no copy of the old one may be used afterwards.
  pClient = RenewClient(this, app, pClient, &watchdog, kStatusTimer, kStatusTickMs);
  if (!pClient) return;
  // A click during the download would change nLevel, and the arriving list would be stored under
  // the wrong level.
  EnableArrows(1);
  ConnectAndLogin();
}

void CChampionshipScreen::ConnectAndLogin() {
  // If the login cannot be sent, the status is brought up at once instead of at the next tick.
  if (pClient && !ConnectAndSendLogin(pClient)) CycleStatusDots();
}

void CChampionshipScreen::NextStep() {
  // Every finished reply restarts the watchdog, so its time runs per step and not for the whole
  // download.
  watchdog.Reset();
  switch (pClient->nStep) {
    case 0:
      pClient->SubmitScore(4, g_appState.szLastUserName, g_appState.szLastPassword, nLevel, 0, 0);
      // The list is requested only after this reply has arrived: step 0 awaits REPLY_VERIFY, step
      // 1 awaits REPLY_TOP_LIST, and step 2 stores what came.
      pClient->nExpectedReply = REPLY_VERIFY;
      SetSessionStatus(pClient, kAccessingText);
      pClient->nStep = 1;
      break;
    case 1:
      pClient->RequestTopScores(4, g_appState.szLastUserName, nLevel, 0);
      pClient->nExpectedReply = REPLY_TOP_LIST;
      SetSessionStatus(pClient, kDownloadingText);
      pClient->nStep = 2;
      break;
    case 2:
      // The client stays connected until Back, the next download or the end.
      EnableArrows(0);
      StopScreenTimer(g_pApplication, this, kStatusTimer);
      // A missing text is stored as an empty list and still marked known, so the level is not
      // downloaded again.
      asLevelText[nLevel] = pClient->bsListText ? pClient->bsListText : u"";
      // Must come before ShowLevelList, which returns without doing anything for an unknown level.
      abKnown[nLevel] = true;
      ShowLevelList(nLevel);
      RedrawScreen(this);
      break;
    default:
      break;
  }
}

// Without a surface the label still gets its new text and is just not drawn.
void CChampionshipScreen::DrawStatus(CDrawSurface* surface, const WCHAR* dots) {
  auto* status = static_cast<CTextLabel*>(FindWidget(CHAMPIONSHIP_STATUS));
  if (!status) return;
  WCHAR text[80];
  wsprintfW(text, u"%s%s", pClient->szStatus, dots);
  status->SetText(text);
  if (surface) status->Draw(surface);
}

void CChampionshipScreen::CycleStatusDots() {
  if (!pClient) return;
  if (DrawSessionStatus(this, pClient, TOPLIST_BG, CHAMPIONSHIP_STATUS, kStatusTimer)) {
    EnableArrows(0);
    // The arrows step on from the level that is shown.
    nLevel = nShownLevel;
    RedrawScreen(this);
    return;
  }
  CDrawSurface* surface = g_pApplication ? g_pApplication->GetSurface() : nullptr;
  // The six frames take 6 * 200 = 1200 ms and block this thread. That has to stay below the 1500
  // ms tick, or no time is left between ticks for replies and clicks.
  for (const WCHAR* frame : kDotFrames) {
    if (surface) surface->BeginDraw();
    DrawStatus(surface, frame);
    if (surface) surface->EndDraw();
    Sleep(kDotFrameMs);
  }
  SetLabelText(this, CHAMPIONSHIP_STATUS, u"");
  if (surface) surface->ResetClip();
}

void CChampionshipScreen::GoBack() {
  // After a game over the way back is the main menu.
  ActivateOrMainMenu(pPrevious != g_appState.gameOver.GetScreen() ? pPrevious : nullptr);
}

LRESULT CChampionshipScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam,
                                       BOOL* handled) {
  // The client sees each message before the screen does, and its result is handed on to
  // TakeSessionMessage below.
  const LRESULT replyFailed = pClient ? pClient->OnMessage(message, wParam, lParam) : 0;
  if (HandleScreenStart(this, app, message, wParam, lParam, handled, &pPrevious)) return 0;
  switch (TakeSessionMessage(this, app, pClient, &watchdog, kStatusTimer, message, wParam, replyFailed)) {
    case SessionEvent::kTick:
      CycleStatusDots();
      return 0;
    case SessionEvent::kReplyDone:
      NextStep();
      return 0;
    case SessionEvent::kHandled:
      return 0;
    case SessionEvent::kNone:
      break;
  }
  // For a notification the high word holds the event and the low word the id of the widget.
  if (message != UIM_NOTIFY || HIWORD(wParam) != UIN_CLICKED) return 0;
  switch (LOWORD(wParam)) {
    case TOPLIST_BACK:
      if (handled) *handled = 1;
      if (pClient) EndSession(pClient);
      GoBack();
      break;
    case CHAMPIONSHIP_RIGHT:
      if (handled) *handled = 1;
      // Wraps from the last level to the first: (2 + 1) % 3 is 0.
      StepLevel((nLevel + 1) % 3);
      break;
    case CHAMPIONSHIP_LEFT:
      if (handled) *handled = 1;
      // Level 0 is handled apart because (0 - 1) % 3 is -1 in C++, not 2.
      StepLevel(nLevel == 0 ? 2 : nLevel - 1);
      break;
    default:
      break;
  }
  return 0;
}
