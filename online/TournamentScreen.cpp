/*
 * Downloads the tournaments one record at a time, then lets the player page through them, scroll a
 * description and join. Showing the screen starts the download; each record ends with two
 * messages, and once both are in, NextDownloadStep asks for the next or CompleteList opens the
 * screen for use. Until then bListComplete blocks the buttons and the display keeps the login
 * screen's picture. The client's nRecordIndex is shared state: it counts records during the
 * download and afterwards selects the tournament that is drawn, laid out and joined.
 */
#include "online/TournamentScreen.h"

#include <string>

#include "framework/app/Application.h"
#include "framework/gfx/Blit.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/gfx/Fill.h"
#include "framework/gfx/RasterImage.h"
#include "framework/gfx/TextInImage.h"
#include "framework/skin/Skin.h"
#include "framework/ui/HotSpot.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/MessageScreen.h"
#include "framework/ui/Messages.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/RepeatButton.h"
#include "framework/ui/ScrollView.h"
#include "framework/ui/SkinPicture.h"
#include "framework/ui/TextLabel.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "game/app/CurrentGame.h"
#include "online/EntryRecords.h"
#include "online/OnlineWidgets.h"
#include "online/TournamentInfoScreen.h"
#include "online/client/NetStatus.h"
#include "online/client/TournamentClient.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/strings.h"

namespace {

constexpr COLORREF kTitleColour = RGB(131, 99, 0);
constexpr COLORREF kViewKey = RGB(0, 255, 0);
constexpr COLORREF kRefusalColour = RGB(255, 255, 254);
constexpr BYTE kDefaultCharSet = 1;
constexpr RECT kViewRect{30, 66, 210, 236};
constexpr RECT kTitleRect{30, 45, 210, 60};
constexpr RECT kPageRect{31, 267, 70, 307};
constexpr RECT kNoneRect{30, 45, 210, 160};
constexpr int kNoneLineStep = 15;
constexpr const WCHAR* kFace = u"Century Schoolbook";
constexpr const WCHAR* kFontFile = u"CENSCBK.ttf";
constexpr const WCHAR* kNoTournaments[] = {u"Sorry, no active", u"tournaments are", u"currently available"};
constexpr const WCHAR* kRefusalText =
    u"Sorry, you can not join this tournament.\r\n\r\nThis is a single entry tournament and our records show "
    u"that you have already played on\r\n%s";
constexpr int kConnectAsync = -1;
// The widgets hidden during the download. The cancel spot is left out, since it has to work in
// that time.
constexpr int kButtons[] = {TOURNAMENT_LEFT, TOURNAMENT_RIGHT, TOURNAMENT_UP,
                            TOURNAMENT_DOWN, TOURNAMENT_JOIN,  TOURNAMENT_BACK};
// Keys and focus as most screens take them; WM_PAINT is this screen's own.
constexpr unsigned kCommonSet = COMMON_STANDARD & ~COMMON_REPAINT;

void DeletePicture(CRasterImage* picture) {
  if (!picture) return;
  picture->FreePixels();
  delete picture;
}

}  // namespace

CTournamentScreen::CTournamentScreen()
    : CScreen(4, SCREEN_TOURNAMENTS, 0, 0, 240, 320), pClient(new CTournamentClient(4, 0)), font(kFontFile) {
  AddSkinImage(this, 0, TOURNAMENT_BG, "tournamentBG");
  // Join's disabled picture is its normal one.
  AddSkinButton(this, 3, TOURNAMENT_JOIN, "tournamentJoin", "tournamentJoinPushed", "tournamentJoin",
                "tournamentJoin");
  AddSkinButton(this, 3, TOURNAMENT_BACK, "tournamentBack", "tournamentBackPushed", "tournamentBackPushed",
                nullptr);
  AddSkinButton(this, 2, TOURNAMENT_LEFT, "tournamentLeft", "tournamentLeftPushed", "tournamentLeftPushed",
                "tournamentLeftDisabled");
  AddSkinButton(this, 2, TOURNAMENT_RIGHT, "tournamentRight", "tournamentRightPushed", "tournamentRightPushed",
                "tournamentRightDisabled");
  AddSkinButton(this, 2, TOURNAMENT_UP, "tournamentUp", "tournamentUpPushed", "tournamentUpPushed",
                "tournamentUpDisabled", true);
  AddSkinButton(this, 2, TOURNAMENT_DOWN, "tournamentDown", "tournamentDownPushed", "tournamentDownPushed",
                "tournamentDownDisabled", true);
  AddWidget(1, new CHotSpot(TOURNAMENT_CANCEL_SPOT, 159, 252, 52, 12));
  AddLabel(this, 1, TOURNAMENT_TITLE, kTitleRect, kFace, 12, 500, kTitleColour, DT_CENTER);
  // WM_PAINT shows them again once the list is complete.
  ShowButtons(true);

  // What the login screen left on the display stays there while the list
  // downloads; a repaint after a minimise puts it back from this copy.
  CDrawSurface* surface = g_pApplication ? g_pApplication->GetSurface() : nullptr;
  CRasterImage* shown = surface ? surface->GetScreenImage() : nullptr;
  // If the pixels cannot be allocated the pointer becomes null, and WM_PAINT then skips putting
  // the picture back.
  pSavedPicture = new CRasterImage(nullptr, CRasterImage::kHeap, 240, 320, 2, 1);
  if (!pSavedPicture->AllocatePixels()) {
    delete pSavedPicture;
    pSavedPicture = nullptr;
  } else if (shown) {
    // The corners are inclusive, so 239 and 319 cover the full 240 by 320.
    Blit(pSavedPicture, 0, 0, 239, 319, shown, 0, 0, 0);
  }
}

CTournamentScreen::~CTournamentScreen() {
  delete pRefusal;
  pRefusal = nullptr;
  delete pClient;
  pClient = nullptr;
  // The view must drop the picture before it is freed in the next step.
  if (CScrollView* view = static_cast<CScrollView*>(FindWidget(TOURNAMENT_VIEW))) view->SetImage(nullptr);
  DeleteDescription(pTextPicture);
  DeletePicture(pSavedPicture);
}

// Takes true to hide and false to show.
void CTournamentScreen::ShowButtons(bool hide) {
  for (int id : kButtons) {
    if (CWidget* w = FindWidget(id)) w->SetVisible(hide ? 0 : 1);
  }
}

void CTournamentScreen::Disable(int id, bool disabled) {
  if (CWidget* w = FindWidget(id)) w->SetDisabled(disabled ? 1 : 0);
}

void CTournamentScreen::Redraw(CApplication* app) {
  if (app && app->GetSurface()) Draw(app->GetSurface());
}

// ---- Download -------------------------------------------------------------------------

void CTournamentScreen::RequestTournaments() {
  pClient->SetTimeouts(60000, 60000, 0);
  pClient->bReady = 0;
  // Any earlier connection is closed first, so that a second showing of the screen starts afresh.
  pClient->Disconnect();
  HWND window = g_pApplication ? g_pApplication->GetWindow() : nullptr;
  // After a failed connect no request is sent and bListComplete stays 0, so the cancel spot
  // remains the way out.
  if (!pClient->Connect(window, 4, kConnectAsync)) {
    pClient->bReady = 0;
    pClient->Disconnect();
    return;
  }
  pClient->StartAsyncReceive();
  // The first request passes 0 where the later ones pass the id of the record before.
  pClient->RequestPlayerTournament(0, g_appState.szLastUserName, g_appState.szLastPassword);
}

void CTournamentScreen::NextDownloadStep() {
  // With three tournaments the index goes from 0 to 1 and from 1 to 2, each with a request; at 2
  // the test 3 < 3 fails and the list is complete. A count of 0 or less completes it at once.
  if (pClient->nRecordIndex + 1 < pClient->nTournamentCount) {
    const int id = pClient->anTournamentId[pClient->nRecordIndex];
    ++pClient->nRecordIndex;
    // Both flags are cleared before the request, so the next step waits for the two messages of
    // the new record.
    bReplyDone = 0;
    bRecordDone = 0;
    // The service answers with the tournament that follows this id.
    pClient->RequestPlayerTournament(id, g_appState.szLastUserName, g_appState.szLastPassword);
    return;
  }
  CompleteList();
}

// Ends the download and prepares the first tournament for display: the records are synced, the
// description is laid out, the arrows get their starting state and the connection is closed. The
// repaint it asks for at the end is what brings up the buttons and the title.
void CTournamentScreen::CompleteList() {
  // From here on the reply and record messages are ignored, so a late one cannot advance the
  // download again.
  bListComplete = 1;
  // Has to come before LayoutText, which lays out the record at this index.
  pClient->nRecordIndex = 0;
  // The settings file mirrors the single-entry records of the whole list,
  // once: a partial list would move ids between slots.
  SyncSingleEntryRecords(*pClient, g_appState.settingsFile);
  Disable(TOURNAMENT_LEFT, true);
  const int count = pClient->nTournamentCount;
  if (count <= 0) {
    Disable(TOURNAMENT_RIGHT, true);
    Disable(TOURNAMENT_UP, true);
    Disable(TOURNAMENT_DOWN, true);
  } else {
    LayoutText();
    // A list downloaded again keeps the view of the first time.
    CScrollView* view = static_cast<CScrollView*>(FindWidget(TOURNAMENT_VIEW));
    if (!view) {
      view = new CScrollView();
      view->SetId(TOURNAMENT_VIEW);
      view->SetViewRect(&kViewRect);
      view->SetColourKey(static_cast<int>(kViewKey));
      AddWidget(3, view);
    }
    view->SetImage(pTextPicture);
    const POINT top{0, 0};
    view->SetScrollPos(&top);
    // With a single tournament there is nowhere to page to; Left was disabled above.
    if (count == 1) Disable(TOURNAMENT_RIGHT, true);
  }
  // The text starts at its top, so there is nothing to scroll up to.
  Disable(TOURNAMENT_UP, true);
  pClient->bReady = 0;
  pClient->Disconnect();
  Disable(TOURNAMENT_CANCEL_SPOT, true);
  HWND window = g_pApplication ? g_pApplication->GetWindow() : nullptr;
  // The WM_PAINT that follows finds bListComplete set and draws the whole screen.
  if (window) InvalidateRect(window, nullptr, FALSE);
}

// ---- Description ------------------------------------------------------------------------

void CTournamentScreen::LayoutText() {
  CScrollView* view = static_cast<CScrollView*>(FindWidget(TOURNAMENT_VIEW));
  // The view lets go of the old picture before it is freed. The caller attaches the new one, as
  // CompleteList and ResetView do.
  if (view) view->SetImage(nullptr);
  DeleteDescription(pTextPicture);
  pTextPicture = nullptr;
  const int r = pClient->nRecordIndex;
  // An index outside the client's arrays leaves the picture null instead of reading past them.
  if (r < 0 || r >= kTournamentRecords) return;
  pTextPicture = LayOutDescription(pClient->avRows[r], pClient->apLogo[r]);
}

// Lays out the current tournament, goes to the top of its text and draws. The result tells whether
// the index is neither the first nor the last: of three tournaments only index 1 gives true. Page
// uses it to decide on the button just pressed.
bool CTournamentScreen::ResetView(CApplication* app) {
  LayoutText();
  if (CScrollView* view = static_cast<CScrollView*>(FindWidget(TOURNAMENT_VIEW))) {
    view->SetImage(pTextPicture);
    const POINT top{0, 0};
    view->SetScrollPos(&top);
  }
  Redraw(app);
  return pClient->nRecordIndex != 0 && pClient->nRecordIndex != pClient->nTournamentCount - 1;
}

bool CTournamentScreen::ScrollUp(CApplication* app) {
  CScrollView* view = static_cast<CScrollView*>(FindWidget(TOURNAMENT_VIEW));
  if (!view) return false;
  view->ScrollUp(DESCRIPTION_ROW_HEIGHT);
  Redraw(app);
  // True while another whole step fits above the position reached, so the caller can disable Up
  // when it is false.
  return view->GetScrollPos()->y - DESCRIPTION_ROW_HEIGHT >= 0;
}

bool CTournamentScreen::ScrollDown(CApplication* app) {
  CScrollView* view = static_cast<CScrollView*>(FindWidget(TOURNAMENT_VIEW));
  if (!view || !pTextPicture) return false;
  view->ScrollDown(DESCRIPTION_ROW_HEIGHT);
  Redraw(app);
  // The view is 170 pixels high, so a picture of 209 can scroll to 39: at 26 one more step of 13
  // just fits, at 39 it does not.
  return view->GetScrollPos()->y + DESCRIPTION_ROW_HEIGHT <=
         pTextPicture->GetLogicalHeight() - (kViewRect.bottom - kViewRect.top);
}

// ---- Drawing ----------------------------------------------------------------------------

void CTournamentScreen::DrawTitleLabel(CDrawSurface* surface, const WCHAR* text, const RECT& rect, LONG height,
                                       UINT format) {
  CTextLabel* label = static_cast<CTextLabel*>(FindWidget(TOURNAMENT_TITLE));
  if (!label) return;
  // One label paints the title, the page number and the message lines, so font, format and place
  // are set anew on each call.
  label->CreateFont(kFace, height, 0, 600, 0, 0, 0, 0, 0, kDefaultCharSet, 0, 0, 0, 0);
  label->SetFormat(format);
  label->SetRect(&rect);
  label->SetTextRect(rect);
  label->SetText(text);
  label->Draw(surface);
}

int CTournamentScreen::Draw(CDrawSurface* surface) {
  if (!surface) return 0;
  surface->BeginDraw();
  CWidget* label = FindWidget(TOURNAMENT_TITLE);
  // Hidden for the widget pass, or the label would also be painted there with the text of its last
  // use. It is made visible again before DrawTitleLabel draws it.
  if (label) label->SetVisible(0);
  CScreen::Draw(surface);
  if (label) label->SetVisible(1);
  const int count = pClient->nTournamentCount;
  if (count > 0) {
    // The index is brought into the range of the client's arrays before it is used. Index 2 of 5
    // tournaments gives the page text 3/5.
    const int r = pClient->nRecordIndex < 0 ? 0 : pClient->nRecordIndex % kTournamentRecords;
    DrawTitleLabel(surface, pClient->aszTitle[r], kTitleRect, 16, DT_CENTER);
    const std::u16string page = NarrowToWide(std::to_string(r + 1) + "/" + std::to_string(count));
    DrawTitleLabel(surface, page.c_str(), kPageRect, 12, DT_LEFT);
    surface->EndDraw();
    return 1;
  }
  // The three lines start at 45, 60 and 75; the whole rectangle moves down by 15 each time.
  RECT line = kNoneRect;
  for (const WCHAR* text : kNoTournaments) {
    DrawTitleLabel(surface, text, line, 16, DT_CENTER);
    line.top += kNoneLineStep;
    line.bottom += kNoneLineStep;
  }
  // This comes after the buttons were painted, which does not show, because Join looks the same
  // when disabled.
  Disable(TOURNAMENT_JOIN, true);
  surface->EndDraw();
  return 0;
}

// ---- Messages ---------------------------------------------------------------------------

LRESULT CTournamentScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) {
  // The client sees each message before the common handler, which can end the processing with an
  // early return.
  pClient->OnMessage(message, wParam, lParam);
  if (message == UIM_FOCUS_OUT) bMinimised = 1;
  const bool minimisingKey = message == WM_KEYDOWN && wParam != VK_F6 && wParam != VK_F7;
  if (HandleCommonMessage(this, app, message, wParam, lParam, handled, kCommonSet)) {
    // A key that the common handler took, other than F6 or F7, counts as leaving the display, so a
    // paint during the download puts the saved picture back.
    if (minimisingKey) bMinimised = 1;
    return 0;
  }
  switch (message) {
    // Each showing restarts the whole download. The count is -1 until the client has one.
    case UIM_SHOWN:
      bReplyDone = 0;
      bRecordDone = 0;
      bListComplete = 0;
      pClient->nTournamentCount = -1;
      pClient->nRecordIndex = 0;
      RequestTournaments();
      return 0;
    case NET_REPLY_DONE:
      if (bListComplete) return 0;
      // The reply and record messages may come in either order: each sets its own flag, and
      // whichever arrives second moves the download on.
      bReplyDone = 1;
      if (bRecordDone) NextDownloadStep();
      return 0;
    case GM_TOURNAMENT_RECORD:
      if (bListComplete) return 0;
      bRecordDone = 1;
      if (bReplyDone) NextDownloadStep();
      return 0;
    case NET_ERROR:
      // The download stops advancing; only the hot spot leads out.
      CNetStatus(app ? app->GetWindow() : nullptr, static_cast<int32_t>(wParam));
      return 0;
    case WM_PAINT: {
      HWND window = app ? app->GetWindow() : nullptr;
      // Once the list is complete the buttons are made visible before the draw that paints them.
      // During the download only a display marked as minimised is restored. Both branches validate
      // the window, or it would keep asking to be painted.
      if (bListComplete) {
        ShowButtons(false);
        Redraw(app);
        if (window) ValidateRect(window, nullptr);
        if (handled) *handled = 1;
      } else if (bMinimised && pSavedPicture && app && app->GetSurface()) {
        app->GetSurface()->Blit(0, 0, 239, 319, pSavedPicture, 0, 0, 0);
        if (window) ValidateRect(window, nullptr);
      }
      return 0;
    }
    default:
      break;
  }
  if (message != UIM_NOTIFY) return 0;
  // Tested ahead of the bListComplete check further down, so the player can leave in the middle of
  // a download.
  if (HIWORD(wParam) == UIN_PRESSED && LOWORD(wParam) == TOURNAMENT_CANCEL_SPOT) {
    LeaveToMainMenu();
    return 0;
  }
  if (HIWORD(wParam) != UIN_CLICKED) return 0;
  if (handled) *handled = 1;
  // The refusal box is asked before the screen's own buttons. Once answered it is deleted, and the
  // return keeps the same click from being taken for one of them.
  if (pRefusal && CMessageScreen::AnswerOf(pRefusal, message, wParam, lParam)) {
    delete pRefusal;
    pRefusal = nullptr;
    return 0;
  }
  // Button clicks have no effect until all records are in.
  if (!bListComplete) return 0;
  switch (LOWORD(wParam)) {
    case TOURNAMENT_BACK:
      LeaveToMainMenu();
      break;
    case TOURNAMENT_JOIN:
      Join();
      break;
    case TOURNAMENT_LEFT:
      Page(app, -1);
      break;
    case TOURNAMENT_RIGHT:
      Page(app, 1);
      break;
    case TOURNAMENT_UP:
      // ScrollUp draws with the old button states, so the extra Redraw below is needed to show the
      // new ones.
      Disable(TOURNAMENT_UP, !ScrollUp(app));
      Disable(TOURNAMENT_DOWN, false);
      Redraw(app);
      break;
    case TOURNAMENT_DOWN:
      Disable(TOURNAMENT_DOWN, !ScrollDown(app));
      Disable(TOURNAMENT_UP, false);
      Redraw(app);
      break;
    default:
      break;
  }
  return 0;
}

void CTournamentScreen::Page(CApplication* app, int step) {
  const int to = pClient->nRecordIndex + step;
  // A step beyond either end leaves the index as it is. From index 0 of 2, a step of 1 reaches the
  // last tournament: ResetView gives false, Right is disabled and Left enabled.
  if (to >= 0 && to < pClient->nTournamentCount) pClient->nRecordIndex = to;
  // The button pressed is disabled at the end it reached; the other one
  // has somewhere to go now.
  Disable(step < 0 ? TOURNAMENT_LEFT : TOURNAMENT_RIGHT, !ResetView(app));
  Disable(step < 0 ? TOURNAMENT_RIGHT : TOURNAMENT_LEFT, false);
  // The new description starts at its top, so Down becomes usable and Up does not.
  Disable(TOURNAMENT_DOWN, false);
  Disable(TOURNAMENT_UP, true);
  Redraw(app);
}

void CTournamentScreen::LeaveToMainMenu() {
  // The connection is closed before the menu opens, because a download may still be running.
  pClient->bReady = 0;
  pClient->Disconnect();
  if (CScreen* menu = g_appState.mainMenu.NewScreen()) menu->Activate();
}

// ---- Join -------------------------------------------------------------------------------

void CTournamentScreen::Join() {
  const int r = pClient->nRecordIndex;
  // Without a valid record there is nothing to join, and the client's arrays must not be read with
  // such an index.
  if (r < 0 || r >= kTournamentRecords || pClient->nTournamentCount <= 0) return;
  // The service's flags decide; the settings file only mirrors them.
  if (pClient->abSingleEntry[r] && pClient->abPlayed[r]) {
    ShowRefusal(r);
    return;
  }
  StartTournamentGame(r);
}

// Builds the box that tells when a single-entry tournament was already played. pRefusal keeps it
// until OnMessage sees its answer or the screen is destroyed.
void CTournamentScreen::ShowRefusal(int record) {
  WCHAR played[64] = {};
  FormatPlayedRecord(pClient->aszPScore[record], played, sizeof played / sizeof played[0]);
  WCHAR text[1024] = {};
  wsprintfW(text, kRefusalText, played);
  CSkin* skin = g_appState.menuSkin.Get();
  // The skin entries supply the position and size of the box and its button as well as their
  // pictures.
  const SSkinPicture box = LookUpPicture(skin, "notification");
  const SSkinPicture ok = LookUpPicture(skin, "notificationOk");
  const SSkinPicture okPushed = LookUpPicture(skin, "notificationOkPushed");
  // An earlier box is deleted before its pointer is overwritten; deleting null does nothing.
  delete pRefusal;
  pRefusal = new CMessageScreen(TOURNAMENT_REFUSAL, box.x, box.y, box.w, box.h, 1, -1);
  pRefusal->SetBackground(box.image, 100, -1);
  pRefusal->SetTextRect(7, 6, 172, 82);
  pRefusal->CreateFont(u"Arial", 11, 0, 600, 0, 0, 0, 0, 0, kDefaultCharSet, 0, 0, 0, 0);
  pRefusal->SetButtonImage(0, ok.image, -1, 100);
  pRefusal->SetButtonPressedImage(0, okPushed.image, -1, 100);
  pRefusal->SetButtonFocusedImage(0, okPushed.image, -1, 100);
  pRefusal->SetButtonRect(0, ok.x, ok.y, ok.w, ok.h);
  pRefusal->SetText(text, DT_CENTER | DT_WORDBREAK, kRefusalColour);
  pRefusal->Activate();
}

// The information screen copies the title, rows and logo, so it does not depend on this screen's
// client afterwards. The call that starts the game needs the leading colons, because inside the
// class the plain name means this method.
void CTournamentScreen::StartTournamentGame(int record) {
  // The game's information button shows the tournament joined.
  g_appState.tournamentInfo.Replace(
      new CTournamentInfoScreen(pClient->aszTitle[record], pClient->avRows[record], pClient->apLogo[record]));
  ::StartTournamentGame(pClient->anTournamentId[record], pClient->aszTitle[record]);
}
