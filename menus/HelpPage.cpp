/*
 * Turns lists of text and picture rows into one tall image and shows part of it through a scroll
 * view. FillText supplies the rows, RenderPage draws those of nSubPage into pPageImage, and
 * ShowFirstRendering or ResetView hands that image to the view. The page owns the image and the
 * view gets a bare pointer, so each new rendering must be followed by SetImage. Clicks go from
 * HandlePageMessage to OnOwnButton of the derived page first, then to OnPageButton.
 */
#include "menus/HelpPage.h"

#include <new>

#include "framework/app/Application.h"
#include "framework/gfx/Blit.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/gfx/Fill.h"
#include "framework/gfx/RasterImage.h"
#include "framework/gfx/TextInImage.h"
#include "framework/skin/Skin.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/FontRegistry.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/Messages.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/RepeatButton.h"
#include "framework/ui/RowMarkup.h"
#include "framework/ui/ScrollView.h"
#include "framework/ui/SkinPicture.h"
#include "framework/ui/TextLabel.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "game/model/GameModel.h"
#include "menus/HelpTexts.h"

namespace {

constexpr UINT kHelpLayers = 4;
// Fills the page image and is also the view's colour key, which lets the background picture show
// around the text.
constexpr COLORREF kPageWhite = 0xFFFFFF;
constexpr COLORREF kTextBack = 0x0000FF;
constexpr int kEffectPageShown = 10;

struct Style {
  const char* name;
  LONG height;
  LONG width;
  LONG weight;
};

constexpr Style kStyles[] = {
    {"HelpHeader", 17, 7, 700},
    {"HelpText", 13, 5, 400},
    {"HelpTextBold", 13, 5, 700},
    {"HelpTextBoldItalic", 13, 5, 700},
};

// The starting states fit the top of a first sub-page: nothing lies above or to the left. Right
// starts disabled as well, until a page with several sub-pages enables it.
struct PageButton {
  int id;
  bool repeats;
  const char* normal;  // also the focused picture
  const char* pressed;
  const char* disabled;
  bool startsDisabled;
};

// Back uses its pressed picture when focused.
constexpr PageButton kButtons[] = {
    {IDC_HELP_BACK, false, "helpBack", "helpBackPushed", nullptr, false},
    {IDC_HELP_DOWN, true, "helpDown", "helpDownPushed", "helpDownDisabled", false},
    {IDC_HELP_UP, true, "helpUp", "helpUpPushed", "helpUpDisabled", true},
    {IDC_HELP_LEFT, false, "helpLeft", "helpLeftPushed", "helpLeftDisabled", true},
    {IDC_HELP_RIGHT, false, "helpRight", "helpRightPushed", "helpRightDisabled", true},
};

// The band an image row takes: its height rounded up to whole rows, plus one.
int ImageBand(int h) { return (h + HELP_ROW_HEIGHT - 1) / HELP_ROW_HEIGHT * HELP_ROW_HEIGHT + 1; }

CSkin* MenuSkin() { return g_appState.menuSkin.Get(); }

CDrawSurface* SurfaceOf(CApplication* app) { return app ? app->GetSurface() : nullptr; }

bool SoundOn() {
  CGameModel* model = GetGameModel();
  return model && model->IsSoundOn();
}

}  // namespace

// Run by the owning pointer on reset and destruction, which skips null, so the image needs no
// test.
void PageImageRelease::operator()(CRasterImage* image) const {
  image->FreePixels();
  delete image;
}

void ReturnToHelpContents() {
  if (CScreen* contents = g_appState.helpContents.NewScreen()) contents->Activate();
}

CHelpPage::CHelpPage() : CScreen(kHelpLayers, SCREEN_HELP, 0, 0, 240, 320), pFonts(new CFontRegistry()) {
  CSkin* skin = MenuSkin();
  for (const PageButton& item : kButtons) {
    CPushButton* button = item.repeats ? new CRepeatButton(item.id) : new CPushButton(item.id);
    const SSkinPicture at = LookUpPicture(skin, item.normal);
    button->SetRect(at.x, at.y, at.x + at.w, at.y + at.h);
    const char* focused = item.id == IDC_HELP_BACK ? item.pressed : item.normal;
    SetButtonPictures(button, skin, item.normal, item.pressed, focused, item.disabled);
    button->SetDisabled(item.startsDisabled);
    AddWidget(1, button);
  }
}

CHelpPage::~CHelpPage() = default;

int CHelpPage::Draw(CDrawSurface* surface) { return CScreen::Draw(surface); }

// Does nothing by itself; a derived page passes its messages to HandlePageMessage.
LRESULT CHelpPage::OnMessage(CApplication*, UINT, WPARAM, LPARAM, BOOL*) { return 0; }

void CHelpPage::AddBackground(const char* picture) {
  const SSkinPicture background = LookUpPicture(MenuSkin(), picture);
  AddWidget(0, new CImageWidget(IDC_HELP_BG, 0, 0, 240, 320, background.image));
}

// Kept out of the CHelpPage constructor, where the virtual FillText would still be the empty one.
// A derived constructor calls it once its own state is set.
void CHelpPage::ShowFirstRendering() {
  FillText();
  RenderPage();
  auto* view = new CScrollView();
  view->SetId(IDC_HELP_VIEW);
  view->SetImage(pPageImage.get());
  view->SetViewRect(&rcView);
  const POINT top{0, 0};
  view->SetScrollPos(&top);
  view->SetColourKey(static_cast<int>(kPageWhite));
  AddWidget(2, view);
  // Down needs room for a whole step. With rows of 10, a page of 20 text rows is 201 high; in a
  // view of 195 that leaves 6, so Down is disabled.
  SetButtonDisabled(IDC_HELP_DOWN, HELP_ROW_HEIGHT > GetPageHeight() - (rcView.bottom - rcView.top));
}

// Null until ShowFirstRendering has added the view.
CScrollView* CHelpPage::GetView() const { return static_cast<CScrollView*>(FindWidget(IDC_HELP_VIEW)); }

void CHelpPage::FillText() {}

void CHelpPage::RegisterStyles(std::span<const char* const> styles) {
  for (const char* name : styles)
    for (const Style& style : kStyles)
      if (std::string_view(style.name) == name)
        pFonts->AddFont(style.name, u"Arial", style.height, style.width, style.weight, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                        0);
}

void CHelpPage::AppendRows(int list, std::span<const HelpRow> rows) {
  if (list < 0 || list >= kHelpSubPageLists) return;
  // The font is looked up here, so RegisterStyles must have run before rows are appended.
  for (const HelpRow& row : rows) aRows[list].emplace_back(row.text, pFonts->GetFont(row.style));
}

std::optional<std::string> CHelpPage::GetImageName(const char* text) {
  return text ? ::GetImageName(text) : std::nullopt;
}

// The empty static list gives a valid reference to return for a position out of range.
const std::vector<CTextRow>& CHelpPage::GetRows(int list) const {
  static const std::vector<CTextRow> none;
  return list >= 0 && list < kHelpSubPageLists ? aRows[list] : none;
}

// Gives the height of a picture row and sets the name. A text row, or a picture the skin lacks,
// gives no value and is then measured and drawn as text.
std::optional<int> CHelpPage::ImageRowHeight(CSkin* skin, const CTextRow& row, std::string* name) {
  std::optional<std::string> image = GetImageName(row.GetText());
  if (!image) return std::nullopt;
  LONG w = 0, h = 0;
  if (!skin || !skin->GetItemPixels(image->c_str(), &w, &h)) return std::nullopt;
  *name = std::move(*image);
  return static_cast<int>(h);
}

// Must add up the same bands that RenderPage steps by, or the last rows would not fit. With rows
// of 10, three text rows and a picture 25 high give 30 + 31 + 1 = 62.
int CHelpPage::GetPageHeight() {
  CSkin* skin = MenuSkin();
  int height = 0;
  for (const CTextRow& row : GetRows(nSubPage)) {
    std::string name;
    const std::optional<int> h = ImageRowHeight(skin, row, &name);
    height += h ? ImageBand(*h) : HELP_ROW_HEIGHT;
  }
  return height + 1;
}

void CHelpPage::DrawImageRow(CSkin* skin, const std::string& name, const RECT& row) {
  CRasterImage* picture = skin->GetImage(name.c_str());
  if (!picture) return;
  const LONG w = picture->GetLogicalWidth(), h = picture->GetLogicalHeight();
  // Centres the picture across the column: 60 wide in 200 starts at 70. Downwards it moves by half
  // of what exceeds whole rows: 25 high with rows of 10 starts 2 lower.
  const LONG left = row.left + (row.right - row.left - w) / 2, top = row.top + (h % HELP_ROW_HEIGHT) / 2;
  // A picture wider than the column starts left of the page, and a tall
  // last one reaches below it: the blit keeps only what lies on the page.
  Blit(pPageImage.get(), left, top, left + w - 1, top + h - 1, picture, 0, 0, 1);
}

void CHelpPage::DrawTextRow(const CTextRow& row, const RECT& rect) {
  const std::u16string text = row.GetWideText();
  // An empty row still takes its band in RenderPage and so serves as a blank line.
  if (text.empty()) return;
  DrawTextInImage(pPageImage.get(), &rect, text.c_str(), DT_VCENTER, HELP_TEXT_COLOUR, kTextBack, 100, 0,
                  row.GetFont());
}

void CHelpPage::RenderPage() {
  // The old image goes before the new one is made, so the two are not held together. The view's
  // pointer is stale from here until the caller sets the new image, and nothing may draw in
  // between.
  pPageImage.reset();
  const LONG height = GetPageHeight();
  std::unique_ptr<CRasterImage, PageImageRelease> image(
      new CRasterImage(nullptr, CRasterImage::kHeap, 240, height, 3, 1));
  // On failure pPageImage stays null, and that is what the view is given.
  if (!image->AllocatePixels()) return;
  FillRect(image.get(), 0, 0, 239, height - 1, kPageWhite);
  pPageImage = std::move(image);
  CSkin* skin = MenuSkin();
  // The rectangle stays one row high; after a picture it moves down by the whole band.
  RECT row{0, 0, rcView.right - rcView.left, HELP_ROW_HEIGHT};
  for (const CTextRow& text : GetRows(nSubPage)) {
    std::string name;
    const std::optional<int> h = ImageRowHeight(skin, text, &name);
    const int band = h ? ImageBand(*h) : HELP_ROW_HEIGHT;
    if (h)
      DrawImageRow(skin, name, row);
    else
      DrawTextRow(text, row);
    OffsetRect(&row, 0, band);
  }
}

bool CHelpPage::ScrollDown(CApplication* app) {
  CScrollView* view = GetView();
  if (!view) return false;
  view->ScrollDown(HELP_ROW_HEIGHT);
  if (CDrawSurface* surface = SurfaceOf(app)) Draw(surface);
  // Tells whether one more step fits. With rows of 10, a page of 201 and a view of 100, position
  // 90 still allows a step (100 <= 101), but position 100 does not.
  return view->GetScrollPos()->y + HELP_ROW_HEIGHT <= GetPageHeight() - (rcView.bottom - rcView.top);
}

bool CHelpPage::ScrollUp(CApplication* app) {
  CScrollView* view = GetView();
  if (!view) return false;
  view->ScrollUp(HELP_ROW_HEIGHT);
  if (CDrawSurface* surface = SurfaceOf(app)) Draw(surface);
  // True while a whole row remains above: at 10 another step fits, at 0 none does.
  return view->GetScrollPos()->y - HELP_ROW_HEIGHT >= 0;
}

bool CHelpPage::ResetView(CApplication* app) {
  RenderPage();
  if (CScrollView* view = GetView()) {
    view->SetImage(pPageImage.get());
    const POINT top{0, 0};
    view->SetScrollPos(&top);
  }
  if (CDrawSurface* surface = SurfaceOf(app)) Draw(surface);
  const int last = nGameType >= 0 && nGameType < 3 ? anSubPageCount[nGameType] - 1 : 0;
  // True when there is a sub-page on both sides, which tells the caller whether the button just
  // used stays enabled. Of three, going from 0 to 1 gives true; going on to 2 gives false and
  // disables Right.
  return nSubPage != 0 && nSubPage != last;
}

// Without an app only the state changes and nothing is drawn, which suits constructors and callers
// that redraw the whole page afterwards.
void CHelpPage::SetButtonDisabled(int id, bool disabled, CApplication* app) {
  CWidget* widget = FindWidget(id);
  if (!widget) return;
  widget->SetDisabled(disabled);
  if (CDrawSurface* surface = SurfaceOf(app)) widget->Draw(surface);
}

void CHelpPage::ResetScrollButtons(CApplication* app) {
  SetButtonDisabled(IDC_HELP_DOWN, HELP_ROW_HEIGHT > GetPageHeight() - (rcView.bottom - rcView.top));
  SetButtonDisabled(IDC_HELP_UP, true);
  if (CDrawSurface* surface = SurfaceOf(app)) Draw(surface);
}

bool CHelpPage::OnPageButton(CApplication* app, int id) {
  switch (id) {
    case IDC_HELP_BACK:
      ReturnToHelpContents();
      return true;
    // The pressed button is drawn too: the page was drawn with its pressed
    // look before it knew whether a further step fits.
    case IDC_HELP_DOWN:
      SetButtonDisabled(IDC_HELP_DOWN, !ScrollDown(app), app);
      // After a step down there is something above again, so Up is enabled without a test; the Up
      // case mirrors this.
      SetButtonDisabled(IDC_HELP_UP, false, app);
      return true;
    case IDC_HELP_UP:
      SetButtonDisabled(IDC_HELP_UP, !ScrollUp(app), app);
      SetButtonDisabled(IDC_HELP_DOWN, false, app);
      return true;
    case IDC_HELP_LEFT:
      // The button states keep nSubPage in range: Left is disabled on sub-page 0 and Right on the
      // last one.
      --nSubPage;
      SetButtonDisabled(IDC_HELP_LEFT, !ResetView(app));
      SetButtonDisabled(IDC_HELP_RIGHT, false);
      // ResetView has drawn the page with the old button states, so this second drawing shows the
      // new ones.
      ResetScrollButtons(app);
      return true;
    case IDC_HELP_RIGHT:
      ++nSubPage;
      SetButtonDisabled(IDC_HELP_RIGHT, !ResetView(app));
      SetButtonDisabled(IDC_HELP_LEFT, false);
      ResetScrollButtons(app);
      return true;
    default:
      return false;
  }
}

// False passes the click on to OnPageButton.
bool CHelpPage::OnOwnButton(CApplication*, int) { return false; }

void CHelpPage::HandlePageMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) {
  if (HandleCommonMessage(this, app, message, wParam, lParam, handled, COMMON_STANDARD)) return;
  if (message == UIM_NOTIFY && HIWORD(wParam) == UIN_CLICKED) {
    if (handled) *handled = 1;
    if (!OnOwnButton(app, LOWORD(wParam))) OnPageButton(app, LOWORD(wParam));
    return;
  }
  // SoundOn is true only with a model present, so the model is used without another test.
  if (message == UIM_SHOWN && SoundOn()) GetGameModel()->PlayEffect(kEffectPageShown);
}

int CHelpPage::DrawWithMark(CDrawSurface* surface, const char16_t* mark) {
  if (!surface) return 1;
  surface->BeginDraw();
  // Names CScreen::Draw because a derived Draw calls this method, and the virtual one would
  // recurse. The mark is drawn after it to lie on top.
  CScreen::Draw(surface);
  CTextLabel label(HELP_PAGE_MARK_RECT);
  label.SetTextColour(HELP_TEXT_COLOUR);
  label.CreateFont(u"Arial", 12, 0, 600, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
  label.SetTextRect(HELP_PAGE_MARK_RECT);
  label.SetFormat(DT_LEFT | DT_TOP);
  label.SetText(mark);
  label.Draw(surface);
  surface->EndDraw();
  return 1;
}

void CHelpPage::AppendSubPages(std::span<const std::span<const HelpRow>> pages) {
  // Sub-page i goes to list i; AppendRows drops those beyond kHelpSubPageLists.
  for (size_t i = 0; i < pages.size(); ++i) AppendRows(static_cast<int>(i), pages[i]);
}
