// The script reader shared by kolva-art and kolva-sound (definitions,
// integer expressions, loops, macros, includes), the item options, and the
// synthesiser's pitches and mixing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Preprocess.h"
#include "Script.h"
#include "Synth.h"

namespace {

// A folder of this process's own, removed at exit: tests run in parallel
// processes, and a shared file name would let one read another's script.
struct ScriptFolder {
  // mkdtemp replaces the X's in the string itself, so pattern holds the real folder name
  // afterwards. On failure path stays empty, which tells the destructor that there is nothing to
  // remove.
  ScriptFolder() {
    std::string pattern = ::testing::TempDir() + "/kolva-assetscript-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~ScriptFolder() {
    // The overload with an error code is used so that a failed removal does not throw from a
    // destructor.
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

// The folder is made on the first call and removed when the static is destroyed at exit, so all
// tests in a process share it.
const std::string& Folder() {
  static const ScriptFolder folder;
  return folder.path;
}

// Replaces an earlier script of the same name. The temporary stream is closed at the end of its
// statement, so the text is on file before the caller gets the path to read.
std::string WriteScript(const std::string& name, const std::string& text) {
  std::string path = Folder() + "/" + name;
  std::ofstream(path) << text;
  return path;
}

// Returns the text of the expanded lines, or the single line "ERROR" on a fault. The fixed name
// expand.txt matters: the test of endless includes names that file to make a script include
// itself.
std::vector<std::string> Expand(const std::string& text, std::string* error = nullptr) {
  std::vector<art::Line> lines;
  std::string why;
  std::vector<std::string> out;
  if (!art::Preprocess(WriteScript("expand.txt", text), lines, why)) {
    if (error) *error = why;
    return {"ERROR"};
  }
  for (const art::Line& l : lines) out.push_back(l.text);
  return out;
}

TEST(AssetScriptTest, ExpandsDefinitionsExpressionsLoopsAndMacros) {
  struct Case {
    const char* script;
    std::vector<std::string> lines;
  };
  // With A = 5 the first script gives 5*2+1 = 11, (5-1)/2 = 2, 5%3 = 2 and -5. A suffix such as
  // :04 pads with zeros, so 107 becomes 0107. Loop bounds are inclusive: i = 0, 1, 2 gives 3, 21,
  // 39. The body is expanded anew on each pass, so a def inside it shows in the next one (q 0,
  // then w 1). A quoted argument counts as one and keeps its quotes.
  const Case cases[] = {
      {"def A 5\nx ${A} ${A*2+1} ${(A-1)/2} ${A%3} ${-A}\n", {"x 5 11 2 2 -5"}},
      {"def c 7\nball${c:02} ${c+100:04}\n", {"ball07 0107"}},
      {"for i 0 2\nk${i*18+3}\nendfor\n", {"k3", "k21", "k39"}},
      {"foreach k a # %\nitem ${k}\nendfor\n", {"item a", "item #", "item %"}},
      {"def C 0\nforeach k q w\n${k} ${C}\ndef C ${C+1}\nendfor\n", {"q 0", "w 1"}},
      {"macro m N L\nitem ${N} ${L}\nendmacro\ncall m b1 \"Two words\"\n", {"item b1 \"Two words\""}},
      {"macro m N\nfor i 1 2\n${N}${i}\nendfor\nendmacro\ncall m z\n", {"z1", "z2"}},
      {"# a comment\n\n  text\n", {"text"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Expand(c.script), c.lines) << c.script;
}

TEST(AssetScriptTest, ReportsTheLineOfEveryFault) {
  const char* bad[] = {
      "x ${1/0}\n",                            // division by zero
      "x ${nope+1}\n",                         // unknown name in an expression
      "x ${A\n",                               // unclosed substitution
      "for i 0 3\nx\n",                        // loop without its end
      "call missing a\n",                      // unknown macro
      "macro m A B\nx\nendmacro\ncall m 1\n",  // wrong argument count
      "include expand.txt\n",                  // includes itself until too deep
  };
  for (const char* script : bad) {
    std::string error;
    EXPECT_EQ(Expand(script, &error), std::vector<std::string>{"ERROR"}) << script;
    // Only a file name is required in the message; its wording is left open.
    EXPECT_NE(error.find(".txt"), std::string::npos) << script << ": " << error;
  }
}

TEST(AssetScriptTest, ItemOptionsMakeVariantsAndKeys) {
  art::Script s;
  std::string error;
  ASSERT_TRUE(art::LoadScript(WriteScript("items.txt",
                                          "skin 201 t\n"
                                          "item bomb1 51 281 24 24 key=#FF00FF states=Pushed var=bombShine1:Shine\n"
                                          "  circle 12 12 10 fill=#101010\n"
                                          "  @Shine circle 12 12 4 fill=#FFFFFF\n"
                                          "item ButtonMenu 1 2 3 4\n"),
                              s, error))
      << error;
  ASSERT_EQ(s.items.size(), 2u);
  const art::Item& b = s.items[0];
  EXPECT_EQ(s.skinId, 201);
  EXPECT_EQ(b.key, 0x00FF00FF);
  // The order is fixed: the plain item first, then the one from states=, named by joining item and
  // state, then the one from var=, which gives its own name before the colon and its state after
  // it.
  ASSERT_EQ(b.variants.size(), 3u);
  EXPECT_EQ(b.variants[1].name, "bomb1Pushed");
  EXPECT_EQ(b.variants[2].name, "bombShine1");
  EXPECT_EQ(b.variants[2].state, "Shine");
  // Indented lines belong to the item above them. The @Shine prefix limits its shape to that
  // state, while the first circle has no such limit.
  ASSERT_EQ(b.ops.size(), 2u);
  EXPECT_EQ(b.ops[1].onlyState, "Shine");
  // No key is -1, which keeps it apart from black, whose value is 0.
  EXPECT_EQ(s.items[1].key, -1);

  // In turn: a width of zero, a key that is not a # colour, an unknown option, a shape before any
  // item, and a name of 64 characters. Each gets a fresh Script, so nothing carries over from the
  // one before.
  for (const char* bad :
       {"item a 0 0 0 5\n", "item a 0 0 5 5 key=red\n", "item a 0 0 5 5 colour=1\n", "circle 1 1 1\n",
        "item 0123456789012345678901234567890123456789012345678901234567890123 0 0 1 1\n"}) {
    art::Script t;
    EXPECT_FALSE(art::LoadScript(WriteScript("bad.txt", bad), t, error)) << bad;
  }
}

// Equal temperament from A4 = 440: C4 is nine semitones below, 440 * 2^(-9/12) = 261.63, and F#5
// nine above, 739.99. A name needs a letter from A to G and an octave; anything else returns 0
// instead of a pitch.
TEST(AssetScriptTest, NotesHaveTheirPitches) {
  EXPECT_DOUBLE_EQ(snd::NoteFrequency("A4"), 440.0);
  EXPECT_NEAR(snd::NoteFrequency("C4"), 261.63, 0.01);
  EXPECT_NEAR(snd::NoteFrequency("F#5"), 739.99, 0.01);
  EXPECT_NEAR(snd::NoteFrequency("Bb3"), 233.08, 0.01);
  for (const char* bad : {"", "H4", "C", "C#", "4"}) EXPECT_EQ(snd::NoteFrequency(bad), 0) << bad;
}

TEST(AssetScriptTest, RenderedSoundsLastTheirEventsFadeAndStayInRange) {
  snd::Sound s;
  s.fadeOut = 0.1;
  snd::Event loud;
  loud.t = 0.05;
  loud.d = 0.2;
  loud.amp = 5;  // far past full scale: the limiter keeps it in range
  s.events.push_back(loud);
  std::vector<short> out = snd::Render(s, 10000);
  // The event ends at 0.05 + 0.2 = 0.25 s, which at 10000 samples a second is 2500. The 0.1 s fade
  // lies within that length and does not add to it.
  ASSERT_EQ(out.size(), 2500u);
  short peak = 0;
  for (short v : out) peak = std::max<short>(peak, (short)std::abs(v));
  EXPECT_LE(peak, 30000);
  // The lower bound makes sure that limiting does not leave the loud event quiet.
  EXPECT_GT(peak, 20000);
  EXPECT_EQ(out[0], 0);  // silent before the event starts
  EXPECT_LT(std::abs(out.back()), 400);
}

}  // namespace
