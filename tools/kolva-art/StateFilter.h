// Derives a state's look from the item's one drawing: pressed (darker and a
// pixel down-right), disabled (faded grey), highlighted (brighter with a warm
// rim) and shine (bright with a white rim). Works on a cairo ARGB32 layer.
#pragma once

#include <cairo.h>

#include <string>

namespace art {

// The filter a state uses unless the item names another one.
std::string DefaultFilter(const std::string& state);

// Applies the named filter in place; false for an unknown name.
bool ApplyFilter(cairo_surface_t* layer, const std::string& filter);

}  // namespace art
