/*
 * Builds the one shared cycle on the first call for it.
 */
#include "game/jumper/BounceCycle.h"

CBounceCycle& TheBounceCycle() {
  static CBounceCycle cycle;
  return cycle;
}
