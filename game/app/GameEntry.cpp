// The game's side of the shell's entry points: window names, start-up in
// the order the splash needs (it shows while the skins load) and shutdown.
#include "game/app/GameEntry.h"

#include <new>

#include "framework/app/Application.h"
#include "framework/skin/Skin.h"
#include "framework/ui/Screen.h"
#include "game/app/AppState.h"
#include "game/app/StartUpSteps.h"
#include "game/app/SystemSettings.h"
#include "game/board/GameSurface.h"
#include "game/kits/ClassicKit.h"
#include "game/model/GameModel.h"
#include "game/screens/SplashScreen.h"
#include "game/sound/TitleMusic.h"
#include "platform/strings.h"

namespace {

// Null until SetStartUpStepObserver is called; Step then does nothing and start-up runs the same.
StartUpStepObserver s_observer = nullptr;

void Step(const char* step, int value = 0) {
  if (s_observer) s_observer(step, value);
}

constexpr int kCellSize = 23;
constexpr int kGridSize = 9;
// The splash's progress area, redrawn alone while the skins load.
constexpr LONG kProgressX = 50, kProgressY = 180, kProgressW = 150, kProgressH = 60;
constexpr int kStartProgress = 5;
constexpr int kLoadedProgress = 98;

// Where each callback's stages land on the splash's bar.
struct ProgressSpan {
  unsigned stage0Base, stage0Span, stage2Base, stage2Span;
};
// The spans join end to end so that the bar moves forward from skin to skin: the menu skin covers
// 5 to 65 and 65 to 80, Classic 80 to 85 and 85 to 87, Bomber 87 to 92 and 92 to 94. Changing one
// base or width means moving the ones after it.
constexpr ProgressSpan kMenuSpan{5, 60, 65, 15};
constexpr ProgressSpan kClassicSpan{80, 5, 85, 2};
constexpr ProgressSpan kBomberSpan{87, 5, 92, 2};

// Returns early when the percentage is unchanged, so the many callbacks that round to the same
// value cost neither a redraw nor a reported step. The step is reported before the surface is
// looked up, so an observer hears of it even when nothing can be drawn.
void ShowProgress(int percent) {
  CSplashScreen* splash = g_appState.splash.Get();
  if (!splash || splash->GetProgress() == percent) return;
  splash->SetProgress(percent);
  Step("progress", percent);
  CDrawSurface* surface = g_pApplication ? g_pApplication->GetSurface() : nullptr;
  if (!surface) return;
  surface->SetClip(kProgressX, kProgressY, kProgressW, kProgressH);
  splash->Draw(surface);
  // Without this the small clip would stay on the surface and cut off whatever is drawn next.
  surface->ResetClip();
}

void Progress(const ProgressSpan& span, int stage, int percent) {
  // Clamped before the unsigned arithmetic, where a negative percentage would wrap to a huge
  // value. The division rounds down: Classic's stage 0 at 50 percent gives 80 + 50 * 5 / 100 = 82.
  const unsigned p = percent < 0 ? 0u : percent > 100 ? 100u : static_cast<unsigned>(percent);
  if (stage == 0)
    ShowProgress(static_cast<int>(span.stage0Base + p * span.stage0Span / 100));
  else if (stage == 2)
    ShowProgress(static_cast<int>(span.stage2Base + p * span.stage2Span / 100));
}

// Unlike ShowProgress this draws the whole splash and does not compare with the old value, so the
// first call paints the screen in full.
void SetSplashProgress(int percent, CApplication* app) {
  CSplashScreen* splash = g_appState.splash.Get();
  if (!splash) return;
  splash->SetProgress(percent);
  Step("progress", percent);
  if (app && app->GetSurface()) splash->Draw(app->GetSurface());
}

// The callback, the defer flag and the path are set before the load because LoadFromResource is
// the call they are meant for. The slot owns the skin from the start, and replacing it deletes a
// skin held earlier.
CSkin* LoadSkin(CScreenSlot<CSkin>& slot, HINSTANCE instance, UINT id, SkinProgressCallback callback, BYTE defer,
                const WCHAR* path) {
  CSkin* skin = slot.Replace(new (std::nothrow) CSkin());
  if (!skin) return nullptr;
  skin->SetProgressCallback(callback);
  skin->SetDeferDecode(defer);
  if (path) skin->SetFilePath(path);
  // A skin that does not load stays empty; its items are then not found.
  skin->LoadFromResource(instance, id);
  return skin;
}

}  // namespace

// The callback's arguments do not say which skin is loading, so each of the three skins gets a
// function of its own that supplies its span.
void MenuSkinProgress(int stage, const SkinEntry*, int percent) { Progress(kMenuSpan, stage, percent); }
void ClassicSkinProgress(int stage, const SkinEntry*, int percent) { Progress(kClassicSpan, stage, percent); }
void BomberSkinProgress(int stage, const SkinEntry*, int percent) { Progress(kBomberSpan, stage, percent); }

void SetStartUpStepObserver(StartUpStepObserver observer) { s_observer = observer; }

void GetWindowNames(CApplication*, WindowConfig* config) {
  if (!config) return;
  config->title = u"Kolva";
  config->className = u"Class Kolva. Tarvix.";
}

void StartUp(CApplication* app, GXDisplayProperties* displayProperties) {
  // Comes first because the settings file's folder and the skin path further down are both taken
  // from g_szInstallDir. A failed read leaves the buffer as it was.
  ReadInstallDir(g_szInstallDir);
  g_appState.settingsFile.SetFolder(g_szInstallDir);
  SetSettingsFile(&g_appState.settingsFile);
  Step("install folder");

  if (app && displayProperties) {
    CDrawSurface* surface = new (std::nothrow) CGameSurface(*displayProperties);
    // The surface handed back by SetSurface is deleted here. When the allocation fails the swap is
    // skipped and the application keeps what it had.
    if (surface) delete app->SetSurface(surface);
  }
  Step("surface");

  SilenceClicks();
  Step("clicks silenced");

  // The splash has to be in its slot before the first skin loads, since the progress callbacks
  // find it there. If it could not be made they return at once and start-up goes on without a bar.
  CSplashScreen* splash = g_appState.splash.Replace(new (std::nothrow) CSplashScreen(0));
  if (splash) splash->Activate();
  SetSplashProgress(kStartProgress, app);
  Step("splash");

  // Nine cells of 23 pixels make a grid 207 pixels on a side. The board rectangle is not set here.
  g_appState.boardGeometry.SetCellSize(kCellSize);
  g_appState.boardGeometry.SetColumns(kGridSize);
  g_appState.boardGeometry.SetRows(kGridSize);
  Step("geometry");

  HINSTANCE instance = app ? app->GetInstance() : nullptr;
  WCHAR skinPath[CSkin::kMaxPath + 1] = {};
  // The text added to the folder is 19 characters, 5 for the Res part and 14 for the file name,
  // and the terminator makes 20. A folder too long for that leaves skinPath empty.
  if (lstrlenW(g_szInstallDir) + 20 < CSkin::kMaxPath)
    wsprintfW(skinPath, u"%s\\Res\\%s", g_szInstallDir, u"kolva.skin.dat");
  LoadSkin(g_appState.menuSkin, instance, 199, MenuSkinProgress, 1, skinPath);
  Step("skin 199");
  LoadSkin(g_appState.classicSkin, instance, 200, ClassicSkinProgress, 1, nullptr);
  Step("skin 200");
  LoadSkin(g_appState.bomberSkin, instance, 201, BomberSkinProgress, 1, nullptr);
  Step("skin 201");
  // This skin and the next have no callback, so the bar rests at 94 or below until kLoadedProgress
  // moves it to 98.
  LoadSkin(g_appState.jumperSkin, instance, 203, nullptr, 1, nullptr);
  Step("skin 203");
  LoadSkin(g_appState.keyboardSkin, instance, 205, nullptr, 0, nullptr);
  Step("skin 205");

  StartMusic();
  Step("music");

  SetSplashProgress(kLoadedProgress, app);
  Step("loaded");

  // A kit already in the slot is kept and only made current; otherwise a Classic kit at level 0 is
  // put there.
  if (!g_appState.kit) {
    CGameKit* kit = new (std::nothrow) CClassicKit();
    if (kit) kit->SetLevel(0);
    g_appState.ReplaceKit(kit);
  } else {
    SetCurrentKit(g_appState.kit.Get());
  }
  Step("kit");
  // Needs the kit from the step above. An existing model is left alone.
  if (!GetGameModel() && g_appState.kit) SetGameModel(g_appState.kit->CreateModel());
  Step("model");

  g_appState.settingsFile.LoadModeOptions(0);
  g_appState.settingsFile.LoadCommonOptions();
  Step("options");
}

void ShutDown(CApplication* app) {
  RestoreClicks();
  Step("clicks restored");
  // The music thread reads the title WAVEs; it ends before anything goes.
  ShutDownMusic();
  Step("music stopped");

  // The application only points to its screen; it must not keep a deleted one.
  if (app) app->SetCurrentScreen(nullptr);
  g_appState.splash.Delete();
  Step("splash deleted");
  // The current kit is a separate pointer, so it is cleared before its kit is deleted; a current
  // kit other than the slot's is not touched.
  if (GetCurrentKit() == g_appState.kit.Get()) SetCurrentKit(nullptr);
  g_appState.kit.Delete();
  Step("kit deleted");

  // Screens go before the skins because they can hold pictures looked up there, as
  // CPlaceholderScreen's background is. Slots that were never filled are simply passed over.
  g_appState.gameScreen.Delete();
  g_appState.mainMenu.Delete();
  g_appState.helpContents.Delete();
  g_appState.helpGameTypes.Delete();
  g_appState.helpControls.Delete();
  g_appState.helpScoring.Delete();
  g_appState.helpOnline.Delete();
  g_appState.optionsClassic.Delete();
  g_appState.optionsBomber.Delete();
  g_appState.optionsJumper.Delete();
  g_appState.optionsCommon.Delete();
  g_appState.levelChooser.Delete();
  g_appState.onlineMode.Delete();
  g_appState.login.Delete();
  g_appState.tournamentList.Delete();
  g_appState.gameOver.Delete();
  g_appState.scoreboard.Delete();
  g_appState.championshipLists.Delete();
  g_appState.tournamentStandings.Delete();
  g_appState.tournamentNames.Delete();
  g_appState.tournamentInfo.Delete();
  Step("screens deleted");

  CGameModel* model = GetGameModel();
  // Cleared before the delete, so code run by the model's destructor cannot fetch the
  // half-destroyed model through GetGameModel.
  SetGameModel(nullptr);
  delete model;
  Step("model deleted");

  // Cleared first so that it cannot be left pointing to a deleted skin.
  g_appState.pSkinInUse = nullptr;
  g_appState.menuSkin.Delete();
  g_appState.classicSkin.Delete();
  g_appState.bomberSkin.Delete();
  g_appState.jumperSkin.Delete();
  g_appState.keyboardSkin.Delete();
  Step("skins deleted");
}
