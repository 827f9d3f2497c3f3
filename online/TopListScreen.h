// A top-ten list on screen: the names with their scores, cups for the first
// three, rank numbers from the fourth row on, and the player's club score
// and rank. The championship and standings screens build on it.
#pragma once

#include "framework/ui/Screen.h"
#include "online/OnlineWidgets.h"
#include "online/TopListText.h"

class CTextLabel;

enum : int {
  TOPLIST_BG = 1600,
  TOPLIST_BACK = 1601,
  TOPLIST_CUP_GOLD = 1602,
  TOPLIST_CUP_SILVER = 1603,
  TOPLIST_CUP_BRONZE = 1604,
};

class CTopListScreen : public CScreen {
 public:
  // `layers` widget layers; the list text may be null.
  CTopListScreen(UINT layers, const WCHAR* listText);
  ~CTopListScreen() override;

  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

  const TopList& GetList() const { return list; }
  int GetRows() const { return nRows; }

 protected:
  // Parses the text into the entries and counts the rows.
  void ShowList(const WCHAR* text);
  // The cups on `layer`, hidden until a draw shows them.
  void AddCups(UINT layer);
  // Cups by the row count, then the widgets.
  void DrawWidgets(CDrawSurface* surface);
  // The rows, the rank numbers and the club rows.
  void DrawRows(CDrawSurface* surface);
  void DrawText(CDrawSurface* surface, const RECT& rect, UINT format, const WCHAR* text);

  TopList list;
  int nRows;
  CScreen* pPrevious;

 private:
  CResFont font;
  CTextLabel* pText;
};
