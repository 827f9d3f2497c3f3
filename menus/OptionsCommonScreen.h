// Common options: sound on or off, the device's wave volume in six steps
// (Plus, Minus and five tap areas over the volume bars) and animation on or
// off with a short demo. The volume acts at once on the device; the sound
// and animation flags go to the model and the settings file on Back.
// Made once and reused: its flags are those read when it was made, changed
// afterwards only by its own toggles.
#pragma once

#include "framework/ui/Screen.h"
#include "game/sound/WaveVolume.h"

class CRasterImage;
class COptionSelector;

constexpr int SCREEN_OPTIONS_COMMON = 1007;

enum : int {
  COMMON_OPTIONS_BACKGROUND = 700,
  COMMON_OPTIONS_ANIMATION_PICTURE = 701,
  COMMON_OPTIONS_BACK = 702,
  COMMON_OPTIONS_SOUND = 703,
  COMMON_OPTIONS_ANIMATION = 704,
  COMMON_OPTIONS_VOLUME = 705,
  COMMON_OPTIONS_PLUS = 706,
  COMMON_OPTIONS_MINUS = 707,
};

class COptionsCommonScreen : public CScreen {
 public:
  COptionsCommonScreen();
  // Frees the volume frames.
  ~COptionsCommonScreen() override;

  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

  // Frame i of the volume selector: the empty bars with bars 1 to i drawn
  // on them, once from the enabled and once from the disabled bar pictures.
  void BuildVolumeFrames();
  // The animation's twelve steps, 100 ms each, then its first step again.
  void PlayAnimationDemo();

  BYTE IsSoundOn() const { return bSound; }
  BYTE IsAnimationOn() const { return bAnimation; }
  int GetShownVolume() const { return nVolume; }

 private:
  void AddWidgets();
  void AddVolumeSelector();
  COptionSelector* Selector() const;
  void OnClicked(int id);
  void OnToggled(int id);
  void OnBarTapped();
  void OnVolumeKey(WPARAM key);
  void GoBack();
  // Plus and Minus, without the checks of the buttons.
  void StepUp();
  void StepDown();
  // The device's level to the device, the selector and its sound.
  void ShowVolume(int level, int effect);
  // The device's level as it is now, shown without a sound.
  void RefreshVolume();
  void SetSoundControlsEnabled(bool enabled);
  void ShowAnimationPicture();
  void PlayEffect(int effect);
  void Redraw();

  BYTE bSound;
  int nVolume;
  BYTE bAnimation;
  CRasterImage* apFrames[VOLUME_LEVELS];
  CRasterImage* apDisabledFrames[VOLUME_LEVELS];
};
