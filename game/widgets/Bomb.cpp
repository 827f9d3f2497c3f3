/*
 * Holds the out-of-line virtual destructor; a bomb owns nothing to free.
 */
#include "game/widgets/Bomb.h"

CBomb::~CBomb() = default;
