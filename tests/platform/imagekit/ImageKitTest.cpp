// The image kit: every PNG colour type and BMP depth the skins or logos may
// use decodes to the same bottom-up B, G, R rows; truncated, damaged and
// oversized pictures fail with their reason and never touch memory outside
// the buffers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <vector>

#include "platform/imagekit.h"

// Tables below are laid out by hand.
// clang-format off

namespace {

using Bytes = std::vector<BYTE>;

Bytes ReadFixture(const std::string& name) {
  Bytes b;
  FILE* f = fopen((std::string(KOLVA_FIXTURE_DIR) + "/" + (name.find('/') == std::string::npos ? "fixture/" : "") + name).c_str(), "rb");
  if (!f) {
    ADD_FAILURE() << "missing fixture " << name;
    return b;
  }
  int c;
  while ((c = fgetc(f)) != EOF) {
    b.push_back(static_cast<BYTE>(c));
  }
  fclose(f);
  return b;
}

struct Picture {
  BOOL ok = FALSE;
  ImageKitError error = IMAGEKIT_OK;
  LONG width = 0;
  LONG height = 0;
  Bytes rows;
};

Picture Decode(const Bytes& data, DWORD format) {
  Picture p;
  BYTE* pixels = nullptr;
  p.ok = ImageKitDecode(data.data(), static_cast<DWORD>(data.size()), format, &pixels, &p.width, &p.height);
  p.error = ImageKitLastError();
  if (p.ok) {
    p.rows.assign(pixels, pixels + ImageKitRowBytes(p.width) * p.height);
  } else {
    EXPECT_EQ(pixels, nullptr);
  }
  free(pixels);
  return p;
}

// B, G, R of the pixel at column x of picture row y (row 0 at the top).
std::vector<int> At(const Picture& p, int x, int y) {
  const BYTE* px = &p.rows[ImageKitRowBytes(p.width) * (p.height - 1 - y) + 3 * x];
  return {px[0], px[1], px[2]};
}

// The colour the PNG fixtures hold at (x, y), as B, G, R.
std::vector<int> Expected(int x, int y) { return {255 - x * 60, y * 100, x * 60}; }

TEST(ImageKitPng, EveryColourTypeGivesBottomUpBgr) {
  for (const char* name : {"rgb.png", "rgba.png", "rgb16.png", "palette.png"}) {
    const Picture p = Decode(ReadFixture(name), IMAGEKIT_FORMAT_PNG);
    ASSERT_TRUE(p.ok) << name;
    EXPECT_EQ(p.width, 4) << name;
    EXPECT_EQ(p.height, 3) << name;
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(At(p, x, y), Expected(x, y)) << name << " at " << x << "," << y;
      }
    }
    // Rows of 12 bytes need no padding; the block is exactly 3 of them.
    EXPECT_EQ(p.rows.size(), 36u);
  }
  for (const char* name : {"gray.png", "gray_alpha.png"}) {
    const Picture p = Decode(ReadFixture(name), IMAGEKIT_FORMAT_PNG);
    ASSERT_TRUE(p.ok) << name;
    const int v = 3 * 60 + 2;
    EXPECT_EQ(At(p, 3, 2), (std::vector<int>{v, v, v})) << name;
  }
}

TEST(ImageKitJpeg, ColourAndGrey) {
  const Picture colour = Decode(ReadFixture("colour.jpg"), IMAGEKIT_FORMAT_JPEG);
  ASSERT_TRUE(colour.ok);
  EXPECT_EQ(colour.width, 16);
  EXPECT_EQ(colour.height, 8);
  auto near = [](const std::vector<int>& a, const std::vector<int>& b) {
    for (int i = 0; i < 3; ++i) {
      if (abs(a[i] - b[i]) > 24) return false;
    }
    return true;
  };
  EXPECT_TRUE(near(At(colour, 1, 1), {0, 0, 255}));   // red on the left
  EXPECT_TRUE(near(At(colour, 14, 6), {255, 0, 0}));  // blue on the right
  const Picture grey = Decode(ReadFixture("gray.jpg"), IMAGEKIT_FORMAT_JPEG);
  ASSERT_TRUE(grey.ok);
  EXPECT_TRUE(near(At(grey, 3, 0), {40, 40, 40}));    // dark on top
  EXPECT_TRUE(near(At(grey, 3, 7), {200, 200, 200}));
}

// A BMP file of the given depth over a 3 by 2 picture, with the palette
// or masks that depth needs.
Bytes MakeBmp(int bits, bool topDown, DWORD compression = 0, const std::vector<DWORD>& masks = {}) {
  const int w = 3;
  const int h = 2;
  const DWORD stride = ((w * bits + 31) / 32) * 4;
  const DWORD paletteSize = bits <= 8 ? (1u << bits) * 4 : 0;
  const DWORD maskSize = static_cast<DWORD>(masks.size()) * 4;
  const DWORD off = 14 + 40 + maskSize + paletteSize;
  Bytes b(off + stride * h, 0);
  auto put32 = [&](size_t at, DWORD v) { for (int i = 0; i < 4; ++i) b[at + i] = static_cast<BYTE>(v >> (8 * i)); };
  auto put16 = [&](size_t at, DWORD v) { b[at] = static_cast<BYTE>(v); b[at + 1] = static_cast<BYTE>(v >> 8); };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, static_cast<DWORD>(b.size()));
  put32(10, off);
  put32(14, 40);
  put32(18, w);
  put32(22, static_cast<DWORD>(topDown ? -h : h));
  put16(26, 1);
  put16(28, bits);
  put32(30, compression);
  for (size_t i = 0; i < masks.size(); ++i) put32(54 + 4 * i, masks[i]);
  // Palette entry i is B = i * 10, G = 7, R = 255 - i.
  for (DWORD i = 0; i < paletteSize / 4; ++i) {
    b[54 + maskSize + 4 * i] = static_cast<BYTE>(i * 10);
    b[54 + maskSize + 4 * i + 1] = 7;
    b[54 + maskSize + 4 * i + 2] = static_cast<BYTE>(255 - i);
  }
  // Pixel (x, file row r) gets index or colour number x + 3 r + 1.
  for (int r = 0; r < h; ++r) {
    BYTE* row = &b[off + stride * r];
    for (int x = 0; x < w; ++x) {
      const DWORD v = x + 3 * r + 1;
      switch (bits) {
        case 1: row[0] |= static_cast<BYTE>((v & 1) << (7 - x)); break;
        case 4: row[x / 2] |= static_cast<BYTE>(v << (x % 2 ? 0 : 4)); break;
        case 8: row[x] = static_cast<BYTE>(v); break;
        case 16: put16(off + stride * r + 2 * x, v * 0x0421); break;       // 555: 1 in each channel
        case 24: row[3 * x] = static_cast<BYTE>(v); row[3 * x + 1] = 2; row[3 * x + 2] = 3; break;
        case 32: put32(off + stride * r + 4 * x, (v << 16) | (v << 8) | v); break;
      }
    }
  }
  return b;
}

TEST(ImageKitBmp, DepthsPalettesMasksAndRowOrder) {
  struct Case {
    const char* what;
    Bytes file;
    std::vector<int> fileRow0Pixel1;  // B, G, R of column 1 in the file's first row
  };
  const Case cases[] = {
      {"1 bit", MakeBmp(1, false), {0, 7, 255}},
      {"4 bit", MakeBmp(4, false), {20, 7, 253}},
      {"8 bit", MakeBmp(8, false), {20, 7, 253}},
      {"16 bit 555", MakeBmp(16, false), {16, 16, 16}},
      {"16 bit 565 masks", MakeBmp(16, false, 3, {0xF800, 0x07E0, 0x001F}), {16, 8, 8}},
      {"24 bit", MakeBmp(24, false), {2, 2, 3}},
      {"32 bit", MakeBmp(32, false), {2, 2, 2}},
      {"24 bit top-down", MakeBmp(24, true), {2, 2, 3}},
  };
  for (const Case& c : cases) {
    const Picture p = Decode(c.file, IMAGEKIT_FORMAT_BMP);
    ASSERT_TRUE(p.ok) << c.what << ": error " << p.error;
    EXPECT_EQ(p.width, 3);
    EXPECT_EQ(p.height, 2);
    // Bottom-up files keep their row order; a top-down file's first row is
    // the picture's top, so it lands last.
    const bool topDown = strstr(c.what, "top-down") != nullptr;
    const BYTE* px = &p.rows[(topDown ? ImageKitRowBytes(3) : 0) + 3];
    EXPECT_EQ((std::vector<int>{px[0], px[1], px[2]}), c.fileRow0Pixel1) << c.what;
    EXPECT_EQ(p.rows.size(), 24u) << c.what;  // 9 bytes padded to 12
  }
}

TEST(ImageKitEncode, BmpAndPngComeBackUnchanged) {
  const LONG w = 7;
  const LONG h = 5;
  Bytes rows(ImageKitRowBytes(w) * h, 0);
  for (LONG y = 0; y < h; ++y) {
    for (LONG x = 0; x < 3 * w; ++x) {
      rows[ImageKitRowBytes(w) * y + x] = static_cast<BYTE>(x * 11 + y * 50);
    }
  }
  for (DWORD format : {IMAGEKIT_FORMAT_BMP, IMAGEKIT_FORMAT_PNG}) {
    BYTE* file = nullptr;
    DWORD size = 0;
    ASSERT_TRUE(ImageKitEncode(rows.data(), w, h, format, &file, &size));
    const Picture p = Decode(Bytes(file, file + size), format);
    free(file);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.width, w);
    EXPECT_EQ(p.height, h);
    EXPECT_TRUE(p.rows == rows) << "format " << format;
  }
  BYTE* file = nullptr;
  DWORD size = 0;
  EXPECT_FALSE(ImageKitEncode(rows.data(), w, h, IMAGEKIT_FORMAT_JPEG, &file, &size));
  EXPECT_EQ(ImageKitLastError(), IMAGEKIT_ERROR_UNSUPPORTED);
}

TEST(ImageKitErrors, EveryTruncationFails) {
  const struct {
    const char* name;
    Bytes file;
    DWORD format;
  } cases[] = {
      {"rgb.png", ReadFixture("rgb.png"), IMAGEKIT_FORMAT_PNG},
      {"palette.png", ReadFixture("palette.png"), IMAGEKIT_FORMAT_PNG},
      {"colour.jpg", ReadFixture("colour.jpg"), IMAGEKIT_FORMAT_JPEG},
      {"8-bit bmp", MakeBmp(8, false), IMAGEKIT_FORMAT_BMP},
      {"24-bit bmp", MakeBmp(24, true), IMAGEKIT_FORMAT_BMP},
  };
  for (const auto& c : cases) {
    for (size_t keep = 0; keep < c.file.size(); ++keep) {
      // A copy of exactly `keep` bytes, so that reading past it is caught.
      const Bytes cut(c.file.begin(), c.file.begin() + keep);
      const Picture p = Decode(cut, c.format);
      EXPECT_FALSE(p.ok) << c.name << " cut to " << keep;
      EXPECT_NE(p.error, IMAGEKIT_OK) << c.name << " cut to " << keep;
    }
  }
}

TEST(ImageKitErrors, ReasonsForBadPictures) {
  Bytes png = ReadFixture("rgb.png");
  Bytes badCrc = png;
  badCrc[29] ^= 0xFF;  // the IHDR chunk's CRC
  Bytes wide = MakeBmp(24, false);
  wide[18] = 0x01;  // width 4097 (0x1001)
  wide[19] = 0x10;
  Bytes tall = MakeBmp(24, false);
  tall[22] = 0x00;  // height 0
  Bytes rle = MakeBmp(8, false);
  rle[30] = 1;  // BI_RLE8
  Bytes depth = MakeBmp(24, false);
  depth[28] = 2;
  Bytes offset = MakeBmp(24, false);
  offset[10] = 0xF0;  // pixel data past the end
  offset[11] = 0xFF;
  Bytes bigPng = png;  // 5000 x 3: refused before any row is read
  bigPng[16] = 0;
  bigPng[17] = 0;
  bigPng[18] = 0x13;
  bigPng[19] = 0x88;
  const struct {
    const char* what;
    Bytes data;
    DWORD format;
    ImageKitError error;
  } cases[] = {
      {"png as bmp", png, IMAGEKIT_FORMAT_BMP, IMAGEKIT_ERROR_SIGNATURE},
      {"bmp as png", MakeBmp(8, false), IMAGEKIT_FORMAT_PNG, IMAGEKIT_ERROR_SIGNATURE},
      {"png as jpeg", png, IMAGEKIT_FORMAT_JPEG, IMAGEKIT_ERROR_SIGNATURE},
      {"unknown format", png, 3, IMAGEKIT_ERROR_ARGUMENT},
      {"png chunk crc", badCrc, IMAGEKIT_FORMAT_PNG, IMAGEKIT_ERROR_CORRUPT},
      {"png too large", bigPng, IMAGEKIT_FORMAT_PNG, IMAGEKIT_ERROR_TOO_LARGE},
      {"bmp too wide", wide, IMAGEKIT_FORMAT_BMP, IMAGEKIT_ERROR_TOO_LARGE},
      {"bmp height 0", tall, IMAGEKIT_FORMAT_BMP, IMAGEKIT_ERROR_TOO_LARGE},
      {"bmp rle", rle, IMAGEKIT_FORMAT_BMP, IMAGEKIT_ERROR_UNSUPPORTED},
      {"bmp 2 bits", depth, IMAGEKIT_FORMAT_BMP, IMAGEKIT_ERROR_UNSUPPORTED},
      {"bmp data offset", offset, IMAGEKIT_FORMAT_BMP, IMAGEKIT_ERROR_TRUNCATED},
  };
  for (const auto& c : cases) {
    const Picture p = Decode(c.data, c.format);
    EXPECT_FALSE(p.ok) << c.what;
    EXPECT_EQ(p.error, c.error) << c.what;
  }
  BYTE* pixels = reinterpret_cast<BYTE*>(1);
  LONG w = 0;
  LONG h = 0;
  EXPECT_FALSE(ImageKitDecode(nullptr, 10, IMAGEKIT_FORMAT_PNG, &pixels, &w, &h));
  EXPECT_EQ(pixels, nullptr);
  EXPECT_EQ(ImageKitLastError(), IMAGEKIT_ERROR_ARGUMENT);
}

// Inputs the fuzzer once found troublesome, as regressions: each must be
// decoded or refused without harm in every format.
TEST(ImageKitErrors, FuzzRegressions) {
  const std::string dir = std::string(KOLVA_FIXTURE_DIR) + "/regressions";
  DIR* d = opendir(dir.c_str());
  if (!d) {
    return;  // none kept yet
  }
  while (dirent* e = readdir(d)) {
    if (e->d_name[0] == '.') continue;
    const Bytes data = ReadFixture(std::string("regressions/") + e->d_name);
    for (DWORD format = 0; format < 3; ++format) {
      Decode(data, format);
    }
  }
  closedir(d);
}

}  // namespace
// clang-format on
