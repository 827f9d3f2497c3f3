/*
 * Builds and runs the screen with one tournament's top list. The constructor keeps a shortened
 * title and adds the widgets by layer, and Draw paints them with the title and rows on top.
 * OnMessage notes on UIM_SHOWN which screen came before, and GoBack later uses that note to choose
 * where Back leads. OpenInfo compares the kept title with the one on the shared information screen
 * before it opens it.
 */
#include "online/TournamentStandingsScreen.h"

#include "framework/gfx/DrawSurface.h"
#include "framework/ui/Messages.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextLabel.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "online/TournamentInfoScreen.h"

namespace {
constexpr UINT kLayers = 4;
constexpr RECT kTitleRect{40, 80, 200, 95};
// The names list keeps 20 characters of a title, the information 21.
constexpr int kComparedChars = 20;

// Equal texts end the loop early at their common terminator. Titles that differ only from the 21st
// character on count as the same.
bool SameTournamentName(const WCHAR* a, const WCHAR* b) {
  for (int i = 0; i < kComparedChars; ++i) {
    if (a[i] != b[i]) return false;
    if (!a[i]) return true;
  }
  return true;
}
}  // namespace

CTournamentStandingsScreen::CTournamentStandingsScreen(const WCHAR* listText, const WCHAR* title)
    : CTopListScreen(kLayers, listText),
      szTitle{},
      pTitle(MakeLabel(0, kTitleRect, u"Century Old Style Std", 14, 600, RGB(119, 0, 0), DT_CENTER)) {
  // At most 21 characters are copied and the array's 22nd element takes the terminator, so a title
  // of 25 keeps its first 21. A null title leaves the text empty.
  if (title) {
    size_t n = 0;
    for (; n < STANDINGS_TITLE_CHARS && title[n]; ++n) szTitle[n] = title[n];
    szTitle[n] = 0;
  }
  if (pTitle) pTitle->SetText(szTitle);
  AddSkinImage(this, 0, TOPLIST_BG, "scoreboardTournBG");
  AddCups(1);
  AddSkinButton(this, 2, TOPLIST_BACK, "scoreboardBack", "scoreboardBackPushed", "scoreboardBackPushed", nullptr);
  if (CWidget* info = AddSkinButton(this, 3, STANDINGS_INFO, "ButtonTournInfo", "ButtonTournInfoPushed",
                                    "ButtonTournInfo", nullptr)) {
    // The button is moved to (31, 240) with the width and height it already has.
    const RECT* at = info->GetRect();
    info->SetRect(31, 240, 31 + (at->right - at->left), 240 + (at->bottom - at->top));
  }
}

CTournamentStandingsScreen::~CTournamentStandingsScreen() { delete pTitle; }

int CTournamentStandingsScreen::Draw(CDrawSurface* surface) {
  if (!surface) return 1;
  surface->BeginDraw();
  DrawWidgets(surface);
  // The background is itself a widget, so the title and the rows must be drawn after DrawWidgets
  // or it would cover them.
  if (pTitle) pTitle->Draw(surface);
  DrawRows(surface);
  surface->EndDraw();
  return 1;
}

void CTournamentStandingsScreen::GoBack() {
  // After a game over or the tournament's information the way back is the
  // main menu.
  CScreen* info = g_appState.tournamentInfo.Get();
  // The information can be opened from here, so going back to it would send the player round
  // between the two screens. With an empty slot info is null, and a null pPrevious then leads to
  // the menu as well.
  const bool toMenu = pPrevious == g_appState.gameOver.GetScreen() || pPrevious == info;
  ActivateOrMainMenu(toMenu ? nullptr : pPrevious);
}

void CTournamentStandingsScreen::OpenInfo() {
  // The slot keeps the information of the tournament joined last; it is
  // shown only for that tournament.
  CTournamentInfoScreen* info = g_appState.tournamentInfo.Get();
  if (info && SameTournamentName(info->GetTitle(), szTitle)) info->Activate();
}

LRESULT CTournamentStandingsScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam,
                                              BOOL* handled) {
  if (HandleRepaint(this, app, message, handled)) return 0;
  if (message == UIM_SHOWN) {
    pPrevious = reinterpret_cast<CScreen*>(lParam);
    return 0;
  }
  if (message != UIM_NOTIFY || HIWORD(wParam) != UIN_CLICKED) return 0;
  if (LOWORD(wParam) == TOPLIST_BACK) {
    if (handled) *handled = 1;
    GoBack();
  } else if (LOWORD(wParam) == STANDINGS_INFO) {
    if (handled) *handled = 1;
    OpenInfo();
  }
  return 0;
}
