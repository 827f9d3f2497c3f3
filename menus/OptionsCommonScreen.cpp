/*
 * Edits the sound and animation flags in local copies, while the volume is read from and written
 * to the device at once. The constructor loads the settings, takes the flags from the model and
 * builds the widgets on three layers. OnMessage then passes notifications to OnClicked, OnToggled
 * or OnBarTapped, which change the state first, then the widgets, then the display. The flags
 * reach the model and the settings file in GoBack. The screen owns the composed volume frames that
 * the selector shows.
 */
#include "menus/OptionsCommonScreen.h"

#include <cstdio>
#include <new>

#include "framework/app/Application.h"
#include "framework/gfx/Blit.h"
#include "framework/gfx/RasterImage.h"
#include "framework/skin/Skin.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/Messages.h"
#include "framework/ui/OptionSelector.h"
#include "framework/ui/PointInPolygon.h"
#include "framework/ui/PolygonToggleButton.h"
#include "framework/ui/SkinPicture.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "game/app/WayBack.h"
#include "game/model/GameModel.h"
#include "game/sound/SoundEffects.h"
#include "menus/SkinButton.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/time.h"

namespace {

constexpr UINT kLayers = 3;
constexpr int kTopLevel = VOLUME_LEVELS - 1;
constexpr DWORD kFirstShownDelayMs = 1000;
constexpr int kDemoSteps = 12;
// Twelve steps of 100 ms make the demo block its caller for about 1.2 seconds.
constexpr DWORD kDemoStepMs = 100;
// Effect of a change to level n (1 to 5); level 0 plays nothing.
constexpr int VolumeEffect(int level) { return EFFECT_COUNTER_STOP + level; }

// The tap areas of the volume bars, in the order they are tested. Each list
// is closed, so a bar's area is the quadrilateral of its first four points.
struct VolumeBar {
  int level;
  POINT points[5];
};
// OnBarTapped stops at the first area that contains the pen, so a point lying in two areas belongs
// to the earlier entry.
constexpr VolumeBar kBars[] = {
    {2, {{132, 171}, {147, 163}, {153, 170}, {147, 177}, {132, 186}}},
    {3, {{110, 167}, {129, 172}, {129, 187}, {113, 187}, {97, 180}}},
    {4, {{18, 147}, {99, 147}, {108, 166}, {94, 179}, {84, 168}}},
    {5, {{78, 143}, {83, 122}, {102, 106}, {113, 117}, {99, 143}}},
    {1, {{154, 141}, {162, 141}, {162, 155}, {155, 168}, {148, 161}}},
};

// The animation switch's arch.
constexpr POINT kAnimationArch[] = {{76, 252}, {94, 236}, {118, 228}, {150, 237}, {165, 252}};

CSkin* MenuSkin() { return g_appState.menuSkin.Get(); }

// Right and bottom are the last column and row inside the picture: x 10 and w 20 give right 29,
// not 30.
RECT InnerItemRect(const SSkinPicture& p) { return RECT{p.x, p.y, p.x + p.w - 1, p.y + p.h - 1}; }

// Gives null when the allocation fails. The caller must either hand the widget to a layer or
// delete it, as the demo does.
CImageWidget* NewItemWidget(int id, const char* name) {
  const SSkinPicture picture = LookUpPicture(MenuSkin(), name);
  auto* widget = new (std::nothrow) CImageWidget(id, ItemRect(picture), picture.image);
  if (widget) widget->SetColourKey(picture.key);
  return widget;
}

// The object and its pixels are allocated separately. If the pixels fail, the object is deleted
// again, so a caller gets either a frame it can draw on or null.
CRasterImage* NewFrame(LONG w, LONG h) {
  auto* frame = new (std::nothrow) CRasterImage(nullptr, CRasterImage::kHeap, w, h, 3, 1);
  if (frame && !frame->AllocatePixels()) {
    delete frame;
    return nullptr;
  }
  return frame;
}

void DeleteFrame(CRasterImage* frame) {
  if (!frame) return;
  frame->FreePixels();
  delete frame;
}

// The item drawn on the frame at the item's own place, with its own key.
void DrawBarOn(CRasterImage* frame, const char* name) {
  const SSkinPicture bar = LookUpPicture(MenuSkin(), name);
  if (!frame || !bar.image) return;
  const RECT at = InnerItemRect(bar);
  // A negative key means that the picture has no transparent colour, so it is copied whole.
  if (bar.key < 0) {
    Blit(frame, at.left, at.top, at.right, at.bottom, bar.image, 0, 0, 0);
    return;
  }
  // The picture comes from the skin and may be drawn elsewhere, so its former key is put back
  // after this one blit.
  const DWORD old = bar.image->SetColourKey(static_cast<DWORD>(bar.key));
  BlitKeyed(frame, at.left, at.top, at.right, at.bottom, bar.image, 0, 0, 0);
  bar.image->SetColourKey(old);
}

}  // namespace

COptionsCommonScreen::COptionsCommonScreen()
    : CScreen(kLayers, SCREEN_OPTIONS_COMMON, 0, 0, 240, 320),
      bSound(0),
      nVolume(0),
      bAnimation(1),
      apFrames{},
      apDisabledFrames{} {
  g_appState.settingsFile.LoadCommonOptions();
  // Without a model the initial values stay: sound off and animation on.
  if (CGameModel* model = GetGameModel()) {
    bSound = model->IsSoundOn() ? 1 : 0;
    bAnimation = model->IsAnimationOn() ? 1 : 0;
  }
  // The level and both flags must be set before AddWidgets, which uses them for the ticks, the
  // disabled states and the selection.
  nVolume = GetVolumeLevel();
  AddWidgets();
}

COptionsCommonScreen::~COptionsCommonScreen() {
  // Slots that were never filled are null from the constructor, and DeleteFrame skips them.
  for (int i = 0; i < VOLUME_LEVELS; ++i) {
    DeleteFrame(apFrames[i]);
    DeleteFrame(apDisabledFrames[i]);
  }
}

// The background goes on layer 0, the pictures, Back and the volume selector on layer 1, and the
// other buttons on layer 2. A widget that can't be allocated is left out, so later code must
// expect FindWidget to give null.
void COptionsCommonScreen::AddWidgets() {
  CSkin* skin = MenuSkin();
  const SSkinPicture background = LookUpPicture(skin, "optionsCommon");
  if (auto* widget =
          new (std::nothrow) CImageWidget(COMMON_OPTIONS_BACKGROUND, RECT{0, 0, 240, 320}, background.image))
    AddWidget(0, widget);
  const char* animation = bAnimation ? "optionsCommonAnimationStep0" : "optionsCommonAnimationOff";
  if (CImageWidget* widget = NewItemWidget(COMMON_OPTIONS_ANIMATION_PICTURE, animation)) AddWidget(1, widget);

  if (auto* button =
          NewSkinButton<CPushButton>(COMMON_OPTIONS_BACK, "optionsCommonBack", "optionsCommonBackPushed"))
    AddWidget(1, button);
  const struct {
    int id;
    const char* normal;
    const char* pressed;
    const char* disabled;
  } steps[] = {
      {COMMON_OPTIONS_PLUS, "optionsCommonPlus", "optionsCommonPlusPushed", "optionsCommonPlusDisabled"},
      {COMMON_OPTIONS_MINUS, "optionsCommonMinus", "optionsCommonMinusPushed", "optionsCommonMinusDisabled"}};
  for (const auto& step : steps) {
    // The normal picture is also passed as the focused one, so focus doesn't change the look of
    // Plus and Minus.
    auto* button = NewSkinButton<CPushButton>(step.id, step.normal, step.pressed, step.normal, step.disabled);
    if (!button) continue;
    button->SetColourKey(LookUpPicture(skin, step.normal).key);
    button->SetDisabled(bSound ? 0 : 1);
    AddWidget(2, button);
  }

  const SSkinPicture sound = LookUpPicture(skin, "optionsCommonSound");
  if (auto* toggle = new (std::nothrow) CToggleButton(InnerItemRect(sound))) {
    toggle->SetId(COMMON_OPTIONS_SOUND);
    SetButtonPictures(toggle, skin, "optionsCommonSound", "optionsCommonSoundPushed", "optionsCommonSound",
                      nullptr);
    toggle->SetColourKey(sound.key);
    toggle->SetChecked(bSound);
    AddWidget(2, toggle);
  }
  const SSkinPicture arch = LookUpPicture(skin, "optionsCommonAnimation");
  if (auto* toggle = new (std::nothrow) CPolygonToggleButton(InnerItemRect(arch))) {
    toggle->SetId(COMMON_OPTIONS_ANIMATION);
    SetButtonPictures(toggle, skin, "optionsCommonAnimation", "optionsCommonAnimationPushed",
                      "optionsCommonAnimation", nullptr);
    toggle->SetColourKey(arch.key);
    toggle->SetChecked(bAnimation);
    toggle->SetPolygon(kAnimationArch, 5);
    AddWidget(2, toggle);
  }
  AddVolumeSelector();
}

void COptionsCommonScreen::AddVolumeSelector() {
  const RECT at = ItemRect(LookUpPicture(MenuSkin(), "optionsCommonSoundState0"));
  auto* selector = new (std::nothrow)
      COptionSelector(COMMON_OPTIONS_VOLUME, VOLUME_LEVELS, at.left, at.top, at.right, at.bottom);
  if (!selector) return;
  // Must come before the loop: until the frames are built, both arrays hold only null pointers.
  BuildVolumeFrames();
  // The options are never hit by the selector itself: the screen maps the
  // pen position to a bar.
  for (int i = 0; i < VOLUME_LEVELS; ++i) {
    selector->SetOption(i, apFrames[i], -1, -1, 0, 0);
    selector->SetDisabledImage(i, apDisabledFrames[i]);
  }
  selector->SetDisabled(bSound ? 0 : 1);
  selector->SetSelection(nVolume);
  AddWidget(1, selector);
}

void COptionsCommonScreen::BuildVolumeFrames() {
  CSkin* skin = MenuSkin();
  const SSkinPicture empty = LookUpPicture(skin, "optionsCommonSoundState0");
  // The empty picture supplies both the size and the ground of the frames, so without it none can
  // be made.
  if (!empty.image) return;
  for (int i = 0; i < VOLUME_LEVELS; ++i) {
    // Frames of an earlier call are freed first, so a repeated call doesn't leak them.
    DeleteFrame(apFrames[i]);
    DeleteFrame(apDisabledFrames[i]);
    apFrames[i] = NewFrame(empty.w, empty.h);
    apDisabledFrames[i] = NewFrame(empty.w, empty.h);
    for (CRasterImage* frame : {apFrames[i], apDisabledFrames[i]})
      if (frame) Blit(frame, 0, 0, empty.w - 1, empty.h - 1, empty.image, 0, 0, 0);
    char name[48];
    // Frame 3, for example, gets bars 1, 2 and 3 over the empty picture, and frame 0 gets none.
    // The longest name built here has 27 characters, well within the buffer.
    for (int bar = 1; bar <= i; ++bar) {
      std::snprintf(name, sizeof name, "optionsCommonSoundState%d", bar);
      DrawBarOn(apFrames[i], name);
      std::snprintf(name, sizeof name, "optionsCommonSoundStateDis%d", bar);
      DrawBarOn(apDisabledFrames[i], name);
    }
  }
}

// Draws straight to the surface through temporary widgets that are never added to a layer. The
// calling thread sleeps between steps, so no message is handled until the demo ends.
void COptionsCommonScreen::PlayAnimationDemo() {
  CDrawSurface* surface = g_pApplication ? g_pApplication->GetSurface() : nullptr;
  char name[48];
  for (int i = 0; i <= kDemoSteps; ++i) {
    // The modulo turns the last round, i = 12, into step 0, so the demo ends on the resting
    // picture. No pause follows that round.
    std::snprintf(name, sizeof name, "optionsCommonAnimationStep%d", i % kDemoSteps);
    CImageWidget* step = NewItemWidget(0, name);
    if (step && surface) step->Draw(surface);
    delete step;
    if (i < kDemoSteps) Sleep(kDemoStepMs);
  }
}

int COptionsCommonScreen::Draw(CDrawSurface* surface) { return CScreen::Draw(surface); }

// The cast relies on this id being given only to the selector. Null means that the selector could
// not be created.
COptionSelector* COptionsCommonScreen::Selector() const {
  return static_cast<COptionSelector*>(FindWidget(COMMON_OPTIONS_VOLUME));
}

void COptionsCommonScreen::Redraw() {
  if (g_pApplication && g_pApplication->GetSurface()) Draw(g_pApplication->GetSurface());
}

void COptionsCommonScreen::PlayEffect(int effect) {
  if (CGameModel* model = GetGameModel()) model->PlayEffect(effect);
}

// The device is set before the effect starts, so the effect is heard at the new level. An effect
// of 0 keeps the change silent. Nothing is drawn here: the callers redraw afterwards.
void COptionsCommonScreen::ShowVolume(int level, int effect) {
  SetVolumeLevel(level);
  nVolume = level;
  if (COptionSelector* selector = Selector()) selector->SetSelection(level);
  if (effect) PlayEffect(effect);
}

void COptionsCommonScreen::RefreshVolume() {
  nVolume = GetVolumeLevel();
  if (COptionSelector* selector = Selector()) selector->SetSelection(nVolume);
}

// Starts from the device's level rather than nVolume, so a change made outside this screen is
// counted. Level 3 goes to 4 with the effect of 4; at level 5 nothing changes, but the effect of 5
// is played again.
void COptionsCommonScreen::StepUp() {
  const int level = GetVolumeLevel();
  if (level < kTopLevel)
    ShowVolume(level + 1, VolumeEffect(level + 1));
  else
    PlayEffect(VolumeEffect(kTopLevel));
}

void COptionsCommonScreen::StepDown() {
  const int level = GetVolumeLevel();
  if (level <= 0) return;
  // Going from 3 to 2 plays the effect of 2, while going from 1 to 0 passes effect 0 and stays
  // silent.
  ShowVolume(level - 1, level - 1 ? VolumeEffect(level - 1) : 0);
}

void COptionsCommonScreen::SetSoundControlsEnabled(bool enabled) {
  // Redrawn at once, so a button that was held shows its new state.
  for (int id : {COMMON_OPTIONS_VOLUME, COMMON_OPTIONS_PLUS, COMMON_OPTIONS_MINUS})
    if (CWidget* widget = FindWidget(id)) widget->SetDisabled(enabled ? 0 : 1);
  Redraw();
}

// Changes only the widget's picture and key; the caller has to draw it.
void COptionsCommonScreen::ShowAnimationPicture() {
  auto* picture = static_cast<CImageWidget*>(FindWidget(COMMON_OPTIONS_ANIMATION_PICTURE));
  if (!picture) return;
  const SSkinPicture item =
      LookUpPicture(MenuSkin(), bAnimation ? "optionsCommonAnimationStep0" : "optionsCommonAnimationOff");
  picture->SetImage(item.image);
  picture->SetColourKey(item.key);
}

void COptionsCommonScreen::GoBack() {
  CGameModel* model = GetGameModel();
  // A model may not exist yet when no game has been played, so one is made to hold the flags. If
  // that fails, the screen still saves and leaves.
  if (!model) {
    SetGameModel(new (std::nothrow) CGameModel());
    model = GetGameModel();
  }
  if (model) {
    model->SetSoundOn(bSound != 0);
    model->SetAnimationOn(bAnimation != 0);
  }
  // SaveCommonOptions takes no arguments, so the flags are put into the model before it is called.
  g_appState.settingsFile.SaveCommonOptions();
  ReturnToMainMenu();
}

void COptionsCommonScreen::OnClicked(int id) {
  switch (id) {
    case COMMON_OPTIONS_BACK:
      GoBack();
      break;
    case COMMON_OPTIONS_PLUS:
      StepUp();
      Redraw();
      break;
    case COMMON_OPTIONS_MINUS:
      StepDown();
      Redraw();
      break;
    default:
      break;
  }
}

void COptionsCommonScreen::OnToggled(int id) {
  if (id == COMMON_OPTIONS_SOUND) {
    // Only the screen's own flag changes here. The model keeps its sound flag until GoBack.
    bSound = bSound ? 0 : 1;
    if (CGameModel* model = GetGameModel()) model->PlayEffectSync(bSound ? EFFECT_SOUND_ON : EFFECT_SOUND_OFF);
    SetSoundControlsEnabled(bSound != 0);
    return;
  }
  if (id != COMMON_OPTIONS_ANIMATION) return;
  bAnimation = bAnimation ? 0 : 1;
  // Started before the demo, which would otherwise delay it by more than a second. Turning the
  // animation off makes no sound.
  if (bSound && bAnimation) PlayEffect(EFFECT_ANIMATION);
  ShowAnimationPicture();
  // The demo ends on the same step 0 picture that the widget now holds, so nothing more is drawn.
  // When the animation is switched off, drawing that one widget is enough.
  if (bAnimation) {
    PlayAnimationDemo();
  } else if (CWidget* picture = FindWidget(COMMON_OPTIONS_ANIMATION_PICTURE)) {
    if (g_pApplication && g_pApplication->GetSurface()) picture->Draw(g_pApplication->GetSurface());
  }
  // Drops the input that piled up while the demo blocked, so that impatient taps don't switch the
  // animation again.
  FlushInput();
}

void COptionsCommonScreen::OnBarTapped() {
  COptionSelector* selector = Selector();
  if (!selector) return;
  const POINT pen = selector->GetLastPenPos();
  for (const VolumeBar& bar : kBars) {
    if (!PointInPolygon(pen.x, pen.y, bar.points, 5)) continue;
    // At level 1 a tap gives 0; from 0, or from a higher level such as 4, it gives 1. The effect
    // of level 1 is requested in both directions.
    if (bar.level == 1)
      // Bar 1 mutes and unmutes.
      ShowVolume(selector->GetSelection() == 1 ? 0 : 1, VolumeEffect(1));
    else
      ShowVolume(bar.level, VolumeEffect(bar.level));
    break;
  }
  // Also reached when the pen hit no bar: the level then stays and the screen is merely drawn
  // again.
  Redraw();
}

void COptionsCommonScreen::OnVolumeKey(WPARAM key) {
  // With sound off the keys change nothing, yet OnMessage still treats them as dealt with.
  if (!bSound) return;
  if (key == VK_F6) {
    VolumeUp();
    // VolumeUp has already moved the device, so its level is read back and shown instead of being
    // computed here.
    const int level = GetVolumeLevel();
    sndPlaySoundW(u"Empty", SND_ASYNC | SND_NOSTOP);
    ShowVolume(level, level ? VolumeEffect(level) : 0);
  } else {
    // At level 0 there is nothing to lower, so the redraw and the flush are skipped as well.
    if (GetVolumeLevel() <= 0) return;
    StepDown();
  }
  Redraw();
  FlushInput();
}

LRESULT COptionsCommonScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam,
                                        BOOL* handled) {
  // The volume keys move this screen's own selector.
  if (message == WM_KEYDOWN && (wParam == VK_F6 || wParam == VK_F7)) {
    OnVolumeKey(wParam);
    return 0;
  }
  // Focus-in is absent from the mask given to HandleCommonMessage below, because this screen must
  // read the device's level again: it may have changed while another window had the focus.
  if (HandleFocusIn(message, handled)) {
    RefreshVolume();
    Redraw();
    return 0;
  }
  if (HandleCommonMessage(this, app, message, wParam, lParam, handled,
                          COMMON_REPAINT | COMMON_TALK_KEY | COMMON_OTHER_KEY | COMMON_FOCUS_OUT))
    return 0;
  switch (message) {
    // The low word of wParam holds the widget's id and the high word says what happened. A change
    // of the volume selector only signals a tap; OnBarTapped works out the level from the pen
    // position.
    case UIM_NOTIFY:
      if (handled) *handled = 1;
      if (HIWORD(wParam) == UIN_CLICKED) OnClicked(LOWORD(wParam));
      if (HIWORD(wParam) == UIN_TOGGLED) OnToggled(LOWORD(wParam));
      if (HIWORD(wParam) == UIN_OPTION_CHANGED && LOWORD(wParam) == COMMON_OPTIONS_VOLUME) OnBarTapped();
      break;
    case UIM_SHOWN:
      // The pause of one second applies only while no game screen exists.
      if (!g_appState.gameScreen) Sleep(kFirstShownDelayMs);
      // The volume is read again here instead of through a posted focus-in,
      // which would save the silenced clicks as the user's own.
      RefreshVolume();
      // Asks the model rather than bSound, so a sound switch not yet confirmed with Back has no
      // influence on this click.
      if (CGameModel* model = GetGameModel(); model && model->IsSoundOn()) PlayEffect(EFFECT_CLICK);
      break;
    default:
      break;
  }
  return 0;
}
