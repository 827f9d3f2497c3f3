// A single command on socket 2, one connection per command. A command whose
// first field has four characters asks for a download, which reaches the
// client window as one NET_DOWNLOAD; a failed or empty download posts
// NET_DOWNLOAD with 0 and 0, so the caller never waits for ever.
#pragma once

#include <string>

#include "netrelay/wire/ReplyFrame.h"

#include "netrelay/DownloadBlob.h"
#include "netrelay/wire/WireHost.h"

// The largest download asked for when the command names no size.
inline constexpr size_t kDefaultDownloadSize = kLogoChunkBytes;

class CAsyncCommand {
 public:
  explicit CAsyncCommand(CWireHost& host) : host_(host) {}
  virtual ~CAsyncCommand() = default;

  // err 14 until the command was sent, then 0.
  void Send(LONG* err, const std::string& command, const std::string& first, const std::string& second);

 private:
  enum class WaitEnd { kDone, kAborted };
  WaitEnd AwaitDownload(size_t asked);
  WaitEnd PostBlob(const DownloadHeader& header, const std::string& collected);
  void PostFailed();

  CWireHost& host_;
};
