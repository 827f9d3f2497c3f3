// The one-tag picture markup of text rows (help pages, tournament texts):
// a row "<img src = 'NAME'>" names the skin picture NAME instead of text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The picture a row names, or none for a text row. Only the shape is read
// (neither the tag nor the attribute word is checked): a row that begins
// with "<" and holds five tokens names its fifth. The row is not changed.
std::optional<std::string> GetImageName(std::string_view row);
