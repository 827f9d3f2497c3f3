/*
 * Shows the end of a game in one of two forms, chosen by bOnline: a question whether to play
 * again, or the upload of the score with a running status line. The upload is a chain of replies:
 * StartUpload connects and logs in, and each NET_REPLY_DONE lets NextUploadStep send the next
 * request according to nStep. The text in pClient->szStatus links the parts: the steps and errors
 * write it, and the timer's ShowUploadStatus draws it and ends the upload when it finds a final
 * one.
 */
#include "game/screens/GameOverScreen.h"

#include <new>

#include "framework/app/Application.h"
#include "framework/skin/Skin.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/Messages.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/SkinPicture.h"
#include "framework/ui/TextLabel.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "game/kits/GameKit.h"
#include "game/model/GameModel.h"
#include "game/screens/GameScreen.h"
#include "framework/app/AppTimers.h"
#include "framework/gfx/DrawSurface.h"
#include "online/client/NetStatus.h"
#include "online/client/TournamentClient.h"
#include "platform/time.h"

namespace {

constexpr RECT kStatusRect{20, 254, 238, 267};
constexpr COLORREF kStatusColour = RGB(255, 254, 254);
constexpr LONG kStatusFontHeight = 12;
constexpr LONG kStatusFontWeight = 600;
constexpr BYTE kDefaultCharSet = 1;
constexpr UINT kStatusTimer = 1;
// One pass of the dots takes 6 frames of 200 ms, 1200 ms in all, during which the thread sleeps.
// The tick must stay longer than that, or little time is left for clicks and replies between
// passes.
constexpr UINT kStatusTickMs = 1500;
constexpr DWORD kDotFrameMs = 200;
constexpr int kChampionshipType = 3;
constexpr int kTournamentType = 4;

constexpr const WCHAR* kAccessing = u"Accessing Club Tarvix";
constexpr const WCHAR* kUploading = u"Uploading your score";
constexpr const WCHAR* kDownloading = u"Downloading top scores";
// The one final status after which Retry stays disabled.
constexpr const WCHAR* kNotActive = u"Tournament is not active";
constexpr const WCHAR* kNoConnection = u"Connection not available";
// The statuses that end an upload; the others keep the dots moving.
constexpr const WCHAR* kFinalStatuses[] = {kNotActive, kNoConnection, u"Club Tarvix server is down",
                                           u"Downloadind tournament list"};
constexpr const WCHAR* kDotFrames[] = {u"      ", u" .    ", u" ..   ", u" ...  ", u" .... ", u" ....."};

// Compares the characters, not the pointers: SetStatus copies its text into the client's buffer,
// so the addresses differ even for equal texts.
bool Same(const WCHAR* a, const WCHAR* b) { return std::u16string_view(a) == std::u16string_view(b); }

// The match is exact, so a text changed in one place and not in the list would keep the upload
// running.
bool IsFinal(const WCHAR* status) {
  for (const WCHAR* f : kFinalStatuses) {
    if (Same(status, f)) return true;
  }
  return false;
}

bool IsTournamentGame() {
  CGameModel* model = GetGameModel();
  return model && model->GetGameType() == kTournamentType;
}

// Handlers 1, 2, 4, 7 and 8: no volume keys (they minimise here too) and no
// focus messages, so the clicks stay silenced when the game loses focus.
constexpr unsigned kCommonSet =
    COMMON_REPAINT | COMMON_TALK_KEY | COMMON_OTHER_KEY | COMMON_KILL_FOCUS | COMMON_DEACTIVATE;

}  // namespace

// The client is made in both forms, since OnMessage and EndConnection use it without asking for
// bOnline. The offline form returns early and has neither a Retry button nor a status label.
CGameOverScreen::CGameOverScreen(BYTE online)
    : CScreen(4, SCREEN_GAME_OVER, 0, 0, 240, 320), bOnline(online), pClient(new CTournamentClient(4, 0)) {
  CSkin* skin = g_appState.menuSkin.Get();
  AddWidget(0,
            new CImageWidget(WIDGET_GAME_OVER_BG, 0, 0, 240, 320, skin ? skin->GetImage("gameOverBG") : nullptr));
  if (!bOnline) {
    AddImage(skin, 1, WIDGET_GAME_OVER_NEW_GAME, "gameOverNewGame");
    AddButton(skin, WIDGET_GAME_OVER_YES, "gameOverYes", "gameOverYesPushed", nullptr);
    AddButton(skin, WIDGET_GAME_OVER_NO, "gameOverNo", "gameOverNoPushed", nullptr);
    return;
  }
  AddButton(skin, WIDGET_GAME_OVER_RETRY, "gameOverRetry", "gameOverRetryPushed", "gameOverRetryDisabled");
  // Stays disabled while an upload runs; ShowUploadStatus enables it when one has failed.
  if (CWidget* retry = FindWidget(WIDGET_GAME_OVER_RETRY)) retry->SetDisabled(1);
  AddButton(skin, WIDGET_GAME_OVER_CANCEL, "gameOverCancel", "gameOverCancelPushed", nullptr);
  AddImage(skin, 3, WIDGET_GAME_OVER_TEXT, "GameOverText");
  CTextLabel* status = new CTextLabel(kStatusRect);
  status->SetId(WIDGET_GAME_OVER_STATUS);
  status->CreateFont(u"Arial", kStatusFontHeight, 0, kStatusFontWeight, 0, 0, 0, 0, 0, kDefaultCharSet, 0, 0, 0, 0);
  status->SetTextColour(kStatusColour);
  status->SetFormat(DT_CENTER);
  status->SetTextRect(kStatusRect);
  status->SetText(u"");
  AddWidget(3, status);
}

CGameOverScreen::~CGameOverScreen() {
  delete pClient;
  pClient = nullptr;
}

void CGameOverScreen::AddImage(CSkin* skin, UINT layer, int id, const char* item) {
  const SSkinPicture picture = LookUpPicture(skin, item);
  AddWidget(layer, new CImageWidget(id, picture.x, picture.y, picture.w, picture.h, picture.image));
}

void CGameOverScreen::AddButton(CSkin* skin, int id, const char* item, const char* pushed, const char* disabled) {
  const SSkinPicture picture = LookUpPicture(skin, item);
  CPushButton* button = new CPushButton(id, picture.x, picture.y, picture.w, picture.h);
  SetButtonPictures(button, skin, item, pushed, pushed, disabled);
  AddWidget(2, button);
}

int CGameOverScreen::Draw(CDrawSurface* surface) {
  CScreen::Draw(surface);
  return 1;
}

LRESULT CGameOverScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) {
  // Netrelay's messages fill the client first; a reply it swallowed (an
  // error answer) must not move the upload on.
  const bool swallowed = pClient->OnMessage(message, wParam, lParam) != 0;
  if (HandleCommonMessage(this, app, message, wParam, lParam, handled, kCommonSet)) return 0;
  switch (message) {
    case WM_TIMER:
      // The animation runs from here, so the whole pass of dots happens inside this one message.
      if (wParam == kStatusTimer && bOnline) ShowUploadStatus();
      return 0;
    case UIM_SHOWN:
      if (bOnline) {
        pClient->bLoginRejected = 0;
        SetStatus(u"");
        // The timer starts before StartUpload because a failed connection stops it again at once.
        // In the opposite order it would go on ticking after the failure and bring back the
        // accessing text.
        StartScreenTimer(app, this, kStatusTimer, kStatusTickMs);
        StartUpload();
      }
      return 0;
    case UIM_HIDDEN:
      StopScreenTimer(app, this, kStatusTimer);
      return 0;
    case NET_REPLY_DONE:
      if (bOnline && !swallowed) NextUploadStep();
      return 0;
    case NET_ERROR:
      // Only a fatal error ends the upload, and not here: the text is set, and the next timer tick
      // finds it final and cleans up.
      if (bOnline &&
          CNetStatus(app ? app->GetWindow() : nullptr, static_cast<int32_t>(wParam)).nSeverity == STATUS_FATAL) {
        SetStatus(kNoConnection);
      }
      return 0;
    default:
      break;
  }
  if (message != UIM_NOTIFY || HIWORD(wParam) != UIN_CLICKED) return 0;
  if (handled) *handled = 1;
  switch (LOWORD(wParam)) {
    case WIDGET_GAME_OVER_YES:
      if (!bOnline) PlayAgain();
      break;
    case WIDGET_GAME_OVER_NO:
    case WIDGET_GAME_OVER_CANCEL:
      // Both forms leave this way, so the connection is ended even where none was opened.
      EndConnection();
      BackToMenu();
      break;
    case WIDGET_GAME_OVER_RETRY:
      if (!bOnline) break;
      if (CWidget* retry = FindWidget(WIDGET_GAME_OVER_RETRY)) retry->SetDisabled(1);
      // Drawn at once so that Retry shows as disabled before the new attempt begins.
      if (app && app->GetSurface()) Draw(app->GetSurface());
      pClient->bLoginRejected = 0;
      SetStatus(u"");
      StartScreenTimer(app, this, kStatusTimer, kStatusTickMs);
      StartUpload();
      break;
    default:
      break;
  }
  return 0;
}

// ---- Upload ---------------------------------------------------------------------------

void CGameOverScreen::SetStatus(const WCHAR* text) {
  size_t n = 0;
  // The number of elements less one for the closing zero: a buffer of 64 would take 63 characters.
  // Longer texts are cut.
  const size_t room = sizeof pClient->szStatus / sizeof pClient->szStatus[0] - 1;
  for (; text[n] && n < room; ++n) pClient->szStatus[n] = text[n];
  pClient->szStatus[n] = 0;
}

// Also called before a new connection, so it must work with nothing open.
void CGameOverScreen::EndConnection() {
  pClient->bReady = 0;
  pClient->Disconnect();
}

void CGameOverScreen::StartUpload() {
  // Back to step 0, or the first reply after a retry would be taken for the answer to a later
  // request.
  pClient->nStep = 0;
  pClient->SetTimeouts(60000, 60000, 0);
  EndConnection();
  HWND window = g_pApplication ? g_pApplication->GetWindow() : nullptr;
  // SendLogin is tried only when Connect succeeded; a failure of either is treated alike.
  if (!pClient->Connect(window, 4, 0) || !pClient->SendLogin(4)) {
    EndConnection();
    SetStatus(kNoConnection);
    // Shows the failure without waiting for a tick. The text is final, so this call also stops the
    // timer and enables Retry.
    ShowUploadStatus();
  }
}

// Runs once for each accepted reply, with nStep telling which one it is: 0 the login's, 1 the
// score's, 2 the list's. Each case sends the next request and names the reply it expects before
// moving nStep on.
void CGameOverScreen::NextUploadStep() {
  CGameKit* kit = GetCurrentKit();
  CGameModel* model = GetGameModel();
  if (!kit || !model) return;
  const int level = kit->GetLevel();
  const int score = model->GetScore();
  const bool tournament = IsTournamentGame();
  const int tournamentId = tournament ? model->GetTournamentId() : 0;
  switch (pClient->nStep) {
    case 0:
      pClient->SubmitScore(4, g_appState.szLastUserName, g_appState.szLastPassword, level, score, tournamentId);
      pClient->nExpectedReply = REPLY_VERIFY;
      // The score is sent in any case; only the text depends on the stored best. With 120 stored,
      // a score of 120 shows the uploading text, while 119 leaves the former one.
      if (g_appState.settingsFile.ReadBestScore(kChampionshipType, level) <= score) SetStatus(kUploading);
      pClient->nStep = 1;
      break;
    case 1: {
      // nStep is left at 1 and no request goes out; the next tick sees the final text and closes
      // the connection.
      if (tournament && !pClient->IsGsValueOne()) {
        SetStatus(kNotActive);
        break;
      }
      pClient->RequestTopScores(4, g_appState.szLastUserName, level, tournamentId);
      pClient->nExpectedReply = REPLY_TOP_LIST;
      if (tournament) {
        SYSTEMTIME now;
        // GetSystemTime gives UTC, so the entry's time does not depend on the device's time zone.
        GetSystemTime(&now);
        g_appState.settingsFile.UpdateEntryRecord(tournamentId, 1, &now, score);
      }
      SetStatus(kDownloading);
      pClient->nStep = 2;
      break;
    }
    case 2: {
      // The list is read from the client after this, so disconnecting must leave bsListText in
      // place.
      EndConnection();
      // The list screen made next shows this list.
      g_appState.sDownloadedList = pClient->bsListText ? pClient->bsListText : u"";
      g_appState.nDownloadedLevel = level;
      CScreen* list =
          tournament ? g_appState.tournamentStandings.NewScreen() : g_appState.championshipLists.NewScreen();
      if (list) list->Activate();
      break;
    }
    default:
      break;
  }
}

void CGameOverScreen::DrawStatus(const WCHAR* dots) {
  CDrawSurface* surface = g_pApplication ? g_pApplication->GetSurface() : nullptr;
  CTextLabel* label = static_cast<CTextLabel*>(FindWidget(WIDGET_GAME_OVER_STATUS));
  CWidget* background = FindWidget(WIDGET_GAME_OVER_BG);
  if (!surface || !label) return;
  // The dots are joined to a copy. szStatus stays bare, which the comparisons in ShowUploadStatus
  // rely on.
  const std::u16string text = std::u16string(pClient->szStatus) + dots;
  surface->BeginDraw();
  // The background wipes the previous text; the clip set by the caller keeps it from painting over
  // the buttons.
  if (background) background->Draw(surface);
  label->SetText(text.c_str());
  label->Draw(surface);
  surface->EndDraw();
}

void CGameOverScreen::ShowUploadStatus() {
  // An empty status means an attempt has just begun. A rejected login is also shown as accessing
  // and does not end the upload.
  if (!pClient->szStatus[0] || Same(pClient->szStatus, kLoginRejectedText)) SetStatus(kAccessing);
  CDrawSurface* surface = g_pApplication ? g_pApplication->GetSurface() : nullptr;
  // Both ways out of the method must reset this clip, or later drawing would be cut to the status
  // line.
  if (surface) surface->SetClip(kStatusRect);
  DrawStatus(kDotFrames[0]);
  if (IsFinal(pClient->szStatus)) {
    StopScreenTimer(g_pApplication, this, kStatusTimer);
    EndConnection();
    // Read before the status is emptied below, as the text decides whether Retry comes back.
    if (!Same(pClient->szStatus, kNotActive)) {
      if (CWidget* retry = FindWidget(WIDGET_GAME_OVER_RETRY)) retry->SetDisabled(0);
    }
    // The final text stays on the label; the status itself starts afresh.
    SetStatus(u"");
    if (surface) {
      surface->ResetClip();
      // Retry lies outside the status rectangle, so its new state shows only when the screen is
      // drawn with the clip gone.
      Draw(surface);
    }
    return;
  }
  // The dots: the label keeps its length whatever the frame.
  for (const WCHAR* frame : kDotFrames) {
    DrawStatus(frame);
    Sleep(kDotFrameMs);
  }
  if (surface) surface->ResetClip();
}

// Starts a new game with the current kit. The order matters: the board screens read their scores
// from the model in their constructors, so the model is made and the stored scores are loaded
// before CreateScreen.
void CGameOverScreen::PlayAgain() {
  CGameKit* kit = GetCurrentKit();
  if (!kit) return;
  delete GetGameModel();
  // Cleared right after the delete, so that nothing CreateModel calls can reach the old model
  // through GetGameModel.
  SetGameModel(nullptr);
  CGameModel* model = kit->CreateModel();
  SetGameModel(model);
  if (!model) return;
  CSettingsFile& settings = g_appState.settingsFile;
  const int type = model->GetGameType();
  settings.LoadModeOptions(type);
  settings.LoadCommonOptions();
  settings.LoadScores(type);
  CGameScreen* screen = kit->CreateScreen();
  // The new screen takes the old one's place before it is tested, so a failed creation does not
  // leave the former game's screen there.
  g_appState.gameScreen.Replace(screen);
  if (!screen) return;
  // The model is given its view before BeginGame starts play on it.
  model->SetGameScreen(screen->GetView());
  screen->BeginGame();
  screen->Activate();
}

void CGameOverScreen::BackToMenu() {
  CScreen* menu = g_appState.mainMenu.NewScreen();
  if (menu) menu->Activate();
}
