// Resources linked into a module (the game, the transport server, a test
// program): each module carries its own table, made by tools/kolva-rc from
// a manifest, which registers itself under the module's handle when the
// module loads.
//
// A module handle is the module's load base. Resource names and types are
// integer ids (MAKEINTRESOURCEW) or names, compared without regard to case;
// a name "#123" means the id 123.
#pragma once

#include <cstddef>

#include "platform/types.h"

#define MAKEINTRESOURCEW(i) ((LPWSTR)(uintptr_t)((WORD)(i)))
#define MAKEINTRESOURCE MAKEINTRESOURCEW
#define IS_INTRESOURCE(p) ((((uintptr_t)(p)) >> 16) == 0)

#define RT_BITMAP MAKEINTRESOURCEW(2)
#define RT_STRING MAKEINTRESOURCEW(6)
#define RT_RCDATA MAKEINTRESOURCEW(10)

// The module whose code or data holds `address`; null when none does.
HMODULE PlatformModuleOf(const void* address);

// The module of the calling translation unit: a static with internal
// linkage has its own copy in each module.
namespace platform_detail {
static const char kModuleAnchor = 0;
}
static inline HMODULE PlatformCurrentModule() { return PlatformModuleOf(&platform_detail::kModuleAnchor); }

// Null gives the program's own module.
HMODULE GetModuleHandleW(LPCWSTR name);

// A null module means the program. Failure gives null and
// ERROR_RESOURCE_TYPE_NOT_FOUND or ERROR_RESOURCE_NAME_NOT_FOUND.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC res);
DWORD SizeofResource(HMODULE module, HRSRC res);
// The bytes stay valid while the module is loaded; one zero byte follows
// them (not counted in the size), so text resources can be read as C text.
LPVOID LockResource(HGLOBAL data);
BOOL FreeResource(HGLOBAL data);

// Copies string `id` of the module's string table into buf (at most
// bufChars - 1 characters, terminated) and returns its length; 0 when
// missing. With bufChars 0, buf receives a pointer to the read-only text.
int LoadStringW(HINSTANCE module, UINT id, LPWSTR buf, int bufChars);

// ---- the tables kolva-rc generates -------------------------------------
struct PlatformResourceEntry {
  const char16_t* typeName;  // null for an integer type
  unsigned typeId;
  const char16_t* name;  // null for an integer name
  unsigned nameId;
  const unsigned char* data;
  size_t size;
};

struct PlatformStringEntry {
  unsigned id;
  const char16_t* text;
  size_t length;
};

struct PlatformResourceTable {
  const PlatformResourceEntry* entries;
  size_t entryCount;
  const PlatformStringEntry* strings;
  size_t stringCount;
};

// Called by the generated code when its module loads and unloads.
void PlatformRegisterResources(HMODULE module, const PlatformResourceTable* table);
void PlatformUnregisterResources(HMODULE module, const PlatformResourceTable* table);
