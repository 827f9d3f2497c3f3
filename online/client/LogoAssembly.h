// The chunks of one logo joined in one block, per client. A chunk of the
// full size asks for the next; a shorter one, or the empty answer after full
// chunks, ends the logo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class CRasterImage;

class CLogoAssembly {
 public:
  enum class Step {
    kNextChunk,  // a full chunk: ask for the next one at NextOffset
    kComplete,   // the logo's bytes are joined: Decode them
    kFailed,     // nothing usable: the record goes without logo
  };

  // One NET_DOWNLOAD's data (null and 0 for the empty or failed answer).
  Step Add(const uint8_t* data, size_t length);
  size_t NextOffset() const { return chunks_ * kChunk; }
  // The joined bytes decoded as JPEG, upright; null when they do not decode.
  // The assembly starts afresh afterwards either way.
  CRasterImage* Decode();
  void Reset();

  static constexpr size_t kChunk = 10240;
  static constexpr size_t kBlock = 32000;

 private:
  std::unique_ptr<uint8_t[]> block_;
  size_t chunks_ = 0;
  size_t length_ = 0;
};
