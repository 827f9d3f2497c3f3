// The byte array a NET_DOWNLOAD carries, and the sizes in which the game
// fetches its logos. Shared with the game, which reads and frees the array.
#pragma once

#include <cstddef>

// Data length (int32), number (int32), name (30 bytes), the data, 2 bytes.
inline constexpr size_t kBlobHeaderBytes = 38;
inline constexpr size_t kBlobExtraBytes = 40;
inline constexpr size_t kBlobNameBytes = 30;
// The game asks for a logo in chunks of this size...
inline constexpr size_t kLogoChunkBytes = 10240;
// ...and joins them in a block of this size: no logo is larger. A service
// may also send a whole logo at once.
inline constexpr size_t kLogoBlockBytes = 32000;
