// A single command on socket 2, one connection per command. A command whose
// first field has four characters asks for a download, which reaches the
// client window as one NET_DOWNLOAD; a failed download posts NET_DOWNLOAD
// with 0 and 0, so the caller never waits for ever.
#pragma once

#include <string>

#include "netrelay/wire/WireHost.h"

// The DownloadBlob: data length, number, name (30 bytes), data, 2 bytes.
inline constexpr size_t kBlobHeaderBytes = 38;
inline constexpr size_t kBlobExtraBytes = 40;
inline constexpr size_t kBlobNameBytes = 30;
// The largest download asked for when the command names no size.
inline constexpr size_t kDefaultDownloadSize = 10240;

class CAsyncCommand {
 public:
  explicit CAsyncCommand(CWireHost& host) : host_(host) {}
  virtual ~CAsyncCommand() = default;

  // err 14 until the command was sent, then 0.
  void Send(LONG* err, const std::string& command, const std::string& first, const std::string& second);

 private:
  enum class WaitEnd { kDone, kAborted };
  WaitEnd AwaitDownload(size_t maxLength);
  void PostFailed();

  CWireHost& host_;
};
