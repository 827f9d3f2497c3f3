// What the score service answers, from any bytes: the reply frame, the
// package scanner on what it frames and on the raw bytes, the parameters
// of every node as the game reads them, and the download header.
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "netrelay/NodeParam.h"
#include "netrelay/wire/PackageParser.h"
#include "netrelay/wire/ReplyFrame.h"

namespace {

void ReadNodes(std::string_view package) {
  PacketNode* list = ParsePackage(package);
  for (PacketNode* node = list; node; node = node->next) {
    for (int index = 0; index < 4; ++index) UnescapeParamText(NodeParamText(*PacketNodeParam(node, index)));
  }
  FreePacketNodeList(list);
}

// A parameter array of any bytes, as a damaged node would carry.
void ReadRawParam(const uint8_t* data, size_t size) {
  NodeParam* param = SafeArrayCreateVector(VT_UI1, 0, ULONG(size));
  void* bytes = nullptr;
  if (!param || FAILED(SafeArrayAccessData(param, &bytes))) return;
  if (size) std::memcpy(bytes, data, size);
  SafeArrayUnaccessData(param);
  if (NodeParamText(param).size() > size / 2) abort();
  SafeArrayDestroy(param);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (std::string_view tag : {"g44", "g45"}) {
    std::string text;
    if (FindFrame(bytes, tag, &text) == FrameStatus::kFound) {
      if (text.size() > size) abort();
      ReadNodes(text);
    }
  }
  ReadNodes(bytes);
  ReadRawParam(data, size);
  DownloadHeader header;
  if (FindDownloadHeader(bytes, kReplyCap, &header) == HeaderStatus::kFound &&
      (header.dataOffset > size || header.length > kReplyCap || header.name.size() > 29))
    abort();
  return 0;
}
