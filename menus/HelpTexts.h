// The rows of the help pages: each row's style and its text, already broken
// to fit the 168-pixel column; a text "<img src = 'NAME'>" shows a picture.
#pragma once

#include <span>

struct HelpRow {
  const char* style;
  const char* text;
};

// A page's sub-pages, first to last.
using HelpSubPages = std::span<const std::span<const HelpRow>>;

HelpSubPages ControlsRows();
HelpSubPages OnlineRows();
HelpSubPages ScoringRows();
// By game type: 0 Classic, 1 Bomber, 2 Jumper; any other gives Classic.
HelpSubPages RulesRows(int gameType);
