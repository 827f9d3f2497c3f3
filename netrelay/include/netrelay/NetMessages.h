// The window messages through which a transport object talks to its client
// window, the NET_ERROR codes it reports and the NET_PROGRESS sub-codes.
// Shared with the game, which handles them.
#pragma once

#include <cstdint>

// Message numbers.
enum : uint32_t {
  NET_EVENT_POSTED = 1974,     // after every event the queue posts
  NET_DOWNLOAD = 2013,         // wParam data length, lParam SAFEARRAY (DownloadBlob) or 0
  NET_PROGRESS = 2014,         // wParam sub-code
  NET_ASYNC_TEXT = 2020,       // lParam cell of a text event
  NET_RECEIVE_ENABLED = 2021,  // lParam cell of a word event
  NET_REPLY_DONE = 2022,       // lParam cell of a word event
  NET_ERROR = 2023,            // wParam NET_ERROR code
  NET_TAG_BASE = 2024,         // + tag id; lParam cell of the reply node
  NET_MESSAGE_FIRST = NET_EVENT_POSTED,
  NET_MESSAGE_LAST = NET_TAG_BASE + 255,
};

// NET_ERROR codes (0 = none).
enum : int32_t {
  NET_ERR_NONE = 0,
  NET_ERR_SYSTEM = 1,
  NET_ERR_TAG_UNKNOWN = 2,  // AddToken: the tag id is not in the dictionary
  NET_ERR_RESENDING = 3,
  NET_ERR_HOST_UNREACHABLE = 4,
  NET_ERR_XML_INTERFACE = 5,
  NET_ERR_TAG_FILE = 6,
  NET_ERR_NO_WINDOW = 7,  // DoParsing's found value without a client window
  NET_ERR_ASYNC_LOST = 13,
  NET_ERR_ASYNC_PENDING = 14,
  NET_ERR_RECEIVE = 15,
  NET_ERR_REGISTRY = 16,
  NET_ERR_RECEIVE_TIMEOUT = 17,
  NET_ERR_RETRYING = 18,
  NET_ERR_CONNECTION_LOST = 23,
  NET_ERR_NO_CONNECTION = 24,
  NET_ERR_SERVER_UNAVAILABLE = 25,
  NET_ERR_SERVER_ERROR = 26,  // the service answered with an error tag
  NET_ERR_CONNECT_FAILED = 27,
  NET_ERR_UNSAFE_TEXT = 28,  // the game's own: a typed text that would inject a request field
  NET_ERR_SEND_SOCKET = 102,
};

// NET_PROGRESS sub-codes: the game pushes 101 to 103 itself, the
// transport queues the others.
enum : int32_t {
  NET_PROGRESS_CONNECTING = 101,
  NET_PROGRESS_LOGIN = 102,
  NET_PROGRESS_SENDING = 103,
  NET_PROGRESS_SENT = 104,
  NET_PROGRESS_WAITING = 105,
  NET_PROGRESS_ASYNC_END = 110,
};

// The id of word and text events, and of a reply node before its id is read.
inline constexpr uint8_t NET_EVENT_NODE_ID = 255;
