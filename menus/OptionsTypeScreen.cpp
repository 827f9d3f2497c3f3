/*
 * Runs the options screens of three game types with one class, taking ids, picture names and
 * sounds from a table row. The constructor makes sure that a kit and a model exist, copies the
 * stored options into members and builds the widgets; UIM_SHOWN may then replace those values with
 * the running game's. Toggles and the lever change only the members. Accept writes them out
 * through ApplyAndSave, or first opens a question box whose answer comes back through OnMessage to
 * OnAnswer.
 */
#include "menus/OptionsTypeScreen.h"

#include <new>
#include <string>

#include "framework/app/Application.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/MessageScreen.h"
#include "framework/ui/Messages.h"
#include "framework/ui/OptionSelector.h"
#include "framework/ui/SkinPicture.h"
#include "framework/ui/ToggleButton.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "game/app/CurrentGame.h"
#include "game/app/WayBack.h"
#include "game/kits/GameKit.h"
#include "game/kits/GameType.h"
#include "game/model/GameModel.h"
#include "menus/QuestionBox.h"
#include "menus/SkinButton.h"
#include "platform/audio.h"
#include "platform/resource.h"
#include "platform/time.h"

namespace {

constexpr UINT kLayers = 3;
// The entry sound plays in the background and gives way to a sound already playing. A missing
// resource stays silent instead of causing the system's default sound.
constexpr DWORD kEntrySoundFlags = SND_RESOURCE | SND_ASYNC | SND_NODEFAULT | SND_NOSTOP | SND_NOWAIT;
// Played to its end before the screen goes on.
constexpr DWORD kToggleSoundFlags = kEntrySoundFlags & ~DWORD(SND_ASYNC);
constexpr DWORD kLeverPauseMs = 300;

// The two ids after beginnerId must stay free for the other levels: with 603 for Beginner,
// Advanced is 604 and Expert 605.
constexpr OptionsType kTypes[] = {
    {1009, GAME_CLASSIC, "optionsClassic", 600, 601, 602, 603, 0, 606, 607, false, 175, 156, 415},
    {1008, GAME_BOMBER, "optionsBomber", 800, 801, 802, 803, 0, 806, 807, true, 177, 138, 416},
    {1010, GAME_JUMPER, "optionsJumper", 900, 901, 902, 903, 906, 907, 908, false, 176, 169, 417},
};

// The index is the level's value, and the text is part of the picture names, as in
// "optionsClassicExpert".
constexpr const char* kLevelNames[LEVEL_COUNT] = {"Beginner", "Advanced", "Expert"};

constexpr const char* kLeverPositions[LEVEL_COUNT] = {
    "optionsJumperSwitchStateFirst", "optionsJumperSwitchStateSecond", "optionsJumperSwitchStateThird"};
// The three areas are stacked, each starting one row below the last row of the one before: 141
// then 142, 163 then 164.
constexpr RECT kLeverHits[LEVEL_COUNT] = {{85, 120, 117, 141}, {85, 142, 117, 163}, {85, 164, 117, 185}};

}  // namespace

// The result refers to the constant table, which outlives every screen, so a screen can keep the
// reference as a member.
const OptionsType& OptionsTypeOf(int gameType) {
  for (const OptionsType& entry : kTypes)
    if (entry.gameType == gameType) return entry;
  return kTypes[0];
}

// The base class is initialised before the member type, so its screen id needs a lookup of its
// own.
COptionsTypeScreen::COptionsTypeScreen(int gameType)
    : CScreen(kLayers, OptionsTypeOf(gameType).screenId, 0, 0, 240, 320),
      type(OptionsTypeOf(gameType)),
      nLevel(0),
      nLevelAtEntry(0),
      bShowNextBalls(1),
      bShowNextPositions(0),
      pReturnScreen(nullptr),
      pBox(nullptr) {
  CGameKit* kit = GetCurrentKit();
  // The kit comes first because it creates the model. A kit that is already current is kept
  // without looking at its type, which is why ShowLiveOptions compares types.
  if (!kit) kit = g_appState.ReplaceKit(NewKitOfType(type.gameType));
  if (!GetGameModel() && kit) SetGameModel(kit->CreateModel());
  CSettingsFile& settings = g_appState.settingsFile;
  settings.LoadCommonOptions();
  // The stored options go to this screen only: the game in play keeps its
  // own until Accept.
  ModeOptions stored;
  settings.ReadModeOptions(type.gameType, &stored);
  nLevel = nLevelAtEntry = ClampLevel(stored.level);
  bShowNextBalls = stored.showNextBalls ? 1 : 0;
  // A stored position preview counts only together with the colour preview: stored values 0 and 1
  // give 0 here.
  bShowNextPositions = stored.showNextBalls && stored.showNextPositions ? 1 : 0;
  AddWidgets();
}

COptionsTypeScreen::~COptionsTypeScreen() {
  CMessageScreen* box = pBox;
  pBox = nullptr;
  // The application must not keep a deleted box as its current screen, so it is detached before
  // the delete.
  if (box && g_pApplication && g_pApplication->GetCurrentScreen() == box) g_pApplication->SetCurrentScreen(nullptr);
  delete box;
}

void COptionsTypeScreen::AddWidgets() {
  const std::string p = type.prefix;
  const SSkinPicture background = LookUpPicture(g_appState.menuSkin.Get(), type.prefix);
  if (auto* widget = new (std::nothrow) CImageWidget(type.backgroundId, RECT{0, 0, 240, 320}, background.image))
    AddWidget(0, widget);
  for (const auto& [id, name] : {std::pair{type.acceptId, p + "Accept"}, std::pair{type.cancelId, p + "Cancel"}})
    if (auto* button = NewSkinButton<CPushButton>(id, name.c_str(), (name + "Pushed").c_str()))
      AddWidget(1, button);
  for (int level = 0; level < LEVEL_COUNT; ++level) {
    const std::string name = p + kLevelNames[level];
    // Bomber has separate focused pictures, such as "optionsBomberExpertHighlighted"; the other
    // types reuse the pushed ones.
    const std::string focused = name + (type.highlightedFocus ? "Highlighted" : "Pushed");
    if (auto* toggle = NewSkinButton<CToggleButton>(type.beginnerId + level, name.c_str(),
                                                    (name + "Pushed").c_str(), focused.c_str()))
      AddWidget(1, toggle);
  }
  AddLever();
  const std::string colours = p + "ColorPr", positions = p + "PositionPr";
  if (auto* toggle =
          NewSkinButton<CToggleButton>(type.colourPreviewId, colours.c_str(), (colours + "Pushed").c_str()))
    AddWidget(1, toggle);
  if (auto* toggle =
          NewSkinButton<CToggleButton>(type.positionPreviewId, positions.c_str(), (positions + "Pushed").c_str(),
                                       nullptr, (positions + "Disabled").c_str()))
    AddWidget(1, toggle);
  // These two find the toggles by id, so they have to run after the widgets were added.
  ShowLevel();
  ShowPreviews();
}

void COptionsTypeScreen::AddLever() {
  if (!type.leverId) return;
  CSkin* skin = g_appState.menuSkin.Get();
  // All positions are drawn at the place of the first picture. Taps therefore need the separate
  // hit areas set in the loop.
  const RECT at = ItemRect(LookUpPicture(skin, kLeverPositions[0]));
  auto* lever = new (std::nothrow) COptionSelector(type.leverId, LEVEL_COUNT, at.left, at.top, at.right, at.bottom);
  if (!lever) return;
  for (int i = 0; i < LEVEL_COUNT; ++i) {
    lever->SetOption(i, LookUpPicture(skin, kLeverPositions[i]).image, at.left, at.top, at.right, at.bottom);
    const RECT& hit = kLeverHits[i];
    lever->SetOptionHitRect(i, hit.left, hit.top, hit.right, hit.bottom);
  }
  AddWidget(1, lever);
}

COptionSelector* COptionsTypeScreen::Lever() const {
  return type.leverId ? static_cast<COptionSelector*>(FindWidget(type.leverId)) : nullptr;
}

void COptionsTypeScreen::ShowLevel() {
  for (int level = 0; level < LEVEL_COUNT; ++level)
    if (auto* toggle = static_cast<CToggleButton*>(FindWidget(type.beginnerId + level)))
      toggle->SetChecked(level == nLevel ? 1 : 0);
  if (COptionSelector* lever = Lever()) lever->SetSelection(nLevel);
}

// Switching the colours off disables the position toggle but keeps its flag. If positions were on,
// switching the colours on again brings back the tick.
void COptionsTypeScreen::ShowPreviews() {
  if (auto* colours = static_cast<CToggleButton*>(FindWidget(type.colourPreviewId)))
    colours->SetChecked(bShowNextBalls);
  if (auto* positions = static_cast<CToggleButton*>(FindWidget(type.positionPreviewId))) {
    positions->SetDisabled(bShowNextBalls ? 0 : 1);
    // The tick follows the flag, so the next tap inverts both alike.
    if (bShowNextBalls) positions->SetChecked(bShowNextPositions);
  }
}

void COptionsTypeScreen::ShowLiveOptions() {
  CGameModel* model = GetGameModel();
  CGameKit* kit = GetCurrentKit();
  // When the running game is of another type, the stored options read by the constructor stay on
  // show.
  if (!model || !kit || model->GetGameType() != type.gameType) return;
  // Resetting the entry level too makes Accept compare with the level being played, not the stored
  // one.
  nLevel = nLevelAtEntry = ClampLevel(kit->GetLevel());
  bShowNextBalls = model->IsShowNextBalls() ? 1 : 0;
  bShowNextPositions = bShowNextBalls && model->IsShowNextPositions() ? 1 : 0;
  ShowLevel();
  ShowPreviews();
}

int COptionsTypeScreen::Draw(CDrawSurface* surface) {
  CScreen::Draw(surface);
  return 1;
}

void COptionsTypeScreen::Redraw() {
  if (g_pApplication && g_pApplication->GetSurface()) Draw(g_pApplication->GetSurface());
}

void COptionsTypeScreen::PlayWave(int wave, DWORD flags) {
  CGameModel* model = GetGameModel();
  if (model && model->IsSoundOn()) PlaySoundW(MAKEINTRESOURCEW(wave), GetModuleHandleW(nullptr), flags);
}

void COptionsTypeScreen::OnToggled(int id) {
  if (id >= type.beginnerId && id < type.beginnerId + LEVEL_COUNT) {
    // Id 604 with beginnerId 603 gives level 1, Advanced.
    nLevel = id - type.beginnerId;
    // Every level toggle is set, not just the tapped one, so tapping the chosen level again can't
    // leave all of them unticked.
    for (int level = 0; level < LEVEL_COUNT; ++level)
      if (auto* toggle = static_cast<CToggleButton*>(FindWidget(type.beginnerId + level)))
        toggle->SetChecked(level == nLevel ? 1 : 0);
    Redraw();
    if (COptionSelector* lever = Lever()) {
      // The new tick is on the screen for 300 ms before the lever follows it.
      Sleep(kLeverPauseMs);
      lever->SetSelection(nLevel);
      Redraw();
    }
  } else if (id == type.colourPreviewId) {
    bShowNextBalls = bShowNextBalls ? 0 : 1;
    ShowPreviews();
    if (CWidget* positions = FindWidget(type.positionPreviewId); positions && g_pApplication)
      positions->Draw(g_pApplication->GetSurface());
  } else if (id == type.positionPreviewId) {
    bShowNextPositions = bShowNextPositions ? 0 : 1;
  } else {
    // Leaves early so that an unknown id doesn't play the toggle sound.
    return;
  }
  PlayWave(type.toggleWave, kToggleSoundFlags);
}

void COptionsTypeScreen::OnLeverMoved() {
  COptionSelector* lever = Lever();
  // Also covers types without a lever, for which Lever gives null.
  if (!lever) return;
  // The reverse of a tap on a level: the lever has already moved, and the ticks follow after the
  // sound and the pause.
  PlayWave(type.toggleWave, kToggleSoundFlags);
  Sleep(kLeverPauseMs);
  nLevel = ClampLevel(lever->GetSelection());
  ShowLevel();
  Redraw();
}

void COptionsTypeScreen::ApplyAndSave() {
  const bool positions = EffectivePositions();
  if (CGameModel* model = GetGameModel()) {
    model->SetShowNextBalls(bShowNextBalls != 0);
    model->SetShowNextPositions(positions);
  }
  CSettingsFile& settings = g_appState.settingsFile;
  settings.SaveShowNextBalls(type.gameType, bShowNextBalls);
  // The effective value is saved, so with colours off and positions still flagged on, the file
  // gets 0 for both.
  settings.SaveShowNextPositions(type.gameType, positions ? 1 : 0);
  settings.SaveLevel(type.gameType, nLevel);
}

void COptionsTypeScreen::Accept() {
  CScreen* game = g_appState.gameScreen.Get();
  // The question appears only when this screen was opened from the game and the level differs now.
  // Going from 1 to 2 and back to 1 asks nothing. Nothing is saved before the answer.
  if (game && pReturnScreen == game && nLevel != nLevelAtEntry) {
    // An earlier box is deleted first, since pBox can own only one.
    delete pBox;
    pBox = OpenQuestionBox(type.boxId, "notificationNewGame", "notificationNewGame");
    return;
  }
  ApplyAndSave();
  Return();
}

void COptionsTypeScreen::StartNewGame() {
  ApplyAndSave();
  RestartGameAtLevel(nLevel, bShowNextBalls != 0, EffectivePositions());
}

void COptionsTypeScreen::Return() { ReturnToGameOrMenu(pReturnScreen); }

void COptionsTypeScreen::OnAnswer(int answer) {
  CMessageScreen* box = pBox;
  // Cleared before the delete, so no later message or destructor finds the dead box.
  pBox = nullptr;
  delete box;
  // Any other answer returns without ApplyAndSave, so changes to the previews are dropped along
  // with the level.
  if (answer == ANSWER_YES)
    StartNewGame();
  else
    Return();
}

void COptionsTypeScreen::OnClicked(int id) {
  if (id == type.acceptId) Accept();
  if (id == type.cancelId) Return();
}

LRESULT COptionsTypeScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam,
                                      BOOL* handled) {
  if (HandleCommonMessage(this, app, message, wParam, lParam, handled, COMMON_STANDARD)) return 0;
  switch (message) {
    case UIM_NOTIFY: {
      const int id = LOWORD(wParam);
      if (handled) *handled = 1;
      // The box's answers arrive as ordinary clicks, so they are separated from this screen's
      // buttons first. An answer from elsewhere is ignored and does not reach OnClicked.
      if (HIWORD(wParam) == UIN_CLICKED && (id == ANSWER_YES || id == ANSWER_NO)) {
        // Only the answer of the box this screen opened.
        if (pBox && CMessageScreen::AnswerOf(pBox, message, wParam, lParam)) OnAnswer(id);
      } else if (HIWORD(wParam) == UIN_CLICKED) {
        OnClicked(id);
      } else if (HIWORD(wParam) == UIN_TOGGLED) {
        OnToggled(id);
      } else if (HIWORD(wParam) == UIN_OPTION_CHANGED && id == type.leverId) {
        OnLeverMoved();
      }
      break;
    }
    case UIM_SHOWN:
      // lParam carries the screen that opened this one. Accept compares it with the game screen,
      // and Return uses it to choose the way back.
      pReturnScreen = reinterpret_cast<CScreen*>(lParam);
      if (pReturnScreen && pReturnScreen == g_appState.gameScreen.Get()) ShowLiveOptions();
      PlayWave(type.entryWave, kEntrySoundFlags);
      break;
    default:
      break;
  }
  return 0;
}
