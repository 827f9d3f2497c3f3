/*
 * Builds the help menu from a table of buttons and three text labels, and leaves it on a click.
 * Each button's normal picture in the skin also supplies its place and size. A click goes from
 * OnMessage to OnClicked and on to OpenPage, which makes a new page in its slot of g_appState and
 * activates it. Sounds need a game model with its sound on.
 */
#include "menus/HelpContentsScreen.h"

#include <new>

#include "framework/app/Application.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/Messages.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/SkinPicture.h"
#include "framework/ui/TextLabel.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "game/app/WidgetIds.h"
#include "game/model/GameModel.h"
#include "platform/audio.h"
#include "platform/resource.h"
#include "platform/strings.h"

namespace {

constexpr UINT kContentsLayers = 3;
constexpr COLORREF kLabelColour = 0x0000FF;
constexpr int kWaveShown = 193;
constexpr int kWaveClicked = 194;
constexpr UINT kBuildString = 1;
constexpr UINT kBlurbFormat = DT_CENTER | DT_WORDBREAK;

struct ContentsButton {
  int id;
  const char* normal;
  const char* pressed;  // also the focused picture
};

constexpr ContentsButton kButtons[] = {
    {IDC_HELP_BACK, "helpBack", "helpBackPushed"},
    {IDC_HELPCONTENTS_RULES, "helpRules", "helpRulesPushed"},
    {IDC_HELPCONTENTS_CONTROLS, "helpControls", "helpControlsPushed"},
    {IDC_HELPCONTENTS_SCORING, "helpScoring", "helpScoringPushed"},
    {IDC_HELPCONTENTS_ONLINE, "helpOnlinePlay", "helpOnlinePlayPushed"},
};

constexpr const char16_t* kBlurb =
    u"Kolva is part of a pack of games played against the clock. Play on your device and take your scores "
    u"to Club Tarvix, where tournaments and championship scoreboards rank players near and far. Upload "
    u"your scores, view the rankings and compete in tournaments for fun and prizes!";

void PlayInterfaceSound(int wave) {
  CGameModel* model = GetGameModel();
  if (!model || !model->IsSoundOn()) return;
  // The call returns at once and leaves a sound that is already playing alone; a missing resource
  // gives silence instead of the system's default sound.
  PlaySoundW(MAKEINTRESOURCEW(wave), GetModuleHandleW(nullptr),
             SND_RESOURCE | SND_ASYNC | SND_NODEFAULT | SND_NOSTOP | SND_NOWAIT);
}

// Replaces the page in its slot with a new one and shows it.
template <typename Page>
void OpenPage(CScreenSlot<Page>& slot) {
  // When no page could be made, the contents screen stays up and the input is not flushed.
  if (CScreen* page = slot.NewScreen()) {
    FlushInput();
    page->Activate();
  }
}

// The label comes back unattached: the caller still has to set its text and hand it to AddWidget.
CTextLabel* NewLabel(int id, const RECT& rect, LONG height, LONG width, LONG weight, UINT format) {
  auto* label = new CTextLabel(rect);
  label->SetId(id);
  label->SetTextRect(rect);
  label->SetTextColour(kLabelColour);
  label->SetFormat(format);
  label->CreateFont(u"Arial Rounded MT Bold", height, width, weight, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
  return label;
}

}  // namespace

CHelpContentsScreen::CHelpContentsScreen() : CScreen(kContentsLayers, SCREEN_HELP, 0, 0, 240, 320) {
  CSkin* skin = g_appState.menuSkin.Get();
  const SSkinPicture background = LookUpPicture(skin, "helpContentsBG");
  // The background lies in layer 0, the buttons and the two number labels in layer 1 and the blurb
  // in layer 2, the last of kContentsLayers.
  AddWidget(0, new CImageWidget(IDC_HELPCONTENTS_BG, 0, 0, 240, 320, background.image));
  for (const ContentsButton& item : kButtons) {
    const SSkinPicture at = LookUpPicture(skin, item.normal);
    auto* button = new CPushButton(item.id);
    // A picture at 10, 20 that is 30 wide and 40 high gives the rectangle 10, 20, 40, 60.
    button->SetRect(at.x, at.y, at.x + at.w, at.y + at.h);
    // The pressed picture is passed twice, the second time for the focused look; null means there
    // is no disabled picture.
    SetButtonPictures(button, skin, item.normal, item.pressed, item.pressed, nullptr);
    AddWidget(1, button);
  }
  AddLabels();
}

CHelpContentsScreen::~CHelpContentsScreen() = default;

void CHelpContentsScreen::AddLabels() {
  // The text wraps inside a column 176 pixels wide and 225 high.
  CTextLabel* blurb = NewLabel(IDC_HELPCONTENTS_BLURB, {30, 69, 206, 294}, 11, 0, 700, kBlurbFormat);
  blurb->SetText(kBlurb);
  AddWidget(2, blurb);
  CTextLabel* version = NewLabel(IDC_HELPCONTENTS_VERSION, {155, 280, 213, 289}, 10, 4, 600, DT_RIGHT);
  version->SetText(u"Version 1.1");
  AddWidget(1, version);
  // Three digits and the terminator.
  WCHAR number[4] = {};
  // A longer string is cut to fit, so "1234" would show as "Build 123". A missing one leaves the
  // zeroed buffer empty and the label reads "Build " with no number.
  LoadStringW(g_pApplication ? g_pApplication->GetInstance() : nullptr, kBuildString, number, 4);
  CTextLabel* build = NewLabel(IDC_HELPCONTENTS_BUILD, {155, 289, 213, 298}, 10, 4, 600, DT_RIGHT);
  build->SetText(FormatW(u"Build %s", number).c_str());
  AddWidget(1, build);
}

int CHelpContentsScreen::Draw(CDrawSurface* surface) { return CScreen::Draw(surface); }

void CHelpContentsScreen::OnClicked(int id) {
  switch (id) {
    case IDC_HELPCONTENTS_RULES:
      OpenPage(g_appState.helpGameTypes);
      break;
    case IDC_HELPCONTENTS_CONTROLS:
      OpenPage(g_appState.helpControls);
      break;
    case IDC_HELPCONTENTS_SCORING:
      OpenPage(g_appState.helpScoring);
      break;
    case IDC_HELPCONTENTS_ONLINE:
      OpenPage(g_appState.helpOnline);
      break;
    // Going back makes a new main menu too; if that fails, this screen stays.
    case IDC_HELP_BACK:
      if (CScreen* menu = g_appState.mainMenu.NewScreen()) menu->Activate();
      break;
    default:
      break;
  }
}

LRESULT CHelpContentsScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam,
                                       BOOL* handled) {
  if (HandleCommonMessage(this, app, message, wParam, lParam, handled, COMMON_STANDARD)) return 0;
  if (message == UIM_NOTIFY && HIWORD(wParam) == UIN_CLICKED) {
    // Played before OnClicked, while this screen surely exists, and for any clicked id, even one
    // that OnClicked ignores.
    PlayInterfaceSound(kWaveClicked);
    if (handled) *handled = 1;
    // Opening a page or going back may delete this screen: nothing after.
    OnClicked(LOWORD(wParam));
    return 0;
  }
  if (message == UIM_SHOWN) PlayInterfaceSound(kWaveShown);
  return 0;
}
