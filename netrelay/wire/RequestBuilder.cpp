#include "netrelay/wire/RequestBuilder.h"

#include "netrelay/NodeParam.h"
#include "platform/strings.h"

namespace {

// Indexed like params in BuildNodeText. The digit is one less than the index, the same mapping the
// package parser uses for replies.
constexpr const char* kParamPrefix[4] = {">", " 0", " 1", " 2"};

std::string Post(std::string_view contentType, std::string_view body, std::string_view address, int port) {
  std::string out = "POST /dcsrvl HTTP/1.1\r\nContent-Length: ";
  out += std::to_string(body.size());
  out += "\r\nHost: ";
  out += address;
  out += ':';
  out += std::to_string(port);
  out += "\r\nContent-Type: ";
  out += contentType;
  out += "\r\n\r\n";
  out += body;
  return out;
}

std::string Frame(int tag, int game, std::string_view inner) {
  // Tag 45 and game 2 with the inner text "a,b," give "choice=<g452>a,b,</g452>".
  const std::string open = "<g" + std::to_string(tag) + std::to_string(game) + ">";
  const std::string close = "</g" + std::to_string(tag) + std::to_string(game) + ">";
  std::string body = "choice=";
  body += open;
  body += inner;
  body += close;
  return body;
}

// The request number as "%.6d" writes it.
std::string SixDigits(int number) {
  // Widened before the sign is changed, because the smallest int has no positive counterpart. The
  // sign is not counted in the six digits: -5 becomes "-000005".
  std::string digits = std::to_string(number < 0 ? -static_cast<long long>(number) : number);
  if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
  return number < 0 ? "-" + digits : digits;
}

}  // namespace

std::string BuildNodeText(const PacketNode* first) {
  std::string out;
  for (const PacketNode* node = first; node != nullptr; node = node->next) {
    out += '<';
    out += std::to_string(node->id);
    const NodeParam* params[4] = {node->text, node->attr1, node->attr2, node->attr3};
    for (int i = 1; i <= 3; ++i) {
      if (params[i] == nullptr) continue;
      out += kParamPrefix[i];
      out += WideToNarrow(NodeParamText(params[i]));
    }
    // The text must come last because its prefix ends the tag. Id 7 with attr1 "a" and text "hi"
    // becomes "<7 0a>hi/>".
    if (params[0] != nullptr) {
      out += kParamPrefix[0];
      out += WideToNarrow(NodeParamText(params[0]));
    }
    out += "/>";
  }
  return out;
}

std::string BuildPackageRequest(std::string_view nodeText, std::string_view address, int port, int game,
                                int number) {
  std::string inner = SixDigits(number);
  inner += nodeText;
  std::string out = Post("application/x-www-form-urlencoded", Frame(44, game, inner), address, port);
  // Added after Post has measured the body, so Content-Length does not count these bytes.
  out.append(kRequestTrailerBytes, '\0');
  return out;
}

std::string BuildPollRequest(std::string_view first, std::string_view second, std::string_view address, int port,
                             int game) {
  std::string inner(first);
  inner += ',';
  inner += second;
  inner += ',';
  return Post("audio/wave", Frame(45, game, inner), address, port);
}

std::string BuildCommandRequest(std::string_view command, std::string_view first, std::string_view second,
                                std::string_view address, int port, int game) {
  std::string inner(first);
  inner += ',';
  inner += second;
  inner += ',';
  inner += command;
  return Post("application/x-www-form-urlencoded", Frame(45, game, inner), address, port);
}

bool IsSafeCommandField(std::string_view field, bool commasAllowed) {
  for (char c : field) {
    // Compared as unsigned, since a signed char from 0x80 up would be negative and fail the test
    // for control characters.
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || c == '<' || c == '>') return false;
    if (c == ',' && !commasAllowed) return false;
  }
  return true;
}
