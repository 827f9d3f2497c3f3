/*
 * Checks how resources are found and read in two modules, the test program and a small library
 * with a table of its own. A lookup runs from FindResourceW through LoadResource to LockResource,
 * and Bytes wraps the last two. A null module stands for the program. The expected texts come from
 * the tables built into the two modules, so a change there must be matched here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/resource.h"
#include "platform/strings.h"

// Gives the library's handle, not the program's, because the call to PlatformCurrentModule sits in
// the library's code.
extern "C" HMODULE ResourceTestLibraryModule();

namespace {

// The length comes from the resource size, so zero bytes are kept. The marker text tells a failed
// load from an empty resource.
std::string Bytes(HMODULE module, HRSRC res) {
  HGLOBAL g = LoadResource(module, res);
  const char* p = static_cast<const char*>(LockResource(g));
  return p ? std::string(p, SizeofResource(module, res)) : std::string("<none>");
}

TEST(ResourceTest, ModulesAreTheirLoadBases) {
  HMODULE program = GetModuleHandleW(nullptr);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(PlatformCurrentModule(), program);
  HMODULE library = ResourceTestLibraryModule();
  ASSERT_NE(library, nullptr);
  EXPECT_NE(library, program);
  EXPECT_EQ(PlatformModuleOf((const void*)&ResourceTestLibraryModule), library);
}

// A number may be given as an integer or as text such as "#199", and both must reach the same
// resource.
TEST(ResourceTest, FindsByIdAndNameWithoutCase) {
  struct Case {
    LPCWSTR name;
    LPCWSTR type;
    const char* bytes;
  } cases[] = {
      {MAKEINTRESOURCEW(199), u"SKINDAT", "program skin\n"},
      {MAKEINTRESOURCEW(199), u"skindat", "program skin\n"},
      {u"#199", u"SkinDat", "program skin\n"},
      {u"title music", u"WAVE", "program skin\n"},
      {MAKEINTRESOURCEW(104), u"XML_FILE", "<dict/>"},  // a build output
      {MAKEINTRESOURCEW(7), RT_RCDATA, "<dict/>"},
  };
  for (const Case& c : cases) {
    HRSRC r = FindResourceW(nullptr, c.name, c.type);
    ASSERT_NE(r, nullptr) << WideToUtf8(c.type);
    EXPECT_EQ(Bytes(nullptr, r), c.bytes);
  }
  // Text resources end with a zero byte past their size.
  HRSRC xml = FindResourceW(nullptr, MAKEINTRESOURCEW(104), u"XML_FILE");
  // The text has 7 bytes, so index 7 is the first one past its size.
  EXPECT_EQ(static_cast<const char*>(LockResource(LoadResource(nullptr, xml)))[7], 0);
}

TEST(ResourceTest, MissingResources) {
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(200), u"SKINDAT"), nullptr);
  // SKINDAT exists but has no entry 200, so the name is at fault; for NOTYPE below it is the type.
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_RESOURCE_NAME_NOT_FOUND);
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(199), u"WAVE"), nullptr);
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(1), u"NOTYPE"), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_RESOURCE_TYPE_NOT_FOUND);
  // A failed lookup can be passed on: null gives null, or size 0.
  EXPECT_EQ(LoadResource(nullptr, nullptr), nullptr);
  EXPECT_EQ(SizeofResource(nullptr, nullptr), 0u);
  EXPECT_EQ(FindResourceW(nullptr, nullptr, u"WAVE"), nullptr);
}

TEST(ResourceTest, EachModuleSeesOnlyItsOwn) {
  HMODULE library = ResourceTestLibraryModule();
  HRSRC r = FindResourceW(library, MAKEINTRESOURCEW(199), u"SKINDAT");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Bytes(library, r), "library skin\n");
  // The program has this resource, but the search does not fall back to it.
  EXPECT_EQ(FindResourceW(library, MAKEINTRESOURCEW(104), u"XML_FILE"), nullptr);
  WCHAR buf[8];
  EXPECT_EQ(LoadStringW(library, 1, buf, 8), 3);
  EXPECT_EQ(WideToUtf8(buf), "lib");
}

TEST(ResourceTest, StringTable) {
  HINSTANCE self = GetModuleHandleW(nullptr);
  WCHAR build[4];
  // Three characters and the terminator just fit into 4 units; the result does not count the
  // terminator.
  EXPECT_EQ(LoadStringW(self, 1, build, 4), 3);
  EXPECT_EQ(WideToUtf8(build), "029");
  WCHAR small[3];
  EXPECT_EQ(LoadStringW(self, 1, small, 3), 2);  // cut to fit, terminated
  EXPECT_EQ(WideToUtf8(small), "02");
  WCHAR text[32];
  // The result counts UTF-16 units: 7 here, though the same text takes 11 bytes in UTF-8.
  EXPECT_EQ(LoadStringW(self, 2, text, 32), 7);
  EXPECT_EQ(WideToUtf8(text), "Grüße €");
  EXPECT_EQ(LoadStringW(self, 3, text, 32), 14);
  EXPECT_EQ(WideToUtf8(text), "say \"hi\"\tthere");
  const WCHAR* direct = nullptr;
  // With size 0 the buffer argument is the address of a pointer, which is set to the stored
  // string. Its length is known only from the result.
  EXPECT_EQ(LoadStringW(self, 1, (LPWSTR)&direct, 0), 3);
  EXPECT_EQ(direct[0], u'0');
  EXPECT_EQ(LoadStringW(self, 99, text, 32), 0);
  // A missing string also empties the buffer, which still held the previous text.
  EXPECT_EQ(text[0], 0);
}

}  // namespace
