// Shared by the board and board-widget tests: a skin built in memory from
// pictures written as rows of palette letters, a drawing surface over a
// stand-in RGB565 frame buffer, and the canvas read back as letters, so
// that expected frames can be written out and compared pixel by pixel.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/gfx/Display.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/skin/Skin.h"
#include "framework/skin/SkinEntry.h"
#include "game/board/BoardGeometry.h"
#include "game/board/PaintSources.h"
#include "platform/display.h"
#include "tests/support/CanvasProps.h"

namespace board_fixture {

// Every colour survives RGB565 unchanged, so the frame buffer reads back
// exactly what was drawn.
struct PaletteEntry {
  char letter;
  COLORREF colour;
};
constexpr PaletteEntry kPalette[] = {
    {'k', RGB(248, 0, 248)},    // the colour key of the pictures
    {'z', RGB(64, 64, 64)},     // the canvas before drawing
    {'b', RGB(0, 0, 128)},      // board
    {'s', RGB(128, 128, 128)},  // board grid
    {'r', RGB(248, 0, 0)},     {'g', RGB(0, 252, 0)},   {'w', RGB(248, 252, 248)}, {'y', RGB(248, 252, 0)},
    {'x', RGB(0, 0, 0)},       {'c', RGB(0, 252, 248)}, {'p', RGB(128, 0, 128)},   {'o', RGB(248, 128, 0)},
};
constexpr COLORREF kKey = RGB(248, 0, 248);

inline COLORREF ColourOf(char letter) {
  for (const PaletteEntry& e : kPalette)
    if (e.letter == letter) return e.colour;
  ADD_FAILURE() << "no palette letter " << letter;
  return 0;
}

inline uint16_t To565(COLORREF c) {
  return (uint16_t)(((GetRValue(c) >> 3) << 11) | ((GetGValue(c) >> 2) << 5) | (GetBValue(c) >> 3));
}

inline char LetterOf(uint16_t pixel) {
  for (const PaletteEntry& e : kPalette)
    if (To565(e.colour) == pixel) return e.letter;
  return '?';
}

struct Item {
  std::string name;
  std::vector<std::string> rows;  // top row first
  DWORD key = kKey;               // skin::kNoColourKey for none
  LONG x = 0;
  LONG y = 0;
};

// A picture of one letter.
inline std::vector<std::string> Solid(int w, int h, char letter) {
  return std::vector<std::string>((size_t)h, std::string((size_t)w, letter));
}

// A container of uncompressed 24-bit rows (storage type 8).
inline std::vector<BYTE> BuildContainer(const std::vector<Item>& items) {
  std::vector<BYTE> bytes(skin::kHeaderSize + items.size() * skin::kEntrySize);
  auto put16 = [&](size_t at, WORD v) {
    bytes[at] = (BYTE)v;
    bytes[at + 1] = (BYTE)(v >> 8);
  };
  put16(0, skin::kMagic);
  put16(2, skin::kVersion);
  const DWORD count = (DWORD)items.size();
  for (int i = 0; i < 4; ++i) bytes[8 + i] = (BYTE)(count >> (8 * i));
  for (size_t n = 0; n < items.size(); ++n) {
    const Item& item = items[n];
    const LONG w = (LONG)item.rows[0].size(), h = (LONG)item.rows.size();
    const DWORD row = skin::PaddedRow(w, 3);
    SkinEntry e{};
    snprintf(e.name, sizeof e.name, "%s", item.name.c_str());
    e.width = w;
    e.height = h;
    e.dataOffset = (DWORD)bytes.size();
    e.storageType = skin::STORE_ROWS;
    e.flag = e.readWithContainer = e.decodeAtLoad = 1;
    e.dataSize = row * (DWORD)h;
    e.colourKey = item.key;
    e.percent = 100;
    e.x = item.x;
    e.y = item.y;
    WriteSkinEntry(e, &bytes[skin::kHeaderSize + n * skin::kEntrySize]);
    std::vector<BYTE> data((size_t)row * h);
    for (LONG y = 0; y < h; ++y)
      for (LONG x = 0; x < w; ++x) {
        const COLORREF c = ColourOf(item.rows[(size_t)y][(size_t)x]);
        BYTE* p = &data[(size_t)y * row + (size_t)x * 3];
        p[0] = GetBValue(c);
        p[1] = GetGValue(c);
        p[2] = GetRValue(c);
      }
    bytes.insert(bytes.end(), data.begin(), data.end());
  }
  return bytes;
}

// The skin in use, the paint geometry and a surface over a canvas filled
// with 'z'. Tests add items before calling Load.
class BoardCanvas {
 public:
  BoardCanvas() : geometry(*GetPaintGeometry()), fb(240 * 320, To565(ColourOf('z'))) {
    SetFrameBufferOverride(fb.data());
    surface = std::make_unique<CDrawSurface>(CanvasProps());
  }
  ~BoardCanvas() {
    SetSkinInUse(nullptr);
    geometry = CBoardGeometry();
    surface.reset();
    SetFrameBufferOverride(nullptr);
  }
  BoardCanvas(const BoardCanvas&) = delete;
  BoardCanvas& operator=(const BoardCanvas&) = delete;

  void Load(const std::vector<Item>& items) {
    container = BuildContainer(items);
    ASSERT_EQ(skin.LoadFromMemory(container.data(), (DWORD)container.size()), 1);
    ASSERT_EQ(skin.GetSkippedCount(), 0u);
    SetSkinInUse(&skin);
  }
  void SetBoard(RECT rect, int cellSize, int columns, int rows) {
    geometry.SetBoardRect(rect);
    geometry.SetCellSize(cellSize);
    geometry.SetColumns(columns);
    geometry.SetRows(rows);
  }
  void Fill(char letter) { fb.assign(fb.size(), To565(ColourOf(letter))); }
  char At(int x, int y) const { return LetterOf(fb[(size_t)y * 240 + x]); }
  // The canvas rectangle as rows of letters.
  std::vector<std::string> Frame(int left, int top, int width, int height) const {
    std::vector<std::string> rows;
    for (int y = top; y < top + height; ++y) {
      std::string row;
      for (int x = left; x < left + width; ++x) row += At(x, y);
      rows.push_back(row);
    }
    return rows;
  }
  const std::vector<uint16_t>& Pixels() const { return fb; }
  CDrawSurface* Surface() { return surface.get(); }

  // The application state's geometry, which the painter reads.
  CBoardGeometry& geometry;

 private:
  std::vector<uint16_t> fb;
  std::unique_ptr<CDrawSurface> surface;
  std::vector<BYTE> container;
  CSkin skin;
};

inline std::string Show(const std::vector<std::string>& rows) {
  std::string s = "\n";
  for (const std::string& r : rows) s += r + "\n";
  return s;
}

}  // namespace board_fixture
