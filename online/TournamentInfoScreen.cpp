/*
 * Builds a tournament's description as one tall picture and lets a scroll view show a window of
 * it. LayOutDescription measures the rows, then paints them; the screen keeps its own copies of
 * the rows and the logo, so it can lay the text out again at any time. The view only borrows
 * pTextPicture, so it must let go of the picture before that is freed. A click on an arrow scrolls
 * the view, and the position reached decides whether the arrow stays enabled.
 */
#include "online/TournamentInfoScreen.h"

#include <cstring>
#include <new>

#include "framework/gfx/Blit.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/gfx/RasterImage.h"
#include "framework/gfx/TextInImage.h"
#include "framework/ui/Messages.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/RowMarkup.h"
#include "framework/ui/ScrollView.h"
#include "framework/ui/TextLabel.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "platform/strings.h"

namespace {

constexpr UINT kLayers = 5;
constexpr COLORREF kKeyColour = RGB(0, 255, 0);
constexpr COLORREF kRowColour = RGB(81, 0, 0);
constexpr COLORREF kTitleColour = RGB(131, 99, 0);
constexpr RECT kTitleRect{30, 45, 210, 60};
constexpr RECT kViewRect{30, 66, 210, 236};
// 236 - 66 gives 170 visible pixels; ScrollDown measures the end of the text against it.
constexpr int kViewHeight = kViewRect.bottom - kViewRect.top;
constexpr size_t kMaxRowChars = 1024;

// A logo row's height: the logo raised to whole rows, and one more pixel.
int LogoRowHeight(const CRasterImage* logo) {
  // A logo 40 pixels high takes (40 + 12) / 13 = 4 rows, so 52 pixels and one more, 53. A negative
  // height counts as 0 and gives 1.
  const int h = logo->GetLogicalHeight() > 0 ? logo->GetLogicalHeight() : 0;
  return (h + DESCRIPTION_ROW_HEIGHT - 1) / DESCRIPTION_ROW_HEIGHT * DESCRIPTION_ROW_HEIGHT + 1;
}

bool HasPixels(const CRasterImage* image) {
  return image && image->pixels && image->width > 0 && image->height > 0;
}

// The screen's own copy of a picture, so that it outlives the client's.
CRasterImage* CopyPicture(const CRasterImage* source) {
  // A picture without pixels gives null, which LayOutDescription takes as no logo.
  if (!HasPixels(source)) return nullptr;
  auto* copy = new (std::nothrow) CRasterImage(nullptr, CRasterImage::kHeap, source->width, source->height,
                                               source->bytesPerPixel, source->rotation);
  if (!copy) return nullptr;
  if (!copy->AllocatePixels()) {
    delete copy;
    return nullptr;
  }
  // Rows are copied one at a time through PixelAt, so nothing is assumed about how far apart
  // either picture's rows lie in memory.
  const size_t rowBytes = static_cast<size_t>(source->width) * source->bytesPerPixel;
  for (LONG y = 0; y < source->height; ++y) std::memcpy(copy->PixelAt(0, y), source->PixelAt(0, y), rowBytes);
  copy->SetColourKey(source->colourKey);
  copy->alpha = source->alpha;
  return copy;
}

}  // namespace

void DeleteDescription(CRasterImage* picture) {
  if (!picture) return;
  picture->FreePixels();
  delete picture;
}

// Works in two passes that must treat each row alike: the first adds up the height, the second
// paints and moves y by the same amounts. The height starts at 1, so three text rows and a logo 40
// pixels high give 1 + 39 + 53 = 93. The caller owns the result and frees it with
// DeleteDescription.
CRasterImage* LayOutDescription(const std::vector<CTextRow>& rows, CRasterImage* logo) {
  // From here on a null logo means that rows naming an image take no space in either pass.
  if (!HasPixels(logo)) logo = nullptr;
  int height = 1;
  for (const CTextRow& row : rows) {
    if (!GetImageName(row.Text()))
      height += DESCRIPTION_ROW_HEIGHT;
    else if (logo)
      height += LogoRowHeight(logo);
  }
  auto* picture = new (std::nothrow) CRasterImage(nullptr, CRasterImage::kHeap, DESCRIPTION_WIDTH, height, 3, 1);
  if (!picture) return nullptr;
  if (!picture->AllocatePixels()) {
    delete picture;
    return nullptr;
  }
  // Pixels that no row paints keep the key colour, which the scroll views are given as their
  // colour key.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < DESCRIPTION_WIDTH; ++x) picture->SetPixel(x, y, kKeyColour);

  int y = 0;
  for (const CTextRow& row : rows) {
    if (GetImageName(row.Text())) {
      if (!logo) continue;
      // A logo wider or taller than its place is cut at the picture's edge.
      const LONG right = logo->GetLogicalWidth() < DESCRIPTION_WIDTH ? logo->GetLogicalWidth() : DESCRIPTION_WIDTH;
      // The right and bottom edges are exclusive here, while Blit takes the last pixel itself,
      // hence the - 1 in the call. A logo 40 high at y 39 ends at 79, so its last line is 78.
      const LONG bottom = y + logo->GetLogicalHeight() < height ? y + logo->GetLogicalHeight() : height;
      Blit(picture, 0, y, right - 1, bottom - 1, logo, 0, 0, 0);
      y += LogoRowHeight(logo);
      continue;
    }
    std::u16string text = row.GetWideText();
    if (text.size() > kMaxRowChars) text.resize(kMaxRowChars);
    if (!text.empty()) {
      // The last line of the picture stays out of the text's reach: three text rows give a height
      // of 40, and the third row covers 26 to 39, its bottom edge.
      const LONG bottom = y + DESCRIPTION_ROW_HEIGHT < height - 1 ? y + DESCRIPTION_ROW_HEIGHT : height - 1;
      const RECT rect{0, y, DESCRIPTION_TEXT_WIDTH, bottom};
      DrawTextInImage(picture, &rect, text.c_str(), DT_CENTER | DT_VCENTER, kRowColour, RGB(255, 0, 0), 100, 0,
                      row.GetFont());
    }
    // An empty row paints nothing but still moves y on, since the first pass counted it.
    y += DESCRIPTION_ROW_HEIGHT;
  }
  return picture;
}

CTournamentInfoScreen::CTournamentInfoScreen(const WCHAR* title, const std::vector<CTextRow>& rowsIn,
                                             CRasterImage* logo)
    : CScreen(kLayers, 1012, 0, 0, 240, 320),
      szTitle{},
      pPrevious(nullptr),
      rows(rowsIn),
      pLogo(CopyPicture(logo)),
      pTextPicture(nullptr),
      font(u"CENSCBK.ttf") {
  if (title) {
    size_t n = 0;
    // Stops at 21 characters, which leaves the last element of szTitle for the terminator. A null
    // title leaves the array zeroed.
    for (; n < TOURNAMENT_TITLE_CHARS && title[n]; ++n) szTitle[n] = title[n];
    szTitle[n] = 0;
  }
  AddSkinImage(this, 0, TOURNAMENT_INFO_BG, "tournamentBG");
  AddSkinImage(this, 1, TOURNAMENT_INFO_TOP, "tournamentBGTop");
  AddSkinImage(this, 1, TOURNAMENT_INFO_BOTTOM, "tournamentBGBottom");
  AddSkinButton(this, 3, TOURNAMENT_INFO_BACK, "tournamentInfoBack", "tournamentInfoBackPushed",
                "tournamentInfoBackPushed", nullptr);
  if (CTextLabel* label = AddLabel(this, 2, TOURNAMENT_INFO_TITLE, kTitleRect, u"Century Schoolbook", 12, 500,
                                   kTitleColour, DT_CENTER))
    label->SetText(szTitle);
  // Up starts disabled because the view is placed at the top of the text.
  if (CWidget* up = AddSkinButton(this, 3, TOURNAMENT_INFO_UP, "tournamentInfoUp", "tournamentInfoUpPushed",
                                  "tournamentInfoUp", "tournamentInfoUpDisabled", true))
    up->SetDisabled(1);
  AddSkinButton(this, 3, TOURNAMENT_INFO_DOWN, "tournamentInfoDown", "tournamentInfoDownPushed",
                "tournamentInfoDown", "tournamentInfoDownDisabled", true);
  // The picture has to exist before the view below is given it.
  LayoutText(0);
  if (auto* view = new (std::nothrow) CScrollView()) {
    view->SetId(TOURNAMENT_INFO_VIEW);
    view->SetImage(pTextPicture);
    const POINT top{0, 0};
    view->SetScrollPos(&top);
    view->SetColourKey(static_cast<int>(kKeyColour));
    view->SetViewRect(&kViewRect);
    AddWidget(4, view);
  }
}

CTournamentInfoScreen::~CTournamentInfoScreen() {
  // The view is detached first, so that it holds no pointer to the freed picture.
  if (auto* view = static_cast<CScrollView*>(FindWidget(TOURNAMENT_INFO_VIEW))) view->SetImage(nullptr);
  DeleteDescription(pTextPicture);
  DeleteDescription(pLogo);
}

// Frees the picture before making the new one, so a view that shows it must be detached
// beforehand, as ResetView does. When the layout fails, pTextPicture is null.
void CTournamentInfoScreen::LayoutText(int) {
  DeleteDescription(pTextPicture);
  pTextPicture = LayOutDescription(rows, pLogo);
}

void CTournamentInfoScreen::ResetView() {
  auto* view = static_cast<CScrollView*>(FindWidget(TOURNAMENT_INFO_VIEW));
  if (view) view->SetImage(nullptr);
  LayoutText(0);
  if (view) {
    view->SetImage(pTextPicture);
    const POINT top{0, 0};
    view->SetScrollPos(&top);
  }
  RedrawScreen(this);
}

int CTournamentInfoScreen::ScrollY() const {
  auto* view = static_cast<CScrollView*>(FindWidget(TOURNAMENT_INFO_VIEW));
  return view ? view->GetScrollPos()->y : 0;
}

bool CTournamentInfoScreen::ScrollUp(CApplication*) {
  if (auto* view = static_cast<CScrollView*>(FindWidget(TOURNAMENT_INFO_VIEW)))
    view->ScrollUp(DESCRIPTION_ROW_HEIGHT);
  RedrawScreen(this);
  // Tests whether one more whole step fits above: true at 13, false at 0.
  return ScrollY() - DESCRIPTION_ROW_HEIGHT >= 0;
}

bool CTournamentInfoScreen::ScrollDown(CApplication*) {
  if (auto* view = static_cast<CScrollView*>(FindWidget(TOURNAMENT_INFO_VIEW)))
    view->ScrollDown(DESCRIPTION_ROW_HEIGHT);
  RedrawScreen(this);
  const int height = pTextPicture ? pTextPicture->GetLogicalHeight() : 0;
  // The last position that fills the view is the picture's height minus 170. For a picture of 300
  // that is 130, so at 117 one more step fits and at 130 none does. Without a picture the limit is
  // negative and the result is false.
  return ScrollY() + DESCRIPTION_ROW_HEIGHT <= height - kViewHeight;
}

int CTournamentInfoScreen::Draw(CDrawSurface* surface) {
  if (!surface) return 1;
  surface->BeginDraw();
  // The title is kept out of the widget pass and painted after it in the larger font; otherwise
  // the widget pass would paint it too.
  ShowWidget(this, TOURNAMENT_INFO_TITLE, false);
  CScreen::Draw(surface);
  if (auto* title = static_cast<CTextLabel*>(FindWidget(TOURNAMENT_INFO_TITLE))) {
    title->CreateFont(u"Century Schoolbook", 16, 0, 600, 0, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0);
    title->SetText(szTitle);
    title->SetVisible(1);
    title->Draw(surface);
  }
  surface->EndDraw();
  return 1;
}

LRESULT CTournamentInfoScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam,
                                         BOOL* handled) {
  if (HandleScreenStart(this, app, message, wParam, lParam, handled, &pPrevious)) return 0;
  if (message != UIM_NOTIFY || HIWORD(wParam) != UIN_CLICKED) return 0;
  CWidget* up = FindWidget(TOURNAMENT_INFO_UP);
  CWidget* down = FindWidget(TOURNAMENT_INFO_DOWN);
  switch (LOWORD(wParam)) {
    case TOURNAMENT_INFO_BACK:
      if (handled) *handled = 1;
      // When the previous screen is this one, null is passed instead, so that Back does not lead
      // to the same screen again.
      ActivateOrMainMenu(pPrevious != this ? pPrevious : nullptr);
      break;
    case TOURNAMENT_INFO_UP: {
      if (handled) *handled = 1;
      const bool more = ScrollUp(app);
      // The arrow pressed follows the result of the scroll; the opposite one is enabled because
      // there is now text to go back to.
      if (up) up->SetDisabled(more ? 0 : 1);
      if (down) down->SetDisabled(0);
      // ScrollUp drew before the arrows changed state, so another draw is needed to show them.
      RedrawScreen(this);
      break;
    }
    case TOURNAMENT_INFO_DOWN: {
      if (handled) *handled = 1;
      const bool more = ScrollDown(app);
      if (down) down->SetDisabled(more ? 0 : 1);
      if (up) up->SetDisabled(0);
      RedrawScreen(this);
      break;
    }
    default:
      break;
  }
  return 0;
}
