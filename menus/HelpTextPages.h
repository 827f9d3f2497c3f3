// The help pages of one sub-page each: Controls, Online Play and Scoring.
#pragma once

#include "menus/HelpPage.h"

class CHelpControlsPage : public CHelpPage {
 public:
  CHelpControlsPage();
  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;
  void FillText() override;
};

class CHelpOnlinePage : public CHelpPage {
 public:
  CHelpOnlinePage();
  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;
  void FillText() override;
};

class CHelpScoringPage : public CHelpPage {
 public:
  CHelpScoringPage();
  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;
  void FillText() override;
};
