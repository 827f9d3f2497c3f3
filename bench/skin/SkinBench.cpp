// Decoding skin items: our block-sorting codec against libbzip2 and zlib on
// the same items, each packed on its own as the skins store them, then the
// ratios. The items are those of the game's skin containers when they are
// built (or of the containers given as --skins=a.skin,b.skin), else drawn
// skin-like ones.
#include <benchmark/benchmark.h>
#include <bzlib.h>
#include <glob.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/skin/SkinLikeData.h"
#include "framework/skin/PackedBuffer.h"
#include "framework/skin/PackedEncoder.h"

namespace {

// The three lists run parallel to g_items, one packed copy per item in the same order. raw is the
// unpacked size of one pass over the items, the figure the decoding throughput is based on.
struct Packed {
  std::vector<std::vector<BYTE>> ours, bzip2, zlib;
  size_t raw = 0;
  size_t oursBytes = 0, bzip2Bytes = 0, zlibBytes = 0;
};

// Filled by main before any benchmark starts; the benchmarks themselves only read these globals.
std::vector<BenchItem> g_items;
Packed g_packed;
std::vector<BYTE> g_screen;  // one full 240 by 320 item, packed
std::vector<BYTE> g_screenRows;

// Appends to the lists and totals, so it is meant to run once, and it needs at least one item
// because the first is copied out at the end.
void PackAll() {
  for (const BenchItem& item : g_items) {
    const std::vector<BYTE>& rows = item.rows;
    g_packed.raw += rows.size();
    g_packed.ours.push_back(PackBytes(rows.data(), rows.size()));
    g_packed.oursBytes += g_packed.ours.back().size();

    // bzip2 asks for room of one percent plus 600 bytes above the input: 230400 bytes need 233304.
    // The variable goes in as capacity and comes back as the packed length, which is why the
    // vector is cut down afterwards.
    unsigned int bzSize = static_cast<unsigned int>(rows.size() + rows.size() / 100 + 600);
    std::vector<BYTE> bz(bzSize);
    BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(bz.data()), &bzSize,
                             const_cast<char*>(reinterpret_cast<const char*>(rows.data())),
                             static_cast<unsigned int>(rows.size()), 9, 0, 0);
    bz.resize(bzSize);
    g_packed.bzip2Bytes += bz.size();
    g_packed.bzip2.push_back(std::move(bz));

    // compressBound gives the worst case for zlib, so data that does not shrink still fits. Here
    // too the size is replaced by the real length.
    uLongf zSize = compressBound(rows.size());
    std::vector<BYTE> z(zSize);
    compress2(z.data(), &zSize, rows.data(), rows.size(), 9);
    z.resize(zSize);
    g_packed.zlibBytes += z.size();
    g_packed.zlib.push_back(std::move(z));
  }
  g_screen = g_packed.ours[0];
  g_screenRows = g_items[0].rows;
}

void BM_DecodeOurs(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& p : g_packed.ours) {
      // A new buffer object per item, with its release, is part of the measured time, whereas the
      // two library benchmarks decode into one vector that they keep.
      CPackedBuffer b;
      b.Decompress(p.data(), static_cast<DWORD>(p.size()));
      benchmark::DoNotOptimize(b.GetData());
      b.FreeData();
    }
  }
  // Counts unpacked bytes, as the other two decoders do, so a codec gains nothing in this figure
  // from packing tighter.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * g_packed.raw));
}

void BM_DecodeBzip2(benchmark::State& state) {
  // Room for a full 240 by 320 item of 230400 bytes plus 4096 spare. An item that unpacks to more
  // than 234496 bytes would not fit, here or in the zlib benchmark.
  std::vector<char> out(320 * 240 * 3 + 4096);
  for (auto _ : state) {
    for (size_t i = 0; i < g_packed.bzip2.size(); ++i) {
      // Reset for each item, because the call overwrites it with the decoded length and the next
      // item would otherwise see a smaller capacity.
      unsigned int size = static_cast<unsigned int>(out.size());
      BZ2_bzBuffToBuffDecompress(out.data(), &size,
                                 reinterpret_cast<char*>(const_cast<BYTE*>(g_packed.bzip2[i].data())),
                                 static_cast<unsigned int>(g_packed.bzip2[i].size()), 0, 0);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * g_packed.raw));
}

void BM_DecodeZlib(benchmark::State& state) {
  std::vector<BYTE> out(320 * 240 * 3 + 4096);
  for (auto _ : state) {
    for (const auto& p : g_packed.zlib) {
      uLongf size = out.size();
      uncompress(out.data(), &size, p.data(), p.size());
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * g_packed.raw));
}

void BM_DecodeFullScreenItem(benchmark::State& state) {
  for (auto _ : state) {
    CPackedBuffer b;
    b.Decompress(g_screen.data(), static_cast<DWORD>(g_screen.size()));
    benchmark::DoNotOptimize(b.GetData());
    b.FreeData();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * g_screenRows.size()));
}

void BM_PackFullScreenItem(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(PackBytes(g_screenRows.data(), g_screenRows.size()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * g_screenRows.size()));
}

// The units affect the console output only; the ratios are computed from accumulated seconds.
BENCHMARK(BM_DecodeOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeBzip2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeZlib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeFullScreenItem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PackFullScreenItem)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> seconds;
  std::set<std::string> medians;
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions, the median stands for the benchmark.
    for (const Run& r : runs) {
      const std::string name = r.run_name.function_name;
      // Plain runs overwrite one another until a median arrives. From then on the name is in
      // medians, and later plain runs can no longer replace its value.
      if (r.run_type == Run::RT_Iteration && r.iterations > 0 && !medians.count(name)) {
        seconds[name] = r.real_accumulated_time / static_cast<double>(r.iterations);
      } else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
        medians.insert(name);
        seconds[name] = r.real_accumulated_time / static_cast<double>(r.iterations);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

// Empty parts are dropped, so "a.skin,,b.skin" gives two paths and an empty string gives none,
// which main takes as a request to search for containers. Starting past the last comma moves start
// beyond the size and ends the loop.
std::vector<std::string> SplitPaths(const std::string& list) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    if (comma > start) out.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> rest;
  std::string skins;
  for (int i = 0; i < argc; ++i) {
    // The option is kept out of the arguments handed to the benchmark library. The program name,
    // argument 0, goes into rest like the others, as the library expects it there.
    if (strncmp(argv[i], "--skins=", 8) == 0) {
      skins = argv[i] + 8;
    } else {
      rest.push_back(argv[i]);
    }
  }
  std::vector<std::string> paths = SplitPaths(skins);
  if (paths.empty()) {
    glob_t found;
    if (glob(KOLVA_BINARY_DIR "/assets/*.skin", 0, nullptr, &found) == 0) {
      // The paths are copied into strings, so they stay valid after globfree releases the list.
      paths.assign(found.gl_pathv, found.gl_pathv + found.gl_pathc);
    }
    globfree(&found);
  }
  g_items = LoadSkinItems(paths);
  const char* source = "real skin items";
  size_t total = 0;
  for (const BenchItem& item : g_items) total += item.rows.size();
  // Below 1048576 bytes the real items are replaced, not topped up. Having no items at all also
  // ends here, which guarantees PackAll its first item.
  if (total < (1u << 20)) {
    // Not enough real items: drawn skin-like ones, a full screen first.
    g_items = MakeSkinLikeItems(1u << 20, 1);
    source = "drawn skin-like items";
  } else {
    // The full-screen benchmark needs a 240 by 320 item first.
    for (size_t i = 0; i < g_items.size(); ++i) {
      if (g_items[i].width == 240 && g_items[i].height == 320) {
        // PackAll takes item 0 for the full-screen benchmarks, so the swap must come before it.
        std::swap(g_items[0], g_items[i]);
        break;
      }
    }
  }
  // Packing all items happens here, before the benchmarks run, so it is not part of any decoding
  // time.
  PackAll();
  printf("data: %zu %s, %zu bytes; packed: ours %zu, bzip2 %zu, zlib %zu\n", g_items.size(), source, g_packed.raw,
         g_packed.oursBytes, g_packed.bzip2Bytes, g_packed.zlibBytes);

  int restArgc = static_cast<int>(rest.size());
  benchmark::Initialize(&restArgc, rest.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  auto& s = reporter.seconds;
  // Each name is checked because a filter may have left some benchmarks out. Time of the other
  // codec over ours gives the speed-up: 12 ms against 10 ms prints 1.20.
  if (s.count("BM_DecodeOurs") && s.count("BM_DecodeBzip2") && s.count("BM_DecodeZlib")) {
    printf("decode throughput ratio ours/bzip2 %.2f (target >= 1.20), ours/zlib %.2f\n",
           s["BM_DecodeBzip2"] / s["BM_DecodeOurs"], s["BM_DecodeZlib"] / s["BM_DecodeOurs"]);
  }
  if (s.count("BM_DecodeFullScreenItem")) {
    printf("full 240x320 packed item: %.3f ms (target < 2 ms)\n", s["BM_DecodeFullScreenItem"] * 1e3);
  }
  // Needs no benchmark results, so it prints under any filter. Below 1 means our packed items are
  // smaller.
  printf("packed size ratio ours/bzip2 %.3f, ours/zlib %.3f\n",
         static_cast<double>(g_packed.oursBytes) / g_packed.bzip2Bytes,
         static_cast<double>(g_packed.oursBytes) / g_packed.zlibBytes);
  return 0;
}
