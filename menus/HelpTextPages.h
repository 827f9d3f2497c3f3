// The help pages of one sub-page each: Controls, Online Play and Scoring.
// They differ only in their background, text styles and rows.
#pragma once

#include <span>

#include "menus/HelpPage.h"
#include "menus/HelpTexts.h"

struct HelpPageContent {
  const char* background;
  std::span<const char* const> styles;
  HelpSubPages (*rows)();
};

class CHelpTextPage : public CHelpPage {
 public:
  explicit CHelpTextPage(const HelpPageContent& content);
  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;
  void FillText() override;

 private:
  const HelpPageContent& m_content;
};

class CHelpControlsPage : public CHelpTextPage {
 public:
  CHelpControlsPage();
};

class CHelpOnlinePage : public CHelpTextPage {
 public:
  CHelpOnlinePage();
};

class CHelpScoringPage : public CHelpTextPage {
 public:
  CHelpScoringPage();
};
