#include "online/client/LogoAssembly.h"

#include <cstring>

#include "framework/gfx/RasterImage.h"
#include "netrelay/DownloadBlob.h"
#include "platform/imagekit.h"

static_assert(CLogoAssembly::kChunk == kLogoChunkBytes && CLogoAssembly::kBlock == kLogoBlockBytes);

CLogoAssembly::Step CLogoAssembly::Add(const uint8_t* data, size_t length) {
  if (!data || length == 0) {
    // After full chunks the empty answer ends a logo whose size is a
    // multiple of the chunk; Decode tells a whole one from a broken one.
    return chunks_ > 0 ? Step::kComplete : Step::kFailed;
  }
  // A logo larger than the block cannot be one of ours: never write past it.
  if (length_ + length > kBlock) {
    Reset();
    return Step::kFailed;
  }
  if (!block_) block_.reset(new uint8_t[kBlock]);
  std::memcpy(block_.get() + length_, data, length);
  length_ += length;
  if (length == kChunk) {
    ++chunks_;
    return Step::kNextChunk;
  }
  return Step::kComplete;
}

CRasterImage* CLogoAssembly::Decode() {
  BYTE* pixels = nullptr;
  LONG width = 0, height = 0;
  const bool ok =
      block_ && length_ > 0 &&
      ImageKitDecode(block_.get(), static_cast<DWORD>(length_), IMAGEKIT_FORMAT_JPEG, &pixels, &width, &height);
  Reset();
  if (!ok) return nullptr;
  CRasterImage* logo = new CRasterImage(nullptr, CRasterImage::kHeap, 0, 0, 3, 1);
  logo->AttachPixels(pixels, CRasterImage::kHeap, width, height, 3, 1);
  logo->UpdateStride();
  // The kit hands out the bottom row first.
  logo->FlipVertical();
  return logo;
}

void CLogoAssembly::Reset() {
  block_.reset();
  chunks_ = 0;
  length_ = 0;
}
