#include "framework/ui/RowMarkup.h"

namespace {

// strtok's rule over a view the caller keeps, so parses never share state:
// skip leading delimiters, take up to the next delimiter, consume it.
std::optional<std::string_view> NextToken(std::string_view* rest, std::string_view delimiters) {
  const size_t start = rest->find_first_not_of(delimiters);
  if (start == std::string_view::npos) {
    *rest = {};
    return std::nullopt;
  }
  const size_t end = rest->find_first_of(delimiters, start);
  const std::string_view token = rest->substr(start, end == std::string_view::npos ? end : end - start);
  *rest = end == std::string_view::npos ? std::string_view() : rest->substr(end + 1);
  return token;
}

}  // namespace

std::optional<std::string> GetImageName(std::string_view row) {
  std::string_view rest = row;
  const std::optional<std::string_view> tag = NextToken(&rest, "<");
  if (!tag || tag->data() == row.data()) return std::nullopt;
  // The tag's words, within the tag: tag word, attribute word, equals sign,
  // name.
  std::string_view words = *tag;
  constexpr std::string_view kDelimiters[] = {" ", " =", " '", " '"};
  std::optional<std::string_view> token;
  for (std::string_view delimiters : kDelimiters)
    if (!(token = NextToken(&words, delimiters))) return std::nullopt;
  return std::string(*token);
}
