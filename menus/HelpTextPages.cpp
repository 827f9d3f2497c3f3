#include "menus/HelpTextPages.h"

namespace {

constexpr const char* CONTROLS_STYLES[] = {"HelpHeader", "HelpText", "HelpTextBold", "HelpTextBoldItalic"};
constexpr const char* PAGE_STYLES[] = {"HelpHeader", "HelpText", "HelpTextBold"};

const SHelpPageContent CONTROLS = {"helpBGControls", CONTROLS_STYLES, ControlsRows};
const SHelpPageContent ONLINE = {"helpBGOnline", PAGE_STYLES, OnlineRows};
const SHelpPageContent SCORING = {"helpBGScoring", PAGE_STYLES, ScoringRows};

}  // namespace

CHelpTextPage::CHelpTextPage(const SHelpPageContent& content) : m_content(content) {
  AddBackground(m_content.background);
  ShowFirstRendering();
}

int CHelpTextPage::Draw(CDrawSurface* surface) { return DrawWithMark(surface, u"1/1"); }

LRESULT CHelpTextPage::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) {
  HandlePageMessage(app, message, wParam, lParam, handled);
  return 0;
}

void CHelpTextPage::FillText() {
  RegisterStyles(m_content.styles);
  AppendSubPages(m_content.rows());
}

CHelpControlsPage::CHelpControlsPage() : CHelpTextPage(CONTROLS) {}
CHelpOnlinePage::CHelpOnlinePage() : CHelpTextPage(ONLINE) {}
CHelpScoringPage::CHelpScoringPage() : CHelpTextPage(SCORING) {}
