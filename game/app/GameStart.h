// The two steps every starter of a game takes once the kit of the game is
// current: a new model in place of the old one, and a new game screen in
// the application state's slot, attached to the model. The starter then
// sets what its own Part adds and begins the game.
#pragma once

class CGameKit;
class CGameModel;
class CGameScreen;

// A new kit of game type 0 Classic, 1 Bomber, 2 Jumper or 3 championship
// at level 0; null for another type or when memory runs out.
CGameKit* NewKitOfType(int type);
// The old model is deleted first. Null without a kit or memory.
CGameModel* RenewGameModel(CGameKit* kit);
// The old game screen is deleted first; the new one is given to the model.
// Null without a kit or memory (the slot is then empty).
CGameScreen* RenewGameScreen(CGameKit* kit, CGameModel* model);
