// Loading a skin from the program's resources, apart from the rest of CSkin
// so that the tools, which read containers from files, need no resource table.
#include "framework/skin/Skin.h"
#include "platform/resource.h"

int CSkin::LoadFromResource(HMODULE module, UINT id) {
  resourceModule = module;
  resourceId = id;
  HRSRC res = FindResourceW(module, MAKEINTRESOURCEW(id), u"SKINDAT");
  if (!res) {
    return LoadFromMemory(nullptr, 0);  // empties the skin, fails
  }
  HGLOBAL loaded = LoadResource(module, res);
  const BYTE* bytes = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
  if (!bytes) {
    return LoadFromMemory(nullptr, 0);
  }
  return LoadFromMemory(bytes, SizeofResource(module, res));
}
