// The skin container, over a container that kolva-skin built from the
// fixture's PNG files, and over damaged copies of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <vector>

#include "framework/gfx/RasterImage.h"
#include "framework/skin/ByteOrder.h"
#include "framework/skin/PackedBuffer.h"
#include "framework/skin/PackedEncoder.h"
#include "framework/skin/Skin.h"
#include "framework/skin/SkinItemDecoder.h"
#include "platform/imagekit.h"
#include "platform/resource.h"

// Tables below are laid out by hand.
// clang-format off

namespace {

using Bytes = std::vector<BYTE>;

// A file that cannot be opened is recorded as a test failure and gives an empty vector, so the
// caller carries on.
Bytes ReadFile(const std::string& path) {
  Bytes b;
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) {
    ADD_FAILURE() << "cannot read " << path;
    return b;
  }
  // An int, so that the byte 0xFF stays distinct from EOF.
  int c;
  while ((c = fgetc(f)) != EOF) {
    b.push_back(static_cast<BYTE>(c));
  }
  fclose(f);
  return b;
}

// Read once, on first use, and shared by all the tests. Those that damage the container work on a
// copy.
const Bytes& Fixture() {
  static const Bytes bytes = ReadFile(KOLVA_SKIN_FIXTURE);
  return bytes;
}

// The upright picture of a fixture PNG as padded rows, top row first.
Bytes UprightRows(const char* png, LONG* w, LONG* h) {
  const Bytes file = ReadFile(std::string(KOLVA_FIXTURE_DIR) + "/fixture/" + png);
  BYTE* pixels = nullptr;
  EXPECT_TRUE(ImageKitDecode(file.data(), static_cast<DWORD>(file.size()), IMAGEKIT_FORMAT_PNG, &pixels, w, h));
  const DWORD row = ImageKitRowBytes(*w);
  // Rows are padded: 31 pixels of 3 bytes are 93, stored as 96. The tests compare the padding too.
  Bytes rows(static_cast<size_t>(row) * *h);
  for (LONG y = 0; y < *h; ++y) {
    // The decoder delivers the bottom row first, so row y is taken from h - 1 - y.
    memcpy(&rows[row * y], pixels + static_cast<size_t>(row) * (*h - 1 - y), row);
  }
  // The decoder's pixel buffer belongs to the caller.
  free(pixels);
  return rows;
}

// Index of the stored entry of that name (the last one of the name).
int EntryIndex(const Bytes& c, const char* name) {
  // A container is a 12-byte header with the entry count at 8, then entries of 116 bytes that
  // begin with the name; entry 3 starts at 12 + 3 x 116 = 360. The search does not stop at a
  // match, because the loader also lets the later entry of a name win.
  int found = -1;
  for (DWORD i = 0; i < ReadLe32(&c[8]); ++i) {
    if (strcmp(reinterpret_cast<const char*>(&c[12 + 116 * i]), name) == 0) {
      found = static_cast<int>(i);
    }
  }
  EXPECT_GE(found, 0) << name;
  return found;
}

size_t EntryAt(const Bytes& c, const char* name) { return 12 + 116 * static_cast<size_t>(EntryIndex(c, name)); }

TEST(Skin, FixtureLoadsEveryItem) {
  CSkin skin;
  ASSERT_EQ(skin.LoadFromMemory(Fixture().data(), static_cast<DWORD>(Fixture().size())), 1);
  // The two magic bytes read as a little-endian word, so 0x53 comes first in the file.
  EXPECT_EQ(skin.GetHeader().magic, 0x4453);
  EXPECT_EQ(skin.GetHeader().count, 10u);
  EXPECT_EQ(skin.GetEntries().size(), 9u);  // two entries share a name
  EXPECT_EQ(skin.GetSkippedCount(), 0u);
  // Stored in ascending order of names.
  std::string previous;
  for (DWORD i = 0; i < 10; ++i) {
    const std::string name = reinterpret_cast<const char*>(&Fixture()[12 + 116 * i]);
    // Equal neighbours are allowed because of the repeated name.
    EXPECT_LE(previous, name);
    previous = name;
  }
  for (const auto& [name, entry] : skin.GetEntries()) {
    LONG w = 0;
    LONG h = 0;
    EXPECT_NE(skin.GetItemPixels(name.c_str(), &w, &h), nullptr) << name;
    EXPECT_EQ(w, entry.width);
    EXPECT_EQ(h, entry.height);
  }
}

// Follows one packed item through a load that decodes at once: pixels against the source picture,
// then position and colour key.
TEST(Skin, PackedRowsOf31By21) {
  CSkin skin;
  ASSERT_EQ(skin.LoadFromMemory(Fixture().data(), static_cast<DWORD>(Fixture().size())), 1);
  LONG w = 0;
  LONG h = 0;
  const Bytes expected = UprightRows("rows31.png", &w, &h);
  LONG iw = 0;
  LONG ih = 0;
  const BYTE* rows = skin.GetItemPixels("Rows31", &iw, &ih);
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(iw, 31);
  EXPECT_EQ(ih, 21);
  ASSERT_EQ(expected.size(), 2016u);  // 21 rows of 96 bytes
  EXPECT_EQ(memcmp(rows, expected.data(), expected.size()), 0);
  // The load has already unpacked the rows, and the entry no longer counts as encoded.
  EXPECT_EQ(skin.GetEntries().at("Rows31").encoded, 0);
  POINT at = {0, 0};
  ASSERT_EQ(skin.GetItemPosition("Rows31", &at), 1);
  EXPECT_EQ(at.x, 3);
  // Positions are signed, so an item may start above or left of its origin.
  EXPECT_EQ(at.y, -4);
  DWORD key = 0;
  ASSERT_EQ(skin.GetItemColourKey("Rows31", &key), 1);
  EXPECT_EQ(key, 0x00FF00FFu);
}

TEST(Skin, ImagesAreCachedRecordsOverTheItemsPixels) {
  CSkin skin;
  // With decoding deferred, GetImage is the first to need the pixels and has to bring about the
  // decoding itself.
  skin.SetDeferDecode(1);
  ASSERT_EQ(skin.LoadFromMemory(Fixture().data(), static_cast<DWORD>(Fixture().size())), 1);
  CRasterImage* image = skin.GetImage("Rows31");
  ASSERT_NE(image, nullptr);
  // A second request gives the same object, so a caller that changes the image changes it for
  // everyone who asked for it.
  EXPECT_EQ(skin.GetImage("Rows31"), image);
  LONG w = 0;
  LONG h = 0;
  // The image refers to the item's own rows and holds no copy.
  EXPECT_EQ(image->pixels, skin.GetItemPixels("Rows31", &w, &h));
  EXPECT_EQ(image->width, 31);
  EXPECT_EQ(image->height, 21);
  EXPECT_EQ(image->bytesPerPixel, 3u);
  EXPECT_EQ(image->stride, 96u);
  EXPECT_EQ(image->byteSize, 2016u);
  EXPECT_EQ(image->kind, CRasterImage::kHeap);
  EXPECT_EQ(image->rotation, 1);
  EXPECT_EQ(image->alpha, 100);
  EXPECT_FALSE(image->HasColourKey());  // users set the item's key when they draw
  EXPECT_NE(skin.GetImage("Raw"), nullptr);
  EXPECT_EQ(skin.GetImage("Nope"), nullptr);

  // An item that cannot be decoded gives no image, every time.
  Bytes damaged = Fixture();
  // Offset 76 of an entry holds where its data starts, and byte 4 of packed data is the first of
  // its CRC. The entry itself stays valid, so the load succeeds and only decoding fails.
  damaged[ReadLe32(&damaged[EntryAt(damaged, "Rows31") + 76]) + 4] ^= 1;
  CSkin broken;
  ASSERT_EQ(broken.LoadFromMemory(damaged.data(), static_cast<DWORD>(damaged.size())), 1);
  EXPECT_EQ(broken.GetImage("Rows31"), nullptr);
  // Asked twice, so that a failed first attempt cannot leave behind a record that the second call
  // would return.
  EXPECT_EQ(broken.GetImage("Rows31"), nullptr);
}

TEST(Skin, PicturesStoredUpsideDownComeOutUpright) {
  CSkin skin;
  ASSERT_EQ(skin.LoadFromMemory(Fixture().data(), static_cast<DWORD>(Fixture().size())), 1);
  LONG w = 0;
  LONG h = 0;
  const Bytes flipped = UprightRows("flipped.png", &w, &h);
  const Bytes key565 = UprightRows("key565.png", &w, &h);
  const Bytes rows31 = UprightRows("rows31.png", &w, &h);
  const struct {
    const char* name;
    // "Flipped" and "Raw" hold the same picture in different forms, so both are compared with one
    // expected result; the other two use pictures of their own.
    const Bytes* expected;
  } cases[] = {{"Flipped", &flipped}, {"Raw", &flipped}, {"Bmp", &key565}, {"BmpPacked", &rows31}};
  for (const auto& c : cases) {
    const BYTE* rows = skin.GetItemPixels(c.name, &w, &h);
    ASSERT_NE(rows, nullptr) << c.name;
    EXPECT_EQ(memcmp(rows, c.expected->data(), c.expected->size()), 0) << c.name;
  }
}

TEST(Skin, Rgb565ItemsAndTheirKeys) {
  CSkin skin;
  skin.SetDeferDecode(1);
  ASSERT_EQ(skin.LoadFromMemory(Fixture().data(), static_cast<DWORD>(Fixture().size())), 1);
  // The key is a COLORREF from the load on, not only once the item is decoded.
  for (const char* name : {"Key565", "Key565Packed"}) {
    DWORD key = 0;
    ASSERT_EQ(skin.GetItemColourKey(name, &key), 1);
    // A COLORREF has red in the low byte, so this is green 0xFC alone. Six bits of green give 63 x
    // 4 = 0xFC; the low bits are left at 0 and not filled up to 0xFF.
    EXPECT_EQ(key, 0x0000FC00u) << name;
    EXPECT_EQ(skin.GetEntries().at(name).encoded, 1) << name;
    LONG w = 0;
    LONG h = 0;
    const BYTE* rows = skin.GetItemPixels(name, &w, &h);
    ASSERT_NE(rows, nullptr) << name;
    ASSERT_EQ(skin.GetItemColourKey(name, &key), 1);
    EXPECT_EQ(key, 0x0000FC00u) << name;
    // Column 2 is the key colour: B 0, G 0xFC, R 0; others lose their low bits.
    const BYTE* keyPixel = rows + 16 * 1 + 3 * 2;
    EXPECT_EQ((std::vector<int>{keyPixel[0], keyPixel[1], keyPixel[2]}), (std::vector<int>{0, 0xFC, 0})) << name;
    const BYTE* other = rows + 16 * 3 + 3 * 4;  // x 4, y 3: (200, 8, 180) as R, G, B
    // In memory the order is B, G, R. Blue 180 keeps five bits, 22 x 8 = 176; green 8 and red 200
    // are multiples of 4 and 8 and come through unchanged.
    EXPECT_EQ((std::vector<int>{other[0], other[1], other[2]}), (std::vector<int>{176, 8, 200})) << name;
  }
}

TEST(Skin, LaterEntryOfANameWinsAndOffset108IsClamped) {
  CSkin skin;
  ASSERT_EQ(skin.LoadFromMemory(Fixture().data(), static_cast<DWORD>(Fixture().size())), 1);
  LONG w = 0;
  LONG h = 0;
  // The percent sign is part of the name, which has to be matched as plain text.
  ASSERT_NE(skin.GetItemPixels("Dup %s", &w, &h), nullptr);
  EXPECT_EQ(w, 10);  // flipped.png, the later line of the manifest
  EXPECT_EQ(h, 6);
  EXPECT_EQ(skin.GetEntries().at("Extra40").extra, 0u);
}

TEST(Skin, UnknownNamesLeaveOutParametersAlone) {
  CSkin skin;
  ASSERT_EQ(skin.LoadFromMemory(Fixture().data(), static_cast<DWORD>(Fixture().size())), 1);
  // Start values that no item would give, so that any write by a failed lookup shows.
  LONG w = 77;
  LONG h = 88;
  DWORD key = 99;
  POINT at = {5, 6};
  EXPECT_EQ(skin.GetItemPixels("rows31", &w, &h), nullptr);  // names are case-sensitive
  EXPECT_EQ(skin.GetItemColourKey("Nope", &key), 0);
  EXPECT_EQ(skin.GetItemPosition("Nope", &at), 0);
  EXPECT_EQ(skin.DecodeItem("Nope"), 0);
  EXPECT_EQ(w, 77);
  EXPECT_EQ(h, 88);
  EXPECT_EQ(key, 99u);
  EXPECT_EQ(at.x, 5);
  EXPECT_EQ(at.y, 6);
  // The item exists and its pixels are available, yet the result is 0. A caller cannot take 0 from
  // DecodeItem to mean an unknown name.
  EXPECT_EQ(skin.DecodeItem("Raw"), 0);  // rows as stored have nothing to decode
}

struct Progress {
  int kind;
  std::string name;
  int percent;
};
// The callback is a plain function without a context argument, so its records go to a global.
// Tests clear it before they load.
std::vector<Progress> g_progress;
// Copies the name during the call, so that the records do not depend on the entry afterwards.
void Record(int kind, const SkinEntry* entry, int percent) { g_progress.push_back({kind, entry->name, percent}); }

TEST(Skin, ProgressAndDecodingAtLoad) {
  g_progress.clear();
  CSkin skin;
  // Returns 1 when a callback is set and 0 when it is cleared, as the end of this part shows.
  EXPECT_EQ(skin.SetProgressCallback(Record), 1);
  ASSERT_EQ(skin.LoadFromMemory(Fixture().data(), static_cast<DWORD>(Fixture().size())), 1);
  // Kind 0 for each of the 10 entries (i x 100 / 9), then kind 2 for each
  // item in name order, with kind 5 before each item decoded at load.
  ASSERT_GE(g_progress.size(), 10u);
  EXPECT_EQ(g_progress[0].kind, 0);
  EXPECT_EQ(g_progress[0].percent, 0);
  EXPECT_EQ(g_progress[9].kind, 0);
  EXPECT_EQ(g_progress[9].percent, 100);
  // Whole-number division: 5 x 100 / 9 = 55.
  EXPECT_EQ(g_progress[5].percent, 55);
  int kind2 = 0;
  int kind5 = 0;
  for (const Progress& p : g_progress) {
    kind2 += p.kind == 2;
    kind5 += p.kind == 5;
  }
  // One fewer than the 10 entries, because the second pass goes over the items by name and the
  // repeated name is one item.
  EXPECT_EQ(kind2, 9);
  EXPECT_EQ(kind5, 8);  // all but "Raw" (type 8, decode flag 0)
  EXPECT_EQ(skin.GetEntries().at("Rows31").encoded, 0);
  EXPECT_EQ(skin.SetProgressCallback(nullptr), 0);

  // Deferred: nothing is decoded until asked for.
  g_progress.clear();
  CSkin deferred;
  deferred.SetProgressCallback(Record);
  // Set before the load, since it is the load that decides whether to decode.
  deferred.SetDeferDecode(1);
  ASSERT_EQ(deferred.LoadFromMemory(Fixture().data(), static_cast<DWORD>(Fixture().size())), 1);
  for (const Progress& p : g_progress) {
    EXPECT_NE(p.kind, 5);
  }
  EXPECT_EQ(deferred.GetEntries().at("Rows31").encoded, 1);
}

TEST(Skin, OneEntryReportsHundredPercent) {
  // Only "Bmp" of the fixture, moved to the front.
  const Bytes& f = Fixture();
  // Builds a container from the header with its count set to 1, the one entry, and then the whole
  // data area, which starts at 12 + 116 x 10 = 1172 in the fixture.
  Bytes one(f.begin(), f.begin() + 12);
  WriteLe32(&one[8], 1);
  const size_t at = EntryAt(f, "Bmp");
  one.insert(one.end(), f.begin() + at, f.begin() + at + 116);
  one.insert(one.end(), f.begin() + 12 + 116 * 10, f.end());
  // Data offsets count from the start of the container. Nine entries are gone from the table, so
  // the data lies 9 x 116 = 1044 bytes earlier.
  const DWORD moved = ReadLe32(&one[12 + 76]) - 116 * 9;
  WriteLe32(&one[12 + 76], moved);
  g_progress.clear();
  CSkin skin;
  skin.SetProgressCallback(Record);
  skin.SetDeferDecode(1);
  ASSERT_EQ(skin.LoadFromMemory(one.data(), static_cast<DWORD>(one.size())), 1);
  ASSERT_EQ(g_progress.size(), 2u);
  // The usual i x 100 / (count - 1) would divide by zero with a single entry, so this case needs a
  // value of its own.
  EXPECT_EQ(g_progress[0].percent, 100);
  EXPECT_EQ(g_progress[1].percent, 100);
  LONG w = 0;
  LONG h = 0;
  EXPECT_NE(skin.GetItemPixels("Bmp", &w, &h), nullptr);
}

// Damaged copies of the fixture: what each does to the load and the items.
using Damage = void (*)(Bytes*);
// One damage and the outcome expected of it. An item can be lost in two ways: refused at load, and
// then `missing`, or kept and failing when decoded, and then `undecodable`.
struct DamageCase {
  const char* what;
  Damage damage;
  int loads;               // LoadFromMemory's result
  const char* missing;     // an item the damage removes, or null
  const char* undecodable; // an item present that yields no pixels, or null
  // A positive value has to match GetDecodeError. -1 marks an item that fails with a code the test
  // leaves open, and 0 is used where nothing fails to decode.
  int decodeError;
  // Compared only when it is not 0, so a 0 here makes no statement about the number of skipped
  // entries.
  DWORD skipped;
};

// Offsets used below: 64 width, 68 height, 76 start of the data, 80 type, 88 size of the data. All
// are little-endian words counted from the start of the entry.
void Field32(Bytes* c, const char* name, int offset, DWORD value) { WriteLe32(&(*c)[EntryAt(*c, name) + offset], value); }
// The pointer goes into the vector and holds until that is resized.
BYTE* DataOf(Bytes* c, const char* name) { return &(*c)[ReadLe32(&(*c)[EntryAt(*c, name) + 76])]; }

// What the entry alone reveals is refused at load; what shows only after unpacking fails at
// decoding. Width 40 for Rows31 is of the second sort: it needs 21 rows of 120 bytes, 2520, but
// only 2016 come out. For the wrapping case, 0xFFFFFF00 + 0x200 is 0x100 in 32 bits, so a bare
// comparison of the sum with the container's size would let it through.
const DamageCase kDamage[] = {
    {"wrong magic", [](Bytes* c) { (*c)[0] = 'X'; }, 0, nullptr, nullptr, 0, 0},
    {"wrong version", [](Bytes* c) { (*c)[2] = 2; }, 0, nullptr, nullptr, 0, 0},
    {"short header", [](Bytes* c) { c->resize(11); }, 0, nullptr, nullptr, 0, 0},
    {"count past the end", [](Bytes* c) { WriteLe32(&(*c)[8], 0xFFFFFFFF); }, 1, nullptr, nullptr, 0, 0},
    {"name without its zero", [](Bytes* c) { memset(&(*c)[EntryAt(*c, "Rows31")], 'R', 64); }, 1, "Rows31", nullptr, 0, 1},
    {"offset past the end", [](Bytes* c) { Field32(c, "Rows31", 76, static_cast<DWORD>(c->size())); }, 1, "Rows31", nullptr, 0, 1},
    {"size past the end", [](Bytes* c) { Field32(c, "Rows31", 88, 0x7FFFFFFF); }, 1, "Rows31", nullptr, 0, 1},
    {"offset and size wrap", [](Bytes* c) { Field32(c, "Rows31", 76, 0xFFFFFF00); Field32(c, "Rows31", 88, 0x200); }, 1, "Rows31", nullptr, 0, 1},
    {"width 0", [](Bytes* c) { Field32(c, "Rows31", 64, 0); }, 1, "Rows31", nullptr, 0, 1},
    {"negative height", [](Bytes* c) { Field32(c, "Rows31", 68, 0xFFFFFFF0); }, 1, "Rows31", nullptr, 0, 1},
    {"width above the cap", [](Bytes* c) { Field32(c, "Rows31", 64, 5000); }, 1, "Rows31", nullptr, 0, 1},
    {"type 12", [](Bytes* c) { Field32(c, "Rows31", 80, 12); }, 1, "Rows31", nullptr, 0, 1},
    {"raw rows past the end", [](Bytes* c) { Field32(c, "Raw", 68, 4000); }, 1, "Raw", nullptr, 0, 1},
    {"RGB565 rows shorter than the item", [](Bytes* c) { Field32(c, "Key565", 88, 10); }, 1, "Key565", nullptr, 0, 1},
    {"marked decoded but too short", [](Bytes* c) { (*c)[EntryAt(*c, "Rows31") + 87] = 0; }, 1, "Rows31", nullptr, 0, 1},
    {"packed bit stream damaged", [](Bytes* c) { DataOf(c, "Rows31")[40] ^= 0x5A; }, 1, nullptr, "Rows31", -1, 0},
    {"packed CRC altered", [](Bytes* c) { DataOf(c, "Rows31")[4] ^= 1; }, 1, nullptr, "Rows31", SKIN_DECODE_CRC, 0},
    {"unpacked rows shorter than the item", [](Bytes* c) { Field32(c, "Rows31", 64, 40); }, 1, nullptr, "Rows31", SKIN_DECODE_SHORT, 0},
    {"picture of another size", [](Bytes* c) { Field32(c, "Flipped", 64, 11); }, 1, nullptr, "Flipped", SKIN_DECODE_PICTURE_SIZE, 0},
    {"picture damaged", [](Bytes* c) { DataOf(c, "Flipped")[1] = 'X'; }, 1, nullptr, "Flipped", SKIN_DECODE_PICTURE, 0},
    {"packed RGB565 shorter", [](Bytes* c) { Field32(c, "Key565Packed", 68, 40); }, 1, nullptr, "Key565Packed", SKIN_DECODE_SHORT, 0},
};

TEST(SkinDamage, BadEntriesAreSkippedAndTheRestLoads) {
  for (const DamageCase& d : kDamage) {
    // Both modes, since decoding then happens either inside the load or on the first request for
    // pixels, and the outcome must be the same.
    for (int defer = 0; defer < 2; ++defer) {
      Bytes c = Fixture();
      d.damage(&c);
      CSkin skin;
      skin.SetDeferDecode(static_cast<BYTE>(defer));
      // An exact-size copy, so that any read past the container is caught.
      BYTE* exact = static_cast<BYTE*>(malloc(c.size()));
      memcpy(exact, c.data(), c.size());
      const int loaded = skin.LoadFromMemory(exact, static_cast<DWORD>(c.size()));
      // Released before any item is read, so the skin has to keep its own copy of what it needs.
      free(exact);
      ASSERT_EQ(loaded, d.loads) << d.what;
      if (!loaded) {
        // A refused header leaves no entries behind, and there is nothing further to compare.
        EXPECT_TRUE(skin.GetEntries().empty()) << d.what;
        continue;
      }
      if (d.skipped) {
        EXPECT_EQ(skin.GetSkippedCount(), d.skipped) << d.what;
      }
      LONG w = 0;
      LONG h = 0;
      // Every item is checked for every damage, so harm that spreads from the damaged one to its
      // neighbours is noticed.
      for (const char* name : {"Rows31", "Flipped", "Key565", "Key565Packed", "Raw", "Bmp", "BmpPacked", "Dup %s"}) {
        const bool missing = d.missing && strcmp(name, d.missing) == 0;
        const bool broken = d.undecodable && strcmp(name, d.undecodable) == 0;
        EXPECT_EQ(skin.GetEntries().count(name), missing ? 0u : 1u) << d.what << ": " << name;
        if (missing) continue;
        // The second request must end like the first, whether the item decoded or failed.
        for (int again = 0; again < 2; ++again) {
          EXPECT_EQ(skin.GetItemPixels(name, &w, &h) == nullptr, broken) << d.what << ": " << name;
        }
        if (broken && d.decodeError > 0) {
          EXPECT_EQ(skin.GetDecodeError(name), d.decodeError) << d.what;
        }
        if (broken) {
          // A failed attempt leaves the entry marked as encoded, so it is not mistaken for
          // finished rows.
          EXPECT_EQ(skin.GetEntries().at(name).encoded, 1) << d.what;
        }
      }
    }
  }
}

TEST(SkinDamage, EveryPrefixLoadsWhatItHolds) {
  const Bytes& f = Fixture();
  // Takes every seventh length, from an empty container upwards.
  for (size_t keep = 0; keep < f.size(); keep += 7) {
    // malloc(0) may return null, so at least one byte is requested.
    BYTE* exact = static_cast<BYTE*>(malloc(keep ? keep : 1));
    memcpy(exact, f.data(), keep);
    CSkin skin;
    const int loaded = skin.LoadFromMemory(exact, static_cast<DWORD>(keep));
    // The 12-byte header alone decides the result. With the entries cut off the load still returns
    // 1 and simply holds fewer items.
    EXPECT_EQ(loaded, keep >= 12 ? 1 : 0) << keep;
    for (const auto& entry : skin.GetEntries()) {
      LONG w, h;
      // The result does not matter here. The call is made so that decoding touches the ends of the
      // shortened data.
      skin.GetItemPixels(entry.first.c_str(), &w, &h);
    }
    free(exact);
  }
}

#ifdef KOLVA_SKIN_RESOURCES
TEST(Skin, LoadsFromTheProgramsResources) {
  CSkin skin;
  HMODULE self = PlatformCurrentModule();
  // Resource 199 is the same container as the fixture, hence the same nine names. A resource that
  // is not there, 198 below, gives 0 and an empty skin.
  ASSERT_EQ(skin.LoadFromResource(self, 199), 1);
  EXPECT_EQ(skin.GetEntries().size(), 9u);
  LONG w = 0;
  LONG h = 0;
  EXPECT_NE(skin.GetItemPixels("Rows31", &w, &h), nullptr);
  CSkin missing;
  EXPECT_EQ(missing.LoadFromResource(self, 198), 0);
  EXPECT_TRUE(missing.GetEntries().empty());
}
#endif

TEST(Skin, FilePathIsStoredUpTo260Characters) {
  CSkin skin;
  std::u16string longPath(300, u'a');
  skin.SetFilePath(longPath.c_str());
  // The path is cut to 260 characters, not refused.
  EXPECT_EQ(std::u16string(skin.GetFilePath()).size(), 260u);
  skin.SetFilePath(u"\\Program Files\\Kolva\\Res\\kolva.skin.dat");
  EXPECT_EQ(std::u16string(skin.GetFilePath()), u"\\Program Files\\Kolva\\Res\\kolva.skin.dat");
}

// Inputs the fuzzers once found troublesome: each must load (or not) and
// decode (or not) without harm.
TEST(SkinDamage, FuzzRegressions) {
  // Every file goes through both the unpacker and the skin loader, whichever folder it came from.
  for (const char* kind : {"packed", "skin"}) {
    const std::string dir = std::string(KOLVA_FIXTURE_DIR) + "/regressions/" + kind;
    DIR* d = opendir(dir.c_str());
    // A folder that cannot be opened is passed over, so the test then succeeds without having read
    // anything from it.
    if (!d) continue;
    while (dirent* e = readdir(d)) {
      // Leaves out the directory's own "." and ".." along with hidden files.
      if (e->d_name[0] == '.') continue;
      const Bytes data = ReadFile(dir + "/" + e->d_name);
      CPackedBuffer packed;
      // No result is expected, as these inputs may unpack or fail. FreeData is called in either
      // case, so releasing after a failure is exercised too.
      packed.Decompress(data.data(), static_cast<DWORD>(data.size()));
      packed.FreeData();
      CSkin skin;
      skin.LoadFromMemory(data.data(), static_cast<DWORD>(data.size()));
      for (const auto& entry : skin.GetEntries()) {
        LONG w, h;
        skin.GetItemPixels(entry.first.c_str(), &w, &h);
      }
    }
    closedir(d);
  }
}

}  // namespace
// clang-format on
