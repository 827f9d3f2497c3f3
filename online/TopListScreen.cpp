/*
 * Turns the service's list text into rows once and paints them over the widgets at every draw.
 * ShowList fills list and nRows; DrawWidgets then picks the cups from nRows, and DrawRows walks
 * the same rows for names, scores and rank numbers. Every string goes through the one label pText,
 * which DrawText moves and refills before painting it, so the label stands outside the screen's
 * widgets and the destructor deletes it.
 */
#include "online/TopListScreen.h"

#include <new>

#include "framework/gfx/DrawSurface.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/Messages.h"
#include "framework/ui/TextLabel.h"
#include "platform/strings.h"

namespace {
constexpr COLORREF kListColour = RGB(119, 0, 0);
constexpr WCHAR kListFace[] = u"Century Old Style Std";
constexpr int kRowHeight = 13;
}  // namespace

CTopListScreen::CTopListScreen(UINT layers, const WCHAR* listText)
    : CScreen(layers, 1011, 0, 0, 240, 320),
      nRows(0),
      pPrevious(nullptr),
      font(u"comic.ttf"),
      pText(MakeLabel(0, RECT{0, 0, 1, 1}, kListFace, 12, 600, kListColour, 0)) {
  ShowList(listText);
}

CTopListScreen::~CTopListScreen() { delete pText; }

void CTopListScreen::ShowList(const WCHAR* text) {
  ParseTopList(text, &list);
  nRows = BlankAnonymousEntries(&list);
}

void CTopListScreen::AddCups(UINT layer) {
  const char* const cups[] = {"scoreboardCupGold", "scoreboardCupSilver", "scoreboardCupBronze"};
  for (int i = 0; i < 3; ++i) {
    // The cup ids are consecutive in the order of the names, so i picks both; DrawWidgets counts
    // on the same order.
    CWidget* cup = AddSkinImage(this, layer, TOPLIST_CUP_GOLD + i, cups[i]);
    if (!cup) continue;
    const RECT* at = cup->GetRect();
    cup->SetRect(at->left, at->top + 2, at->right, at->bottom + 2);
    cup->SetVisible(0);
  }
}

void CTopListScreen::DrawWidgets(CDrawSurface* surface) {
  // Visibility is set before the widgets are painted. With nRows at 2, gold and silver show and
  // bronze is hidden.
  for (int i = 0; i < 3; ++i) ShowWidget(this, TOPLIST_CUP_GOLD + i, nRows > i);
  CScreen::Draw(surface);
}

void CTopListScreen::DrawText(CDrawSurface* surface, const RECT& rect, UINT format, const WCHAR* text) {
  if (!pText) return;
  pText->SetRect(&rect);
  pText->SetTextRect(rect);
  pText->SetFormat(format);
  pText->SetText(text);
  pText->Draw(surface);
}

void CTopListScreen::DrawRows(CDrawSurface* surface) {
  WCHAR number[16];
  for (int r = 0; r < nRows; ++r) {
    const int top = 97 + kRowHeight * r;
    DrawText(surface, RECT{53, top, 150, top + kRowHeight}, DT_LEFT, list.names[r]);
    wsprintfW(number, u"%d", list.scores[r]);
    DrawText(surface, RECT{160, top, 200, top + kRowHeight}, DT_RIGHT, number);
  }
  for (int rank = 4; rank <= nRows; ++rank) {
    // Rank 4 belongs to row index 3, whose top is 97 + 13 * 3 = 136, so the numbers line up with
    // the names.
    const int top = 136 + kRowHeight * (rank - 4);
    wsprintfW(number, u"%d.", rank);
    DrawText(surface, RECT{28, top, 48, top + kRowHeight}, DT_RIGHT, number);
  }
  DrawText(surface, RECT{30, 235, 148, 248}, DT_RIGHT, u"Your Club Score:");
  wsprintfW(number, u"%d", list.clubScore);
  DrawText(surface, RECT{160, 235, 205, 248}, DT_LEFT, number);
  DrawText(surface, RECT{30, 248, 148, 261}, DT_RIGHT, u"Your Club Rank:");
  wsprintfW(number, u"%d", list.clubRank);
  DrawText(surface, RECT{160, 248, 205, 261}, DT_LEFT, number);
}

int CTopListScreen::Draw(CDrawSurface* surface) {
  if (!surface) return 1;
  surface->BeginDraw();
  DrawWidgets(surface);
  DrawRows(surface);
  surface->EndDraw();
  return 1;
}

LRESULT CTopListScreen::OnMessage(CApplication*, UINT, WPARAM, LPARAM, BOOL*) { return 0; }
