/*
 * Lists up to ten tournaments with a placement icon beside each name, or a short message when
 * there are none. The constructor fixes the number of rows and lays a hot spot over each; the
 * caller then fills in list text, name and placement by index. Draw reads the names and
 * placements, and a press on a hot spot hands the list text and name of its row to a new standings
 * screen. The shared label pText paints all the text and is deleted by the destructor.
 */
#include "online/TournamentNamesScreen.h"

#include <cstdio>
#include <new>

#include "framework/gfx/DrawSurface.h"
#include "framework/skin/Skin.h"
#include "framework/ui/HotSpot.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/Messages.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/SkinPicture.h"
#include "framework/ui/TextLabel.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "online/TournamentStandingsScreen.h"
#include "platform/registry.h"

namespace {

constexpr UINT kLayers = 3;
constexpr COLORREF kNameColour = RGB(119, 0, 0);
constexpr WCHAR kNameFace[] = u"Comic Sans MS";
// The hot spots in the constructor and the names and icons in Draw use this same step, so a change
// here moves them together.
constexpr int kRowStep = 15;
constexpr WCHAR kInstallKey[] = u"\\Software\\Apps\\Tarvix Kolva";
constexpr WCHAR kDefaultWebSite[] = u"www.clubtarvix.com";
constexpr int kWebSiteChars = 64;

const char* PlacementIcon(int placement) {
  switch (placement) {
    case 0:
      return "tournNamesDidNotParticipate";
    case 1:
      return "scoreboardCupGold";
    case 2:
      return "scoreboardCupSilver";
    case 3:
      return "scoreboardCupBronze";
    // Any value outside 0 to 3, a negative one too, shows the icon for having taken part.
    default:
      return "tournNamesParticipated";
  }
}

// Writes up to chars characters and then a terminator, so the target needs room for chars + 1. A
// null source gives an empty string.
void CopyCut(WCHAR* to, const WCHAR* from, int chars) {
  int n = 0;
  for (; from && n < chars && from[n]; ++n) to[n] = from[n];
  to[n] = 0;
}

}  // namespace

void ReadWebSiteAddress(WCHAR* buffer, int chars) {
  // The default goes in first, so each way out below leaves a usable address. The buffer must hold
  // at least one character, and one is kept for the terminator.
  CopyCut(buffer, kDefaultWebSite, chars - 1);
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kInstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  WCHAR value[kWebSiteChars] = {};
  // The size offered is one character short of the array, so the last element stays 0 even if the
  // stored string has no terminator. A value too long for it makes the query fail, and the default
  // remains.
  DWORD type = 0, size = sizeof(value) - sizeof(WCHAR);
  if (RegQueryValueExW(key, u"WebSite", nullptr, &type, reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS &&
      type == REG_SZ && value[0])
    CopyCut(buffer, value, chars - 1);
  RegCloseKey(key);
}

// A count of 14 shows ten rows and one of -1 shows none. The arrays start zeroed, so a row that
// has not been filled yet draws an empty name and the icon for placement 0.
CTournamentNamesScreen::CTournamentNamesScreen(int tournamentCount)
    : CScreen(kLayers, 1020, 0, 0, 240, 320),
      nTournamentCount(tournamentCount),
      nShown(tournamentCount <= 0                     ? 0
             : tournamentCount > TOURNAMENT_NAMES_MAX ? TOURNAMENT_NAMES_MAX
                                                      : tournamentCount),
      aszListText{},
      aszName{},
      anPlacement{},
      font(u"comic.ttf"),
      pText(MakeLabel(0, RECT{0, 0, 1, 1}, kNameFace, 13, 600, kNameColour, DT_LEFT)) {
  AddSkinImage(this, 0, TOURNAMENT_NAMES_BG, "tournNamesBG");
  AddSkinButton(this, 1, TOURNAMENT_NAMES_BACK, "scoreboardBack", "scoreboardBackPushed", "scoreboardBackPushed",
                nullptr);
  for (int id : {int(TOURNAMENT_NAMES_DOWN), int(TOURNAMENT_NAMES_UP)}) {
    const char* item = id == TOURNAMENT_NAMES_DOWN ? "tournNamesDown" : "tournNamesUp";
    char pressed[40], disabled[40];
    std::snprintf(pressed, sizeof pressed, "%sPushed", item);
    std::snprintf(disabled, sizeof disabled, "%sDisabled", item);
    if (CPushButton* arrow = AddSkinButton(this, 1, id, item, pressed, item, disabled)) arrow->SetDisabled(1);
  }
  for (int i = 0; i < nShown; ++i)
    if (auto* spot = new (std::nothrow) CHotSpot(TOURNAMENT_NAMES_FIRST + i, 55, 85 + kRowStep * i, 135, 14))
      AddWidget(2, spot);
}

CTournamentNamesScreen::~CTournamentNamesScreen() { delete pText; }

void CTournamentNamesScreen::SetListText(const WCHAR* text, int i) {
  // The limit is the size of the array rather than nShown, so a value past the shown rows is
  // stored but not drawn.
  if (i >= 0 && i < TOURNAMENT_NAMES_MAX) CopyCut(aszListText[i], text, TOURNAMENT_LIST_TEXT_CHARS);
}

void CTournamentNamesScreen::SetName(const WCHAR* name, int i) {
  if (i >= 0 && i < TOURNAMENT_NAMES_MAX) CopyCut(aszName[i], name, TOURNAMENT_NAME_CHARS);
}

void CTournamentNamesScreen::SetPlacement(int placement, int i) {
  if (i >= 0 && i < TOURNAMENT_NAMES_MAX) anPlacement[i] = placement;
}

int CTournamentNamesScreen::Draw(CDrawSurface* surface) {
  if (!surface) return 1;
  surface->BeginDraw();
  CScreen::Draw(surface);
  if (pText && nShown == 0) {
    WCHAR site[kWebSiteChars];
    ReadWebSiteAddress(site, kWebSiteChars);
    const WCHAR* const lines[] = {u"Sorry, there are not", u"active tournaments at", u"this time.",
                                  u"Please check again",   u"later or visit",        site};
    // This font replaces the label's list font for good. That does no harm to the rows, because
    // nShown is set once and a screen showing this message has none.
    pText->CreateFont(kNameFace, 15, 0, 600, 0, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0);
    pText->SetFormat(DT_CENTER);
    for (int row = 0; row < 6; ++row) {
      const RECT rect{20, 115 + kRowStep * row, 220, 229 + kRowStep * row};
      pText->SetRect(&rect);
      pText->SetTextRect(rect);
      pText->SetText(lines[row]);
      pText->Draw(surface);
    }
  }
  CSkin* skin = g_appState.menuSkin.Get();
  for (int i = 0; pText && i < nShown; ++i) {
    const RECT rect{55, 85 + kRowStep * i, 190, 99 + kRowStep * i};
    pText->SetRect(&rect);
    pText->SetTextRect(rect);
    pText->SetText(aszName[i]);
    pText->Draw(surface);
    const char* item = PlacementIcon(anPlacement[i]);
    const SSkinPicture icon = LookUpPicture(skin, item);
    // The icon ends 5 pixels left of the name, at x 50, whatever its width: one 16 wide runs from
    // 34 to 50. The widget lives just for this draw.
    CImageWidget image(RECT{55 - icon.w - 5, 87 + kRowStep * i, 55 - 5, 87 + kRowStep * i + icon.h}, icon.image);
    DWORD key = 0;
    if (skin && skin->GetItemColourKey(item, &key)) image.SetColourKey(static_cast<int>(key));
    image.Draw(surface);
  }
  surface->EndDraw();
  return 1;
}

// Does not check i; OnMessage passes only indexes below nShown. If the new screen cannot be made,
// this one stays.
void CTournamentNamesScreen::OpenStandings(int i) {
  auto* standings = new (std::nothrow) CTournamentStandingsScreen(aszListText[i], aszName[i]);
  if (!standings) return;
  g_appState.tournamentStandings.Replace(standings);
  standings->Activate();
}

LRESULT CTournamentNamesScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam,
                                          BOOL* handled) {
  if (HandleCommonMessage(this, app, message, wParam, lParam, handled, COMMON_STANDARD | COMMON_KILL_FOCUS))
    return 0;
  if (message != UIM_NOTIFY) return 0;
  const int id = LOWORD(wParam);
  // The upper bound keeps the index within the shown rows. Hot spots act on the press and the Back
  // button on the click, so id 1906 pressed opens row 2.
  if (HIWORD(wParam) == UIN_PRESSED && id >= TOURNAMENT_NAMES_FIRST && id < TOURNAMENT_NAMES_FIRST + nShown) {
    if (handled) *handled = 1;
    OpenStandings(id - TOURNAMENT_NAMES_FIRST);
  } else if (HIWORD(wParam) == UIN_CLICKED && id == TOURNAMENT_NAMES_BACK) {
    if (handled) *handled = 1;
    if (CScreen* scoreboard = g_appState.scoreboard.ScreenOrNew()) scoreboard->Activate();
  }
  return 0;
}
