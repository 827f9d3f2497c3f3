/*
 * Checks the platform's COM helpers: the text form of GUIDs, BSTR strings, one-dimensional safe
 * arrays, the per-thread initialisation count, and library loading. Most checks pin exact return
 * codes and memory layout, as callers may rely on them. Output variables often start with a wrong
 * value, so that a check also proves the call wrote to them.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/com.h"

namespace {

const GUID kClsid = {0x87642DE8, 0xD2B5, 0x42F7, {0x9E, 0xDC, 0x9F, 0x64, 0x58, 0xCD, 0x22, 0x0F}};

TEST(GuidTest, TextFormRoundTrips) {
  // 32 hex digits, 4 hyphens and 2 braces make 38 characters, and the terminator makes 39. The
  // returned count includes the terminator.
  WCHAR text[39];
  ASSERT_EQ(StringFromGUID2(kClsid, text, 39), 39);
  EXPECT_EQ(std::u16string(text), u"{87642DE8-D2B5-42F7-9EDC-9F6458CD220F}");
  GUID back{};
  // Lower-case digits are read too, though the text is written in upper case.
  ASSERT_EQ(CLSIDFromString(u"{87642de8-d2b5-42f7-9edc-9f6458cd220f}", &back), NOERROR);
  EXPECT_TRUE(IsEqualGUID(back, kClsid));
  EXPECT_EQ(StringFromGUID2(kClsid, text, 38), 0);  // no room for the terminator
}

TEST(GuidTest, DamagedTextIsRefused) {
  // In order: empty, no braces, a digit short, a digit too many, a wrong separator, a letter that
  // is no hex digit, and text after the closing brace.
  const char16_t* bad[] = {
      u"",
      u"87642DE8-D2B5-42F7-9EDC-9F6458CD220F",
      u"{87642DE8-D2B5-42F7-9EDC-9F6458CD220}",
      u"{87642DE8-D2B5-42F7-9EDC-9F6458CD220FF}",
      u"{87642DE8+D2B5-42F7-9EDC-9F6458CD220F}",
      u"{87642DG8-D2B5-42F7-9EDC-9F6458CD220F}",
      u"{87642DE8-D2B5-42F7-9EDC-9F6458CD220F}x",
  };
  for (const char16_t* text : bad) {
    // Starting from a real GUID shows that a refused text clears the output and doesn't leave the
    // old value.
    GUID g = kClsid;
    EXPECT_EQ(CLSIDFromString(text, &g), CO_E_CLASSSTRING);
    EXPECT_TRUE(IsEqualGUID(g, GUID_NULL));
  }
  GUID g;
  EXPECT_EQ(CLSIDFromString(nullptr, &g), CO_E_CLASSSTRING);
}

TEST(BstrTest, LengthPrefixAndTerminator) {
  BSTR s = SysAllocString(u"abc");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(SysStringLen(s), 3u);
  EXPECT_EQ(SysStringByteLen(s), 6u);
  // The 32 bits just before the characters hold the length in bytes without the terminator: 3
  // characters of 2 bytes give 6.
  EXPECT_EQ(reinterpret_cast<uint32_t*>(s)[-1], 6u);
  EXPECT_EQ(s[3], 0);
  SysFreeString(s);

  // Embedded zeros count; a null source leaves zeros.
  BSTR z = SysAllocStringLen(u"a\0b", 3);
  EXPECT_EQ(SysStringLen(z), 3u);
  EXPECT_EQ(z[2], u'b');
  SysFreeString(z);
  BSTR blank = SysAllocStringLen(nullptr, 4);
  EXPECT_EQ(SysStringLen(blank), 4u);
  EXPECT_EQ(blank[0], 0);
  SysFreeString(blank);

  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  SysFreeString(nullptr);
  // The characters alone take 0xFFFFFFFE bytes; the length prefix and the terminator push the
  // total past 32 bits.
  EXPECT_EQ(SysAllocStringLen(u"", 0x7FFFFFFF), nullptr);  // more than 32 bits of bytes
}

TEST(SafeArrayTest, ByteVector) {
  SAFEARRAY* psa = SafeArrayCreateVector(VT_UI1, 0, 10);
  ASSERT_NE(psa, nullptr);
  LONG ub = 0, lb = 1;
  EXPECT_EQ(SafeArrayGetUBound(psa, 1, &ub), S_OK);
  EXPECT_EQ(SafeArrayGetLBound(psa, 1, &lb), S_OK);
  // The upper bound is the last index, not the count: 0 + 10 - 1 = 9.
  EXPECT_EQ(ub, 9);
  EXPECT_EQ(lb, 0);
  // Dimensions are numbered from 1, so both 2 and 0 are out of range for a vector.
  EXPECT_EQ(SafeArrayGetUBound(psa, 2, &ub), DISP_E_BADINDEX);
  EXPECT_EQ(SafeArrayGetUBound(psa, 0, &ub), DISP_E_BADINDEX);
  EXPECT_EQ(SafeArrayGetDim(psa), 1u);

  void* data = nullptr;
  ASSERT_EQ(SafeArrayAccessData(psa, &data), S_OK);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(static_cast<BYTE*>(data)[i], 0);
  static_cast<BYTE*>(data)[9] = 7;
  // Access to the data holds a lock, and neither the array nor its data can be freed until it is
  // released. A release without a lock is an error.
  EXPECT_EQ(SafeArrayDestroy(psa), DISP_E_ARRAYISLOCKED);
  EXPECT_EQ(SafeArrayDestroyData(psa), DISP_E_ARRAYISLOCKED);
  EXPECT_EQ(SafeArrayUnaccessData(psa), S_OK);
  EXPECT_EQ(SafeArrayUnaccessData(psa), E_UNEXPECTED);
  // The data go, the empty array stays until it is destroyed.
  EXPECT_EQ(SafeArrayDestroyData(psa), S_OK);
  EXPECT_EQ(psa->pvData, nullptr);
  EXPECT_EQ(SafeArrayGetUBound(psa, 1, &ub), S_OK);
  // An array without elements has an upper bound one below its lower bound, so a loop from 0 to -1
  // runs zero times.
  EXPECT_EQ(ub, -1);
  EXPECT_EQ(SafeArrayDestroy(psa), S_OK);
  EXPECT_EQ(SafeArrayDestroy(nullptr), S_OK);

  SAFEARRAY* empty = SafeArrayCreateVector(VT_UI1, 0, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(SafeArrayGetUBound(empty, 1, &ub), S_OK);
  EXPECT_EQ(ub, -1);
  SafeArrayDestroy(empty);
  EXPECT_EQ(SafeArrayCreateVector(VT_EMPTY, 0, 4), nullptr);
}

TEST(ApartmentTest, CountsPerThreadAndKeepsTheModel) {
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
  // S_FALSE still counts as an initialisation and needs its own CoUninitialize. The refused change
  // of model doesn't count, so two calls balance the three.
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), RPC_E_CHANGED_MODE);
  CoUninitialize();
  CoUninitialize();
  // Uninitialised now: creation is refused before the registry is read.
  void* p = reinterpret_cast<void*>(1);
  EXPECT_EQ(CoCreateInstance(kClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &p), CO_E_NOTINITIALIZED);
  EXPECT_EQ(p, nullptr);
  // With the count back at zero, the thread may choose the other model.
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
  CoUninitialize();
}

TEST(LibraryTest, MissingLibraryAndSymbol) {
  EXPECT_EQ(LoadLibraryW(u"/nonexistent/libnothing.so"), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(LoadLibraryW(nullptr), nullptr);
  EXPECT_EQ(GetProcAddress(nullptr, "x"), nullptr);
  EXPECT_FALSE(FreeLibrary(nullptr));
}

TEST(LibraryTest, ProgramPath) {
  WCHAR path[1024];
  DWORD n = GetModuleFileNameW(nullptr, path, 1024);
  ASSERT_GT(n, 0u);
  EXPECT_EQ(path[0], u'/');
  // Depends on the name of the test program; renaming the build target means changing this text.
  EXPECT_NE(std::u16string(path).find(u"test_platform_com"), std::u16string::npos);
  // A path that doesn't fit gives 0 and an error, not a shortened path.
  EXPECT_EQ(GetModuleFileNameW(nullptr, path, 2), 0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
}

}  // namespace
