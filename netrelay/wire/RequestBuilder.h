// The request texts of the wire: the node text of a request, the HTTP POST
// that carries it, the poll request and the command request. Each is built
// in a string sized to it, and its Content-Length is the body's length.
#pragma once

#include <string>
#include <string_view>

#include "netrelay/PacketNode.h"

// Zero bytes that follow every request; the service reads up to them.
inline constexpr size_t kRequestTrailerBytes = 50;

// "<id 0attr1 1attr2 2attr3>text/>" for every node from first on, with the
// stored (escaped) texts in narrow characters.
std::string BuildNodeText(const PacketNode* first);

// The request of SendPackage, followed by the 50 zero bytes.
std::string BuildPackageRequest(std::string_view nodeText, std::string_view address, int port, int game,
                                int number);

// The long poll: body "choice=<g45G>first,second,</g45G>".
std::string BuildPollRequest(std::string_view first, std::string_view second, std::string_view address, int port,
                             int game);

// A command: body "choice=<g45G>first,second,command</g45G>".
std::string BuildCommandRequest(std::string_view command, std::string_view first, std::string_view second,
                                std::string_view address, int port, int game);

// Fields are sent as they are, so a field may not carry what would end it
// or the frame: no control characters, no angle brackets, and (unless the
// field is a comma-separated command) no commas.
bool IsSafeCommandField(std::string_view field, bool commasAllowed);
