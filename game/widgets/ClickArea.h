// The invisible tap area over one board cell (widgets 5000 + cell index):
// a pen-down reports UIN_TAPPED to the screen. It draws nothing.
#pragma once

#include "game/widgets/BoardWidget.h"

constexpr int CLICK_AREA_ID_BASE = 5000;

class CClickArea : public CBoardWidget {
 public:
  // Cell index -1 until the screen sets it.
  CClickArea(int x, int y, int width, int height);
  ~CClickArea() override;

  void SetCellIndex(int cell) { nCellIndex = cell; }
  int GetCellIndex() const { return nCellIndex; }

  LRESULT OnMessage(CApplication* app, CScreen* screen, UINT message, WPARAM wParam, LPARAM lParam, uint16_t* code,
                    uint32_t* consumed) override;

 private:
  int nCellIndex;
};
