// A service's backends as one table of {name, start} entries, in the order
// they are offered, and the message for a name that none of them has.
#pragma once

#include <cstring>
#include <string>

namespace kolva {

template <class Entry, size_t N>
const Entry* FindBackend(const Entry (&table)[N], const char* name) {
  for (const Entry& entry : table)
    if (name && std::strcmp(entry.name, name) == 0) return &entry;
  return nullptr;
}

// `unknown video backend "sld" (choices: sdl, headless)`
template <class Entry, size_t N>
std::string UnknownBackendMessage(const char* service, const char* name, const Entry (&table)[N]) {
  std::string text = std::string("unknown ") + service + " backend \"" + (name ? name : "") + "\" (choices: ";
  for (size_t i = 0; i < N; ++i) text += std::string(i ? ", " : "") + table[i].name;
  return text + ")";
}

// Where the last failed choice of a backend says why, for PlatformBackendError.
void SetBackendError(const std::string& text);

}  // namespace kolva
