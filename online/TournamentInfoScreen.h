// One tournament's title above its description: the styled rows and the
// logo laid out into one tall picture that the player scrolls in steps of
// 13 pixels.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/Screen.h"
#include "framework/ui/TextRow.h"
#include "online/OnlineWidgets.h"

class CRasterImage;

enum : int {
  TOURNAMENT_INFO_BG = 1700,
  TOURNAMENT_INFO_BACK = 1701,
  TOURNAMENT_INFO_TITLE = 1702,
  TOURNAMENT_INFO_UP = 1703,
  TOURNAMENT_INFO_DOWN = 1704,
  TOURNAMENT_INFO_VIEW = 1705,
  TOURNAMENT_INFO_BOTTOM = 1706,
  TOURNAMENT_INFO_TOP = 1707,
};

constexpr int TOURNAMENT_TITLE_CHARS = 21;
constexpr int DESCRIPTION_ROW_HEIGHT = 13;
constexpr int DESCRIPTION_WIDTH = 240;
constexpr int DESCRIPTION_TEXT_WIDTH = 180;

// The description laid out: a picture DESCRIPTION_WIDTH wide filled with the
// view's key colour, a text row per 13 pixels, centred in the first 180,
// and the logo, where a row names it, at the left with its height raised to
// a multiple of 13 plus one. Everything drawn is clipped to the picture.
// Null when the picture cannot be made.
CRasterImage* LayOutDescription(const std::vector<CTextRow>& rows, CRasterImage* logo);
void DeleteDescription(CRasterImage* picture);

class CTournamentInfoScreen : public CScreen {
 public:
  // The rows and the logo are copied; the caller keeps its own.
  CTournamentInfoScreen(const WCHAR* title, const std::vector<CTextRow>& rows, CRasterImage* logo);
  ~CTournamentInfoScreen() override;

  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

  // Scroll 13 pixels and redraw; true when more text lies that way.
  bool ScrollUp(CApplication* app);
  bool ScrollDown(CApplication* app);
  void LayoutText(int index);
  void ResetView();

  const WCHAR* GetTitle() const { return szTitle; }
  CRasterImage* GetTextPicture() const { return pTextPicture; }

 private:
  int ScrollY() const;

  WCHAR szTitle[TOURNAMENT_TITLE_CHARS + 1];
  CScreen* pPrevious;
  std::vector<CTextRow> rows;
  CRasterImage* pLogo;
  CRasterImage* pTextPicture;
  CResFont font;
};
