// Tournament texts from any bytes: the row cuts and the wrapping beside a
// logo must place every character exactly once and end, and the client's
// tag handling must take any text into any record. The fuzz target runs it,
// and the unit tests replay the inputs that once failed.
#pragma once

#include <cstdlib>
#include <string>

#include "netrelay/NodeParam.h"
#include "netrelay/TagIds.h"
#include "online/client/TournamentClient.h"
#include "online/client/TournamentText.h"

namespace tournament_input {

inline void Check(bool ok) {
  if (!ok) std::abort();
}

inline std::u16string Joined(const std::vector<std::u16string>& rows) {
  std::u16string all;
  for (const std::u16string& r : rows) all += r;
  return all;
}

inline int RunTournamentInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const int logoWidth = data[0] % 200;
  const int logoHeight = data[1] % 120;
  const int pixels = 1 + data[2] % 9;
  const long tag = 101 + data[3] % 13;
  std::u16string text;
  for (size_t i = 4; i + 1 < size; i += 2) {
    const char16_t c = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    text.push_back(c == 0 ? u' ' : c);
  }

  const std::vector<std::u16string> plain = SplitPlainRows(text);
  Check(Joined(plain) == text);
  for (const std::u16string& r : plain) Check(!r.empty() && r.size() <= kPlainRowChars);

  const MeasureFn measure = [pixels](const WCHAR*, int n) { return LONG(pixels * n); };
  const LogoRows wrapped = WrapBesideLogo(text, logoWidth, logoHeight, measure);
  Check(Joined(wrapped.rows) == text);
  Check(wrapped.besideHeight >= 0 &&
        wrapped.besideHeight <= static_cast<int>(wrapped.rows.size()) * kLogoRowHeight);

  // One client for the run, as a screen keeps one: records fill up and wrap.
  static CTournamentClient client(4, 0);
  client.nRecordIndex = data[0] % 12 - 1;
  client.nLogoIndex = data[1] % 12 - 1;
  PacketNode* node = NewPacketNode(static_cast<uint8_t>(tag));
  StoreNodeParam(node, 0, text);
  node->self = node;
  node->cell = &node->self;
  client.OnMessage(NetTagMessage(tag), 0, reinterpret_cast<LPARAM>(node->cell));
  FreePacketNode(node);
  for (auto& rows : client.avRows) {
    if (rows.size() > 1000) rows.clear();
  }
  return 0;
}

}  // namespace tournament_input

using tournament_input::RunTournamentInput;
