/*
 * Lets the player pick one of three levels with toggles that act as a radio group, then resumes
 * the running championship game or starts a new one. The constructor sees to a kit and a model and
 * takes the first level from the kit. UIM_SHOWN later records the screen it was opened from, which
 * both Accept and Cancel depend on. Widget notifications pass through OnMessage to OnToggled,
 * Accept or Cancel.
 */
#include "menus/ClassicLevelScreen.h"

#include <new>
#include <string>

#include "framework/app/Application.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToggleButton.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "game/app/CurrentGame.h"
#include "game/app/WayBack.h"
#include "game/kits/GameKit.h"
#include "game/kits/GameType.h"
#include "game/model/GameModel.h"
#include "game/sound/SoundEffects.h"
#include "menus/SkinButton.h"

namespace {

constexpr UINT kLayers = 3;
// The toggles stand lower than on the Classic options, where the previews
// fill the space below them.
constexpr int kToggleShift = 20;
// Indexed by level, in the order of the toggle ids: level 2 is "optionsClassicExpert" with id 1503
// + 2 = 1505.
constexpr const char* kLevelItems[LEVEL_COUNT] = {"optionsClassicBeginner", "optionsClassicAdvanced",
                                                  "optionsClassicExpert"};

}  // namespace

CClassicLevelScreen::CClassicLevelScreen()
    : CScreen(kLayers, SCREEN_CLASSIC_LEVEL, 0, 0, 240, 320), nLevel(0), nLevelAtEntry(0), pCameFrom(nullptr) {
  // The kit comes first because the model is made from it. A kit or model that already exists is
  // kept, whatever its game type.
  CGameKit* kit = GetCurrentKit();
  if (!kit) kit = g_appState.ReplaceKit(NewKitOfType(GAME_CHAMPIONSHIP));
  if (!GetGameModel() && kit) SetGameModel(kit->CreateModel());
  g_appState.settingsFile.LoadCommonOptions();
  // nLevelAtEntry is not changed after this, so a player who taps Expert and then returns to the
  // first level counts as having changed nothing.
  nLevel = nLevelAtEntry = kit ? ClampLevel(kit->GetLevel()) : LEVEL_BEGINNER;

  const SSkinPicture background = LookUpPicture(g_appState.menuSkin.Get(), "optionsClassic");
  if (auto* widget =
          new (std::nothrow) CImageWidget(LEVEL_CHOOSER_BACKGROUND, RECT{0, 0, 240, 320}, background.image))
    AddWidget(0, widget);
  if (auto* b =
          NewSkinButton<CPushButton>(LEVEL_CHOOSER_ACCEPT, "optionsClassicAccept", "optionsClassicAcceptPushed"))
    AddWidget(1, b);
  if (auto* b =
          NewSkinButton<CPushButton>(LEVEL_CHOOSER_CANCEL, "optionsClassicCancel", "optionsClassicCancelPushed"))
    AddWidget(1, b);
  for (int level = 0; level < LEVEL_COUNT; ++level) {
    const std::string pressed = std::string(kLevelItems[level]) + "Pushed";
    auto* toggle = NewSkinButton<CToggleButton>(LEVEL_CHOOSER_BEGINNER + level, kLevelItems[level], pressed.c_str(),
                                                nullptr, nullptr, kToggleShift);
    // A toggle that could not be made is left out; OnToggled tests for the gap.
    if (!toggle) continue;
    toggle->SetChecked(level == nLevel ? 1 : 0);
    AddWidget(1, toggle);
  }
}

CClassicLevelScreen::~CClassicLevelScreen() = default;

int CClassicLevelScreen::Draw(CDrawSurface* surface) {
  CScreen::Draw(surface);
  return 1;
}

// Compares addresses without following pCameFrom. The null test comes first so that an unset
// origin does not match an empty login slot.
bool CClassicLevelScreen::CameFromLogin() const { return pCameFrom && pCameFrom == g_appState.login.Get(); }

bool CClassicLevelScreen::KeepsRunningGame() const {
  CGameModel* model = GetGameModel();
  return g_appState.gameScreen && model && model->GetGameType() == GAME_CHAMPIONSHIP && nLevel == nLevelAtEntry &&
         !CameFromLogin();
}

void CClassicLevelScreen::OnToggled(int id) {
  if (id < LEVEL_CHOOSER_BEGINNER || id >= LEVEL_CHOOSER_BEGINNER + LEVEL_COUNT) return;
  if (CGameModel* model = GetGameModel(); model && model->IsSoundOn()) model->PlayEffect(EFFECT_LEVEL_CHOSEN);
  nLevel = id - LEVEL_CHOOSER_BEGINNER;
  // Sets each toggle from nLevel, so the old choice is cleared and the tapped one stays checked
  // even when it was tapped a second time.
  for (int level = 0; level < LEVEL_COUNT; ++level)
    if (auto* toggle = static_cast<CToggleButton*>(FindWidget(LEVEL_CHOOSER_BEGINNER + level)))
      toggle->SetChecked(level == nLevel ? 1 : 0);
  if (g_pApplication && g_pApplication->GetSurface()) Draw(g_pApplication->GetSurface());
}

void CClassicLevelScreen::Accept() {
  if (!KeepsRunningGame()) StartChampionshipGame(nLevel);
  g_appState.settingsFile.LoadCommonOptions();
  FlushInput();
  // The slot is read after StartChampionshipGame, so a game screen put there by the start is the
  // one activated.
  if (CScreen* game = g_appState.gameScreen.Get()) game->Activate();
}

// A login screen is passed on as null, so that Cancel does not lead back to it.
void CClassicLevelScreen::Cancel() { ReturnToGameOrMenu(CameFromLogin() ? nullptr : pCameFrom); }

LRESULT CClassicLevelScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam,
                                       BOOL* handled) {
  if (HandleCommonMessage(this, app, message, wParam, lParam, handled, COMMON_STANDARD)) return 0;
  switch (message) {
    case UIM_NOTIFY:
      if (handled) *handled = 1;
      // The high word of wParam holds the notification and the low word the widget's id.
      if (HIWORD(wParam) == UIN_TOGGLED) OnToggled(LOWORD(wParam));
      if (HIWORD(wParam) == UIN_CLICKED && LOWORD(wParam) == LEVEL_CHOOSER_ACCEPT) Accept();
      if (HIWORD(wParam) == UIN_CLICKED && LOWORD(wParam) == LEVEL_CHOOSER_CANCEL) Cancel();
      break;
    case UIM_SHOWN:
      pCameFrom = reinterpret_cast<CScreen*>(lParam);
      break;
    default:
      break;
  }
  return 0;
}
