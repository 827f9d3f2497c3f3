// The game's recurring pictures, drawn with cairo: the seven ball colours
// with a white or dark mark each (so colour-blind players can tell them
// apart by shape), the black ball, the joker, the four bombs, glossy buttons,
// arrows, cups and the board.
#pragma once

#include <cairo.h>

#include <string>

namespace art {

struct Rgba;

// The seven ball colours 0 to 6.
Rgba BallColour(int colour);

// A ball of colour 0 to 6, -1 black, -2 joker (frame 0 or 1) centred at cx, cy.
void DrawBall(cairo_t* cr, double cx, double cy, double r, int colour, int frame, bool mark);
// The colour's mark alone (used by the help pictures and the contact sheet).
void DrawMark(cairo_t* cr, double cx, double cy, double r, int colour);
// Bomb kinds 0 Crossfire, 1 Dynamite across, 2 Dynamite upright, 3 Fatman.
void DrawBomb(cairo_t* cr, double cx, double cy, double r, int kind);
// A glossy rounded button face with an optional label.
void DrawButton(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgba& base,
                const std::string& label, const Rgba& fg, double size, const std::string& font);
void DrawArrow(cairo_t* cr, double x, double y, double w, double h, const std::string& dir, const Rgba& fill);
void DrawCup(cairo_t* cr, double x, double y, double w, double h, const Rgba& metal);
// A board of n x n recessed cells of `cell` pixels from x, y.
void DrawBoard(cairo_t* cr, double x, double y, int n, double cell, const Rgba& base, const Rgba& line);
void DrawStar(cairo_t* cr, double cx, double cy, double r, double inner, int points);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

}  // namespace art
