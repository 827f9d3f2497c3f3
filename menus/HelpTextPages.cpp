/*
 * Three one-page help screens are built from constant records that pair a background and style
 * list with a function yielding the rows. The constructor draws on its record in order, and the
 * message handling is left wholly to the base.
 */
#include "menus/HelpTextPages.h"

namespace {

constexpr const char* kControlsStyles[] = {"HelpHeader", "HelpText", "HelpTextBold", "HelpTextBoldItalic"};
constexpr const char* kPageStyles[] = {"HelpHeader", "HelpText", "HelpTextBold"};

const HelpPageContent kControls = {"helpBGControls", kControlsStyles, ControlsRows};
const HelpPageContent kOnline = {"helpBGOnline", kPageStyles, OnlineRows};
const HelpPageContent kScoring = {"helpBGScoring", kPageStyles, ScoringRows};

}  // namespace

// FillText reads m_content, which is bound only after the base constructor has run, so the steps
// that need the record start here.
CHelpTextPage::CHelpTextPage(const HelpPageContent& content) : m_content(content) {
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

CHelpControlsPage::CHelpControlsPage() : CHelpTextPage(kControls) {}
CHelpOnlinePage::CHelpOnlinePage() : CHelpTextPage(kOnline) {}
CHelpScoringPage::CHelpScoringPage() : CHelpTextPage(kScoring) {}
