// What StartUp and ShutDown do besides the shell's entry points: the skin
// loaders' progress callbacks, which move the splash's bar, and an observer
// told of every step as it is taken.
#pragma once

struct SkinEntry;

// Splash progress while the menu, Classic and Bomber skins load; stages 0
// and 2 only. The splash's progress area is redrawn when the value changes.
void MenuSkinProgress(int stage, const SkinEntry* entry, int percent);
void ClassicSkinProgress(int stage, const SkinEntry* entry, int percent);
void BomberSkinProgress(int stage, const SkinEntry* entry, int percent);

// Names the step just taken ("clicks silenced", "skin 199", ...); for
// "progress" the value is the splash's new percentage, else 0.
typedef void (*StartUpStepObserver)(const char* step, int value);
void SetStartUpStepObserver(StartUpStepObserver observer);
