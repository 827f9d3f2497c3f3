/*
 * Defines the view interface's defaulted virtual destructor outside the class.
 */
#include "game/model/GameView.h"

CGameView::~CGameView() = default;
