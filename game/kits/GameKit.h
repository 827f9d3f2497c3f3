// The abstract factory of one game type together with its skill level.
// Every Create operation returns a new object that the caller owns, or null
// when memory runs out.
#pragma once

class CBall;
class CBoard;
class CGameModel;
class CGameScreen;
class CMoveRecord;
class CNextBar;
class CQueuedBall;
class CScoreRecord;
class CSoundSet;

// Place, size and ball count of a game type's next-balls bar; the Jumper bar
// draws its balls in a cluster instead of side by side.
struct SNextBarLayout {
  int x;
  int y;
  int width;
  int height;
  int balls;
  bool cluster;
};

class CGameKit {
 public:
  CGameKit();
  // Kits are deleted through base pointers when the current kit is replaced.
  virtual ~CGameKit();

  // The game screen of the type, its level applied.
  virtual CGameScreen* CreateScreen();
  virtual CGameModel* CreateModel();
  virtual CBoard* CreateBoard();
  virtual CBall* CreateBall();
  virtual CQueuedBall* CreateQueuedBall();
  virtual CMoveRecord* CreateMoveRecord();
  // The next-balls bar of GetNextBarLayout: a cluster bar where the layout
  // says so, else a plain one.
  virtual CNextBar* CreateNextBar();
  virtual CScoreRecord* CreateScoreRecord();
  virtual CSoundSet* CreateSoundSet();
  virtual const SNextBarLayout& GetNextBarLayout() const;

  // Kept within 0 to 2 whatever is passed.
  void SetLevel(int level);
  int GetLevel() const { return nLevel; }

 protected:
  // The shared behaviour of the concrete kits.
  CGameModel* MakeModel(int gameType);
  // A plain ball of a colour drawn for the level: rand() % (5 + level).
  CBall* MakeLevelBall();
  // A queued ball whose colour is drawn again after its piece was made.
  CQueuedBall* MakeLevelQueuedBall();
  int DrawColour() const;

  int nLevel;
};

// The kit of the game being played or configured, not owned here.
CGameKit* GetCurrentKit();
void SetCurrentKit(CGameKit* kit);
