// Loading a skin from the program's resources, apart from the rest of CSkin
// so that the tools, which read containers from files, need no resource table.
#include "framework/skin/Skin.h"
#include "platform/resource.h"

int CSkin::LoadFromResource(HMODULE module, UINT id) {
  resourceModule = module;
  resourceId = id;
  HRSRC res = FindResourceW(module, MAKEINTRESOURCEW(id), u"SKINDAT");
  if (!res) {
    Clear();
    return 0;
  }
  HGLOBAL loaded = LoadResource(module, res);
  const BYTE* bytes = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
  if (!bytes) {
    Clear();
    return 0;
  }
  return LoadFromMemory(bytes, SizeofResource(module, res));
}
