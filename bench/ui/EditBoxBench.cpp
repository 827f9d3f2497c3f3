// The edit box measures its text from the first shown character to the
// caret on every draw and blink: with the longest text a user can type
// (257 characters) all in view, that must stay under 1 ms. Prints the
// verdict after the runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "framework/ui/EditBox.h"

namespace {
constexpr double kLimitMs = 1.0;
constexpr size_t kLongestText = 257;

// Wide enough that the whole text stays in view, so every character is
// measured.
constexpr RECT kWideBox = {0, 0, 30000, 21};

void BM_CaretText257(benchmark::State& state) {
  CEditBox box(1, &kWideBox, 0);
  box.CreateFont(u"DejaVu Sans", 14, 0, 400, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
  std::u16string text;
  for (size_t i = 0; i < kLongestText; ++i) text.push_back(static_cast<char16_t>(u'a' + i % 26));
  box.SetText(text.c_str());
  if (box.GetFirstVisible() != 0) state.SkipWithError("the text does not fit the box");
  // A failed measurement would give 0 at once; every glyph is wider than 1.
  if (box.CaretX() < static_cast<LONG>(kLongestText)) state.SkipWithError("the text was not measured");
  for (auto _ : state) benchmark::DoNotOptimize(box.CaretX());
}
BENCHMARK(BM_CaretText257)->Unit(benchmark::kMicrosecond);

class VerdictReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && r.iterations > 0) ms = r.GetAdjustedRealTime() / 1000.0;
  }
  double ms = -1;
};
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  VerdictReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.ms >= 0)
    std::printf("\nCaret text of %zu characters: %.3f ms  (target < %.1f ms)  %s\n", kLongestText, reporter.ms,
                kLimitMs, reporter.ms < kLimitMs ? "ok" : "ABOVE");
  return 0;
}
