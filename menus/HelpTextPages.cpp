#include "menus/HelpTextPages.h"

#include "menus/HelpTexts.h"

namespace {
constexpr const char* CONTROLS_STYLES[] = {"HelpHeader", "HelpText", "HelpTextBold", "HelpTextBoldItalic"};
constexpr const char* PAGE_STYLES[] = {"HelpHeader", "HelpText", "HelpTextBold"};
}  // namespace

// The three pages differ only in their background, styles and rows.
#define HELP_TEXT_PAGE(Class, background, styles, rows)                                 \
  Class::Class() {                                                                      \
    AddBackground(background);                                                          \
    ShowFirstRendering();                                                               \
  }                                                                                     \
  int Class::Draw(CDrawSurface* surface) { return DrawWithMark(surface, u"1/1"); }      \
  LRESULT Class::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, \
                           BOOL* handled) {                                             \
    HandlePageMessage(app, message, wParam, lParam, handled);                           \
    return 0;                                                                           \
  }                                                                                     \
  void Class::FillText() {                                                              \
    RegisterStyles(styles);                                                             \
    AppendSubPages(rows());                                                             \
  }

HELP_TEXT_PAGE(CHelpControlsPage, "helpBGControls", CONTROLS_STYLES, ControlsRows)
HELP_TEXT_PAGE(CHelpOnlinePage, "helpBGOnline", PAGE_STYLES, OnlineRows)
HELP_TEXT_PAGE(CHelpScoringPage, "helpBGScoring", PAGE_STYLES, ScoringRows)
