/*
 * Stores the one shared painter pointer; installing another never deletes the previous one.
 */
#include "game/board/BoardPainter.h"

namespace {
CBoardPainter* g_pPainter = nullptr;
}

CBoardPainter::~CBoardPainter() = default;

CBoardPainter* GetBoardPainter() { return g_pPainter; }

void SetBoardPainter(CBoardPainter* painter) { g_pPainter = painter; }
