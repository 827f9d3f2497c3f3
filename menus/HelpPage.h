// Base of the help pages: rows of styled text (or skin pictures named by the
// row markup) rendered once per sub-page into a page image 240 pixels wide,
// shown through a scroll view over the page's background and scrolled in
// rows of 14 pixels; Left and Right step between sub-pages.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/ui/Screen.h"
#include "framework/ui/TextRow.h"
#include "game/app/WidgetIds.h"
#include "platform/gdi.h"

class CFontRegistry;
class CRasterImage;
class CScrollView;
class CSkin;
struct HelpRow;

constexpr int IDC_HELP_BG = 520;
constexpr int IDC_HELP_DOWN = 522;
constexpr int IDC_HELP_UP = 523;
constexpr int IDC_HELP_LEFT = 524;
constexpr int IDC_HELP_RIGHT = 525;
constexpr int IDC_HELP_VIEW = 526;

constexpr int HELP_ROW_HEIGHT = 14;
constexpr RECT HELP_VIEW_RECT = {35, 72, 203, 253};
constexpr RECT HELP_PAGE_MARK_RECT = {31, 267, 70, 307};
constexpr COLORREF HELP_TEXT_COLOUR = 0x000051;
constexpr int kHelpSubPageLists = 4;

// A page image owns its pixels, which the image record does not free itself.
struct PageImageRelease {
  void operator()(CRasterImage* image) const;
};

class CHelpPage : public CScreen {
 public:
  CHelpPage();
  ~CHelpPage() override;

  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

  // One row step; true when a further step the same way fits.
  virtual bool ScrollUp(CApplication* app);
  virtual bool ScrollDown(CApplication* app);
  // Registers the page's styles and appends its rows.
  virtual void FillText();
  // Replaces the page image with a rendering of the current sub-page.
  virtual void RenderPage();
  // Renders the current sub-page again and shows it from its top; true when
  // the sub-page lies strictly between the first and the last.
  virtual bool ResetView(CApplication* app);
  virtual std::optional<std::string> GetImageName(const char* text);

  int GetPageHeight();

  int GetSubPage() const { return nSubPage; }
  int GetGameType() const { return nGameType; }
  // Empty for a list the page does not have.
  const std::vector<CTextRow>& GetRows(int list) const;
  CRasterImage* GetPageImage() const { return pPageImage.get(); }
  CScrollView* GetView() const;

 protected:
  // The construction steps after the base constructor (and after the
  // game-types page's own widgets): background, text, scroll view, Down.
  void AddBackground(const char* picture);
  void ShowFirstRendering();

  void RegisterStyles(std::span<const char* const> styles);
  void AppendRows(int list, std::span<const HelpRow> rows);

  // Clicks of Back and of 522 to 525 as every page answers them; false for
  // any other id.
  bool OnPageButton(CApplication* app, int id);
  // The message handling the four pages share: the common keys, clicks
  // (OnOwnButton first, then the page buttons; every click is handled) and
  // the effect when the page is shown.
  void HandlePageMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled);
  // Every sub-page of `pages` to its list, in order.
  void AppendSubPages(std::span<const std::span<const HelpRow>> pages);
  // The widgets and the page mark.
  int DrawWithMark(CDrawSurface* surface, const char16_t* mark);
  // Down disabled when a first step from the top would not fit, Up
  // disabled; the whole page drawn again.
  void ResetScrollButtons(CApplication* app);
  // Drawn at once when an application is given.
  void SetButtonDisabled(int id, bool disabled, CApplication* app = nullptr);

  // The game-types page's own buttons; false for an id it does not own.
  virtual bool OnOwnButton(CApplication* app, int id);

  std::vector<CTextRow> aRows[kHelpSubPageLists];
  int nSubPage = 0;
  // One sub-page per type until the game-types page says otherwise.
  int anSubPageCount[3] = {1, 1, 1};
  int nGameType = 0;
  std::unique_ptr<CRasterImage, PageImageRelease> pPageImage;
  std::unique_ptr<CFontRegistry> pFonts;
  RECT rcView = HELP_VIEW_RECT;

 private:
  // The height an image row takes, or none when the skin has no such item
  // (the row is then drawn as text).
  std::optional<int> ImageRowHeight(CSkin* skin, const CTextRow& row, std::string* name);
  void DrawImageRow(CSkin* skin, const std::string& name, const RECT& row);
  void DrawTextRow(const CTextRow& row, const RECT& rect);
};

// Returns to a new help contents screen.
void ReturnToHelpContents();
