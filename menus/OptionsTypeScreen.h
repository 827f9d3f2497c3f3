// The options of one game type: skill level, the next balls' colour
// preview and position preview; Jumper adds a three-position lever for the
// level. The screen shows the stored options, or the running game's own
// when it was opened from a game of its type. Accept stores them (and asks
// first, when the level of a running game changed, whether to start a new
// game); Cancel stores nothing.
#pragma once

#include "framework/ui/Screen.h"

class CMessageScreen;
class COptionSelector;

// What tells the three per-type screens apart.
struct OptionsType {
  int screenId;
  int gameType;
  const char* prefix;  // of every picture item
  int backgroundId;
  int acceptId;
  int cancelId;
  int beginnerId;  // Advanced and Expert follow
  int leverId;     // 0: none
  int colourPreviewId;
  int positionPreviewId;
  bool highlightedFocus;  // the level toggles' focused pictures end in "Highlighted"
  int entryWave;
  int toggleWave;
  int boxId;  // the new-game question
};

// The entry of game type 0, 1 or 2 (others give Classic's).
const OptionsType& OptionsTypeOf(int gameType);

class COptionsTypeScreen : public CScreen {
 public:
  explicit COptionsTypeScreen(int gameType);
  // Also deletes a question box still open.
  ~COptionsTypeScreen() override;

  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

  const OptionsType& Type() const { return type; }
  int GetLevel() const { return nLevel; }
  int GetLevelAtEntry() const { return nLevelAtEntry; }
  BYTE IsShowNextBalls() const { return bShowNextBalls; }
  BYTE IsShowNextPositions() const { return bShowNextPositions; }
  CMessageScreen* GetBox() const { return pBox; }

 private:
  void AddWidgets();
  void AddLever();
  COptionSelector* Lever() const;
  // The running game's own options, when the screen came from it.
  void ShowLiveOptions();
  void ShowLevel();
  void ShowPreviews();
  void OnToggled(int id);
  void OnLeverMoved();
  void OnClicked(int id);
  void OnAnswer(int answer);
  void Accept();
  // The previews to the model and all three options to the file.
  void ApplyAndSave();
  void StartNewGame();
  // Back to the game when the screen came from it, else to a new main menu
  // (the menu is built afresh on every visit).
  void Return();
  void PlayWave(int wave, DWORD flags);
  void Redraw();
  // The position preview counts only while the colour preview is on.
  bool EffectivePositions() const { return bShowNextBalls && bShowNextPositions; }

  const OptionsType& type;
  int nLevel;
  int nLevelAtEntry;
  BYTE bShowNextBalls;
  BYTE bShowNextPositions;
  CScreen* pReturnScreen;
  CMessageScreen* pBox;
};
