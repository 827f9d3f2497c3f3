// kolva-skin: packs and unpacks files with the skins' block-sorting codec,
// lists and extracts the items of skin containers, and builds containers
// from a manifest of PNG files.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FileIo.h"
#include "Manifest.h"
#include "SkinBuilder.h"
#include "framework/skin/PackedBuffer.h"
#include "framework/skin/PackedEncoder.h"
#include "framework/skin/Skin.h"
#include "framework/skin/SkinItemDecoder.h"
#include "platform/imagekit.h"

namespace {

// Goes to stdout with status 0 when help is asked for, and to stderr with status 64 when main
// cannot match the command line.
const char kUsage[] =
    "usage: kolva-skin COMMAND ARGS\n"
    "\n"
    "  pack IN OUT                 pack a file with the block-sorting codec\n"
    "  unpack IN OUT               unpack it (exit 2 when its CRC-32 fails; the bytes are still written)\n"
    "  list CONTAINER              list a skin container's items and whether each decodes\n"
    "  extract CONTAINER NAME OUT  write one item as a PNG file\n"
    "  extract CONTAINER --all DIR write every item as DIR/NAME.png\n"
    "  build MANIFEST OUT          build a skin container from a manifest\n"
    "\n"
    "Manifest: one item per line, '#' starts a comment:\n"
    "  NAME file=PATH [type=N] [key=K] [x=N] [y=N] [flag=N] [read=N] [decode=N]\n"
    "       [percent=N] [extra=N] [spare=N] [verbatim=1]\n"
    "  NAME   the item name, case-sensitive, 1 to 63 bytes, may contain '%';\n"
    "         double quotes keep spaces or '#' in it (\\\" and \\\\ inside them)\n"
    "  file   a PNG file, relative to the manifest's folder (required)\n"
    "  type   storage type (default 9): 0 BMP, 1 BMP packed, 2/6/10 PNG,\n"
    "         3/7/11 JPEG (verbatim only), 4 RGB565 rows, 5 the same packed,\n"
    "         8 24-bit rows, 9 the same packed; BMP and PNG are stored upside down\n"
    "  key    colour key: none or -1 (default), R,G,B (0-255 each; an RGB565 value\n"
    "         for types 4 and 5), or a number stored as it is (0x00BBGGRR)\n"
    "  x, y   the item's position on the 240x320 screen (default 0)\n"
    "  flag, read, decode   entry flag bytes 84, 85, 86 (default 1 each)\n"
    "  percent, extra, spare   entry words 96, 108, 112 (default 100, 0, 0)\n"
    "  verbatim=1   store the file's bytes as they are (a BMP, PNG or JPEG file\n"
    "         of the type's format, already upside down), packed for type 1\n"
    "Entries are written in ascending order of their names; of items with the\n"
    "same name, the game keeps the last in the manifest.\n";

// Returns 1, the status of a failed command, so that a command can report and leave in one
// statement. The helpers that return bool call it for the message alone and drop the value.
int Fail(const std::string& message) {
  fprintf(stderr, "kolva-skin: %s\n", message.c_str());
  return 1;
}

int Pack(const char* in, const char* out) {
  std::vector<BYTE> data;
  if (!ReadWholeFile(in, &data)) {
    return Fail(std::string("cannot read ") + in);
  }
  // Packing works wholly in memory, and OUT is first touched once the packed bytes are complete.
  const std::vector<BYTE> packed = PackBytes(data.data(), data.size());
  if (!WriteWholeFile(out, packed.data(), packed.size())) {
    return Fail(std::string("cannot write ") + out);
  }
  return 0;
}

// Ends with one of three statuses: 1 when nothing usable could be read, decoded or written, 2 when
// the bytes were written but their checksum did not match, and 0 otherwise.
int Unpack(const char* in, const char* out) {
  std::vector<BYTE> data;
  if (!ReadWholeFile(in, &data)) {
    return Fail(std::string("cannot read ") + in);
  }
  CPackedBuffer buffer;
  if (!buffer.Decompress(data.data(), static_cast<DWORD>(data.size()))) {
    return Fail(std::string(in) + ": " + CPackedBuffer::ErrorText(buffer.GetError()));
  }
  // Must come before FreeData, because it writes straight from the buffer's own memory. The result
  // is kept in a variable so that the buffer is released on both paths.
  const bool written = WriteWholeFile(out, buffer.GetData(), buffer.GetSize());
  buffer.FreeData();
  if (!written) {
    return Fail(std::string("cannot write ") + out);
  }
  // A checksum mismatch does not make Decompress return false, so it is looked for separately
  // through the status. Testing it after the write means the damaged output exists for inspection,
  // and a failed write takes precedence with status 1.
  if (buffer.GetStatus() == CPackedBuffer::STATUS_CRC_MISMATCH) {
    fprintf(stderr, "kolva-skin: %s: %s\n", in, CPackedBuffer::ErrorText(PACKED_ERROR_CRC));
    return 2;
  }
  return 0;
}

// Prints its own message on failure, so callers just return 1 without reporting again.
bool LoadContainer(const char* path, CSkin* skin) {
  std::vector<BYTE> data;
  if (!ReadWholeFile(path, &data)) {
    Fail(std::string("cannot read ") + path);
    return false;
  }
  // Set before the load. List then requests each decode itself through DecodeItem, which lets it
  // show a state per item.
  skin->SetDeferDecode(1);
  if (!skin->LoadFromMemory(data.data(), static_cast<DWORD>(data.size()))) {
    Fail(std::string(path) + ": not a skin container (magic \"SD\", version 1)");
    return false;
  }
  return true;
}

// Returns 1 when the container cannot be loaded, and 2 when it loads but an entry was skipped or
// does not decode, so a script can tell the two apart.
int List(const char* path) {
  CSkin skin;
  if (!LoadContainer(path, &skin)) {
    return 1;
  }
  printf("%-32s %4s %9s %6s %6s %10s %8s %8s  %s\n", "name", "type", "size", "x", "y", "key", "offset", "bytes",
         "state");
  int bad = 0;
  for (const auto& [name, e] : skin.GetEntries()) {
    const DWORD offset = e.dataOffset;
    // For plain rows the size is worked out from the entry by SkinDecodedSize; the other types
    // show the stored dataSize.
    const DWORD bytes = e.storageType == skin::STORE_ROWS ? SkinDecodedSize(e) : e.dataSize;
    const DWORD key = e.colourKey;
    // The short circuit reports plain rows as ok without calling DecodeItem, so the error text
    // below is looked up just for items whose decode was tried and failed.
    const int ok = e.storageType == skin::STORE_ROWS || skin.DecodeItem(name.c_str());
    const char* state =
        ok ? "ok" : SkinDecodeErrorText(static_cast<SkinDecodeError>(skin.GetDecodeError(name.c_str())));
    bad += !ok;
    // Two ints of at most 11 characters each, the "x" and the terminator need 24 bytes, so 32
    // cannot truncate.
    char dims[32];
    snprintf(dims, sizeof(dims), "%dx%d", static_cast<int>(e.width), static_cast<int>(e.height));
    char keyText[16];
    if (key == skin::kNoColourKey) {
      snprintf(keyText, sizeof(keyText), "none");
    } else {
      // Pads to six hex digits, so a key of 255 shows as 0x0000FF. A key with its top byte set
      // prints eight digits, which still fits in keyText.
      snprintf(keyText, sizeof(keyText), "0x%06X", static_cast<unsigned>(key));
    }
    printf("%-32s %4u %9s %6d %6d %10s %8u %8u  %s\n", name.c_str(), static_cast<unsigned>(e.storageType), dims,
           static_cast<int>(e.x), static_cast<int>(e.y), keyText, static_cast<unsigned>(offset),
           static_cast<unsigned>(bytes), state);
  }
  const CSkin::Header& h = skin.GetHeader();
  printf("%zu items (%u entries, %u skipped as inconsistent, %d not decodable)\n", skin.GetEntries().size(),
         static_cast<unsigned>(h.count), static_cast<unsigned>(skin.GetSkippedCount()), bad);
  // Groups as (bad || skipped) ? 2 : 0, since || binds tighter than the conditional operator.
  return bad || skin.GetSkippedCount() ? 2 : 0;
}

// Writes an item's decoded rows (top row first) as an upright PNG file.
bool WriteItemPng(CSkin* skin, const std::string& name, const std::string& out) {
  LONG w = 0;
  LONG h = 0;
  // A null result means that the item has no pixels to give; the reason is then fetched by name
  // from the skin.
  const BYTE* rows = skin->GetItemPixels(name.c_str(), &w, &h);
  if (!rows) {
    Fail(name + ": " + SkinDecodeErrorText(static_cast<SkinDecodeError>(skin->GetDecodeError(name.c_str()))));
    return false;
  }
  const DWORD rowBytes = ImageKitRowBytes(w);
  // Widening to size_t before the multiplication keeps the product out of 32-bit arithmetic on
  // 64-bit builds.
  std::vector<BYTE> bottomUp(static_cast<size_t>(rowBytes) * h);
  // Reverses the row order for the encoder, which is handed the bottom row first. With h = 3, y =
  // 0 copies row 2, y = 1 copies row 1 and y = 2 copies row 0.
  for (LONG y = 0; y < h; ++y) {
    memcpy(&bottomUp[static_cast<size_t>(rowBytes) * y], rows + static_cast<size_t>(rowBytes) * (h - 1 - y),
           rowBytes);
  }
  BYTE* file = nullptr;
  DWORD size = 0;
  if (!ImageKitEncode(bottomUp.data(), w, h, IMAGEKIT_FORMAT_PNG, &file, &size)) {
    Fail(name + ": cannot encode PNG");
    return false;
  }
  const bool written = WriteWholeFile(out, file, size);
  // The encoder's output belongs to this function and is released with free(). That happens before
  // the write result is tested, so a failed write does not leak it.
  free(file);
  if (!written) {
    Fail("cannot write " + out);
  }
  return written;
}

// An item name as a file name: path separators and control bytes become '_'.
std::string FileNameFor(const std::string& name) {
  std::string out = name;
  for (char& c : out) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative there, compare
    // below 0x20 and turn every non-ASCII letter into underscores. With it, "ui/ok" becomes
    // "ui_ok.png" and UTF-8 names stay intact.
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) {
      c = '_';
    }
  }
  if (out == "." || out == "..") {
    out = "_" + out;
  }
  return out + ".png";
}

int Extract(const char* path, const char* what, const char* out) {
  CSkin skin;
  if (!LoadContainer(path, &skin)) {
    return 1;
  }
  if (strcmp(what, "--all") != 0) {
    // Looked up first so that a mistyped name gets its own message instead of a decode error.
    if (!skin.GetEntries().count(what)) {
      return Fail(std::string(path) + ": no item named " + what);
    }
    return WriteItemPng(&skin, what, out) ? 0 : 1;
  }
  int failures = 0;
  for (const auto& entry : skin.GetEntries()) {
    // Carries on after a failure, so one broken item does not keep the rest from being written;
    // the final status is still 1 if any failed.
    failures += !WriteItemPng(&skin, entry.first, std::string(out) + "/" + FileNameFor(entry.first));
  }
  return failures ? 1 : 0;
}

int Build(const char* manifestPath, const char* out) {
  std::vector<BYTE> text;
  if (!ReadWholeFile(manifestPath, &text)) {
    return Fail(std::string("cannot read ") + manifestPath);
  }
  std::vector<ManifestItem> items;
  std::string error;
  if (!ParseManifest(std::string(text.begin(), text.end()), &items, &error)) {
    return Fail(std::string(manifestPath) + ": " + error);
  }
  // Cuts the manifest path down to its folder and keeps the slash: "skins/main.txt" gives
  // "skins/", while a bare "main.txt" gives an empty string.
  std::string folder = manifestPath;
  const size_t slash = folder.rfind('/');
  folder = slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
  std::vector<BYTE> container;
  // The container is assembled in memory, so a bad item ends the command before OUT is opened and
  // leaves an earlier container there untouched.
  if (!BuildSkin(items, folder, &container, &error)) {
    return Fail(std::string(manifestPath) + ": " + error);
  }
  if (!WriteWholeFile(out, container.data(), container.size())) {
    return Fail(std::string("cannot write ") + out);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Without arguments the command is an empty string, which matches nothing below and ends at the
  // usage text.
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "--help" || command == "-h" || command == "help") {
    fputs(kUsage, stdout);
    return 0;
  }
  // Each command needs its exact argument count, so a missing or surplus argument also falls
  // through to the usage text.
  if (command == "pack" && argc == 4) return Pack(argv[2], argv[3]);
  if (command == "unpack" && argc == 4) return Unpack(argv[2], argv[3]);
  if (command == "list" && argc == 3) return List(argv[2]);
  if (command == "extract" && argc == 5) return Extract(argv[2], argv[3], argv[4]);
  if (command == "build" && argc == 4) return Build(argv[2], argv[3]);
  fputs(kUsage, stderr);
  return 64;
}
