/*
 * Parses HOST[:PORT] into a numeric address plus the host name as typed, and stores both with the
 * port in the registry. ParseServiceAddress checks the syntax first, port and then host, and only
 * then lets Resolve do a lookup, which may go to the network. WriteServiceAddress takes the filled
 * structure.
 */
#include "ServiceAddress.h"

#include <arpa/inet.h>
#include <netdb.h>

#include "netrelay/wire/TransportRegistry.h"
#include "platform/registry.h"

namespace {

// The game's index among the transport's game names.
constexpr LONG kKolvaGame = 4;

bool IsHostName(const std::string& name) {
  if (name.empty() || name.size() > 253) return false;
  size_t label = 0;
  for (size_t i = 0; i <= name.size(); ++i) {
    // A dot is supplied one step past the end, so the last label gets the same checks as the
    // others.
    char c = i < name.size() ? name[i] : '.';
    if (c == '.') {
      // The zero test comes first so that name[i - 1] is not read at index 0. For `a-.b`, i and
      // label are both 2 at the dot, name[1] is the hyphen, and the name is refused.
      if (label == 0 || label > 63 || name[i - 1] == '-' || name[i - label] == '-') return false;
      label = 0;
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-') {
      ++label;
    } else {
      return false;
    }
  }
  return true;
}

bool ParsePort(const std::string& text, uint16_t* port) {
  // Five digits at most keep stoul from overflowing or throwing; 65536 still passes here and is
  // refused by the range test.
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  unsigned long value = std::stoul(text);
  if (value == 0 || value > 65535) return false;
  *port = static_cast<uint16_t>(value);
  return true;
}

// The first IPv4 address of the host; an address in dotted form stands for
// itself. The transport cannot use the any and broadcast addresses.
bool Resolve(const std::string& host, std::string* address) {
  in_addr a{};
  if (inet_pton(AF_INET, host.c_str(), &a) != 1) {
    // Short and hexadecimal forms ("127.1") are not taken for addresses.
    if (host.find_first_not_of("0123456789.") == std::string::npos) return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return false;
    a = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
  }
  if (a.s_addr == htonl(INADDR_ANY) || a.s_addr == htonl(INADDR_NONE)) return false;
  char text[INET_ADDRSTRLEN];
  if (!inet_ntop(AF_INET, &a, text, sizeof text)) return false;
  *address = text;
  return true;
}

bool WriteText(const WCHAR* name, const std::string& text) {
  // The size counts the terminating zero, so it is stored along with the 8-bit text.
  return SetKeyVal(kKolvaGame, name, reinterpret_cast<const BYTE*>(text.c_str()), DWORD(text.size() + 1),
                   REG_BINARY);
}

}  // namespace

bool ParseServiceAddress(const std::string& text, ServiceAddress* out, std::string* error) {
  size_t colon = text.rfind(':');
  // Without a colon this takes the whole text and out->port keeps its value. `::1` splits into the
  // host `:` and port 1, and then fails as a host name.
  std::string host = text.substr(0, colon);
  if (colon != std::string::npos && !ParsePort(text.substr(colon + 1), &out->port)) {
    *error = "the port of " + text + " is not a number from 1 to 65535";
    return false;
  }
  if (!IsHostName(host)) {
    *error = "\"" + host + "\" is not a host name or IPv4 address";
    return false;
  }
  if (!Resolve(host, &out->address)) {
    *error = host + " has no IPv4 address the service can be reached at";
    return false;
  }
  out->hostName = host;
  return true;
}

bool WriteServiceAddress(const ServiceAddress& service) {
  // Widened because REG_DWORD data is four bytes and the port field has two.
  const DWORD port = service.port;
  return WriteText(u"URL", service.address) && WriteText(u"HOSTNAME", service.hostName) &&
         SetKeyVal(kKolvaGame, u"Port", reinterpret_cast<const BYTE*>(&port), sizeof port, REG_DWORD);
}
