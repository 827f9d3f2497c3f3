// Network byte order helpers. Kept apart from the host's socket headers,
// whose versions of these names are macros.
#define KOLVA_SOCKET_IMPLEMENTATION
#include "platform/socket.h"

#include <cstring>

namespace kolva_ws {

u_short htons(u_short v) {
  const unsigned char b[2] = {static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
  u_short out;
  std::memcpy(&out, b, 2);
  return out;
}
u_short ntohs(u_short v) { return htons(v); }
u_long htonl(u_long v) {
  const unsigned char b[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                              static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
  u_long out;
  std::memcpy(&out, b, 4);
  return out;
}
u_long ntohl(u_long v) {
  unsigned char b[4];
  std::memcpy(b, &v, 4);
  return (static_cast<u_long>(b[0]) << 24) | (static_cast<u_long>(b[1]) << 16) | (static_cast<u_long>(b[2]) << 8) |
         b[3];
}

}  // namespace kolva_ws
