// The row markup parser on any text: a name it yields is a non-empty piece
// of a row that begins with "<", without spaces or apostrophes.
#include <cstdlib>
#include <string_view>

#include "framework/ui/RowMarkup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view row(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> name = GetImageName(row);
  if (!name) return 0;
  if (name->empty() || row.empty() || row[0] != '<' || row.find(*name) == std::string_view::npos ||
      name->find_first_of(" '") != std::string::npos) {
    abort();
  }
  return 0;
}
