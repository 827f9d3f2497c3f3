/*
 * Sends one command over socket slot 2 and, for a download, reads the answer and posts it to the
 * client window. Send checks the fields, opens the slot and repeats wait, send and reopen until
 * the whole request is out or the send limit is reached. AwaitDownload then gathers bytes until a
 * download header can be read, and PostBlob builds the array and fetches the rest of the file.
 * Each way out of a download posts exactly one NET_DOWNLOAD, so a new return path must post one as
 * well.
 */
#include "netrelay/wire/AsyncCommand.h"

#include <cstring>

#include "netrelay/NetMessages.h"
#include "netrelay/wire/Connection.h"
#include "netrelay/wire/ReplyFrame.h"
#include "netrelay/wire/RequestBuilder.h"
#include "netrelay/wire/SocketChannel.h"
#include "netrelay/wire/SocketWait.h"
#include "netrelay/wire/WireTimings.h"
#include "platform/com.h"
#include "platform/time.h"

namespace {

constexpr size_t kDownloadFieldLength = 4;
constexpr int kCommandSocket = 2;

// The size that a download command ("98,name,offset,size") asks for.
size_t RequestedSize(const std::string& command) {
  size_t comma = command.rfind(',');
  // The distance from the comma counts the comma itself, so at most nine digits pass and the sum
  // below cannot overflow. For "98,a,0,4096" the last comma is at 6 and the length is 11: the
  // distance is 5 and the result 4096.
  if (comma == std::string::npos || comma + 1 >= command.size() || command.size() - comma > 10) {
    return kDefaultDownloadSize;
  }
  size_t v = 0;
  for (size_t i = comma + 1; i < command.size(); ++i) {
    if (command[i] < '0' || command[i] > '9') return kDefaultDownloadSize;
    v = v * 10 + static_cast<size_t>(command[i] - '0');
  }
  return v;
}

}  // namespace

void CAsyncCommand::PostFailed() { host_.PostToWindow(NET_DOWNLOAD, 0, 0); }

void CAsyncCommand::Send(LONG* err, const std::string& command, const std::string& first,
                         const std::string& second) {
  *err = NET_ERR_ASYNC_PENDING;
  // The length of the first field alone decides whether an answer is awaited; the command text
  // plays no part in it.
  const bool download = first.size() == kDownloadFieldLength;
  // The fields travel as they are: nothing in them may end a field or the frame.
  if (!IsSafeCommandField(first, false) || !IsSafeCommandField(second, false) ||
      !IsSafeCommandField(command, true)) {
    if (download) PostFailed();
    return;
  }
  CConnection connection(host_);
  SOCKET* sockets = host_.fields.sockets;
  // ReOpenSocket queues NET_ERR_ASYNC_LOST for this slot itself, so a failure here adds only the
  // download post.
  if (sockets[kCommandSocket] == INVALID_SOCKET && !connection.ReOpenSocket(kCommandSocket)) {
    if (download) PostFailed();
    return;
  }
  const std::string request = BuildCommandRequest(command, first, second, host_.fields.serverAddress,
                                                  *host_.fields.port, *host_.fields.game);
  // Only passes that found the socket writable count as sends. With a limit of 3, the third failed
  // send ends the command.
  for (int sends = 0;;) {
    WaitResult w;
    do {
      w = WaitSocket(sockets[kCommandSocket], true, Timings().selectMs);
    } while (w == WaitResult::kTimeout && host_.Running());
    // The stop flag is tested before the wait result, because a stop also ends the loop above with
    // kTimeout.
    if (!host_.Running()) {
      connection.CloseSendSocket(kCommandSocket);
      if (download) PostFailed();
      return;
    }
    bool sent = false;
    if (w == WaitResult::kReady) {
      ++sends;
      sent =
          CConnection::SendAll(sockets[kCommandSocket], request.data(), request.size(), host_.fields.running) != 0;
      host_.AddTraffic(static_cast<int32_t>(request.size()));
    }
    if (!sent) {
      // A service that keeps failing the command ends it, not the caller.
      if (sends >= Timings().commandSends) {
        connection.CloseSendSocket(kCommandSocket);
        host_.QueueWord(NET_ERROR, NET_ERR_ASYNC_LOST);
        if (download) PostFailed();
        return;
      }
      if (!connection.ReOpenSocket(kCommandSocket)) {
        if (download) PostFailed();
        return;
      }
      // The next pass sends the request from its first byte, since the new connection has seen
      // nothing of it.
      continue;
    }
    // Only an aborted wait leaves err at pending. A download that failed in another way still
    // gives 0, because the command itself was sent.
    if (download && AwaitDownload(RequestedSize(command)) == WaitEnd::kAborted) {
      connection.CloseSendSocket(kCommandSocket);
      return;
    }
    *err = 0;
    connection.CloseSendSocket(kCommandSocket);
    return;
  }
}

// The time limit covers the search for the header only; the file bytes that follow have their own
// silence limit in PostBlob.
CAsyncCommand::WaitEnd CAsyncCommand::AwaitDownload(size_t asked) {
  // A service may send a whole logo where a chunk was asked for.
  const size_t maxLength = asked > kLogoBlockBytes ? asked : kLogoBlockBytes;
  SOCKET* sockets = host_.fields.sockets;
  std::string collected;
  DownloadHeader header;
  // Real time: the header may come in many small pieces, and the socket
  // waits are real also while a virtual clock runs.
  const DWORD start = PlatformRealTickCount();
  for (;;) {
    const int left = Timings().downloadWaitMs - static_cast<int>(PlatformRealTickCount() - start);
    if (left <= 0) {
      PostFailed();
      return WaitEnd::kDone;
    }
    // With 250 ms left and a step of 1000, the wait lasts 250. Otherwise the step bounds how long
    // a stop goes unnoticed.
    WaitResult w =
        WaitSocket(sockets[kCommandSocket], false, left < Timings().selectMs ? left : Timings().selectMs);
    if (!host_.Running() || w == WaitResult::kFailed) {
      PostFailed();
      return WaitEnd::kAborted;
    }
    if (w == WaitResult::kTimeout) continue;
    char chunk[kReceiveChunk];
    int n = recv(sockets[kCommandSocket], chunk, static_cast<int>(sizeof chunk), 0);
    if (n <= 0) {
      PostFailed();
      return WaitEnd::kDone;
    }
    collected.append(chunk, static_cast<size_t>(n));
    // The header may be split over several receives, so everything collected so far is searched
    // again. File bytes that came along stay in the buffer for PostBlob.
    HeaderStatus status = FindDownloadHeader(collected, maxLength, &header);
    if (status == HeaderStatus::kFound) return PostBlob(header, collected);
    if (status == HeaderStatus::kDamaged || collected.size() >= kReplyCap) {
      PostFailed();
      return WaitEnd::kDone;
    }
  }
}

CAsyncCommand::WaitEnd CAsyncCommand::PostBlob(const DownloadHeader& header, const std::string& collected) {
  SOCKET* sockets = host_.fields.sockets;
  // An empty file is no download: the client must not take 40 bytes of
  // blob for one.
  if (header.length == 0) {
    PostFailed();
    return WaitEnd::kDone;
  }
  const size_t total = header.length + kBlobExtraBytes;
  SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(total));
  void* data = nullptr;
  if (array == nullptr || FAILED(SafeArrayAccessData(array, &data))) {
    SafeArrayDestroy(array);
    PostFailed();
    return WaitEnd::kDone;
  }
  char* blob = static_cast<char*>(data);
  const int32_t length = static_cast<int32_t>(header.length);
  const int32_t number = static_cast<int32_t>(header.number);
  // The blob holds the file length at byte 0, the number at 4, the name from 8 and the file from
  // kBlobHeaderBytes. The name must fit between byte 8 and that offset.
  std::memcpy(blob, &length, 4);
  std::memcpy(blob + 4, &number, 4);
  std::memcpy(blob + 8, header.name.data(), header.name.size());
  size_t present = collected.size() - header.dataOffset;
  // With data from offset 60, 1500 bytes collected and a length of 4000, 1440 bytes are present
  // and 2560 are still to be read. Bytes beyond the file are ignored.
  if (present > header.length) present = header.length;
  std::memcpy(blob + kBlobHeaderBytes, collected.data() + header.dataOffset, present);
  bool ok = true;
  if (present < header.length) {
    // The channel owns the socket from here and closes it.
    CSocketChannel channel;
    channel.Attach(sockets[kCommandSocket]);
    // Emptying the slot turns the later CloseSendSocket in Send into a no-op, so the socket is not
    // closed twice.
    sockets[kCommandSocket] = INVALID_SOCKET;
    channel.SetStopFlag(host_.fields.running);
    ok = channel.ReceiveExact(blob + kBlobHeaderBytes + present, header.length - present, Timings().selectMs,
                              Timings().downloadSilenceMs) != 0;
  }
  // The access lock has to go first: a locked array cannot be destroyed.
  SafeArrayUnaccessData(array);
  if (!host_.Running()) {
    SafeArrayDestroy(array);
    PostFailed();
    return WaitEnd::kAborted;
  }
  if (!ok) {
    SafeArrayDestroy(array);
    PostFailed();
    return WaitEnd::kDone;
  }
  // The array is not destroyed here after the post; it goes with the message. The first value is
  // the length of the file, not of the whole blob.
  host_.PostToWindow(NET_DOWNLOAD, header.length, reinterpret_cast<LPARAM>(array));
  return WaitEnd::kDone;
}
