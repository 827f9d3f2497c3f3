// Commands and downloads on socket 2.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <thread>

#include "FakeHost.h"
#include "netrelay/wire/AsyncCommand.h"
#include "netrelay/wire/RequestBuilder.h"
#include "netrelay/wire/WireTimings.h"
#include "tests/scoreservice/ScoreService.h"

namespace {

using scoreservice::Behaviour;
using scoreservice::CScoreService;

// Runs commands against the test service with a fake host that records what is posted. Every test
// has to leave socket 2 closed, which TearDown checks.
class DownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The timings are shared by all tests, so they are set back to the defaults before being
    // shortened. Otherwise a change made by one test would reach the next.
    Timings() = WireTimings();
    Timings().selectMs = 50;
    Timings().downloadSilenceMs = 500;
    folder_ = fixture_.Root() + "/logos";
    std::filesystem::create_directories(folder_);
    service_.SetDownloadFolder(folder_);
    ASSERT_TRUE(service_.Start());
    host_.Target("127.0.0.1", service_.Port());
  }
  void TearDown() override {
    service_.Stop();
    EXPECT_EQ(host_.sockets[2], INVALID_SOCKET);
  }

  std::string MakeFile(int logo, size_t size) {
    std::string data(size, '\0');
    // The seed depends only on logo and size, so a file has the same bytes on each call. Random
    // bytes include zeros, which would expose code that treats the data as text.
    srand(static_cast<unsigned>(logo * 31 + size));
    for (char& c : data) c = static_cast<char>(rand() & 0xff);
    std::ofstream(folder_ + "/" + std::to_string(logo) + ".jpg", std::ios::binary) << data;
    return data;
  }

  // One chunk as the game asks for it.
  LONG Fetch(int logo, size_t offset, size_t size = 10240) {
    LONG err = -1;
    const std::string command =
        "98,logos/" + std::to_string(logo) + ".jpg," + std::to_string(offset) + "," + std::to_string(size);
    CAsyncCommand(host_).Send(&err, command, "0000", "0001");
    return err;
  }

  // The data of the last NET_DOWNLOAD, checking its blob's fields.
  bool LastDownload(size_t* length, std::string* data, std::string* name, int32_t* number) {
    // Returns false for a failed download too, as its lParam is 0. An empty file is different: it
    // has a blob, with length 0.
    const auto posted = host_.Posted();
    if (posted.empty() || posted.back().message != NET_DOWNLOAD || posted.back().lParam == 0) return false;
    SAFEARRAY* a = reinterpret_cast<SAFEARRAY*>(posted.back().lParam);
    *length = posted.back().wParam;
    // The blob holds the length in bytes 0 to 3, the number in 4 to 7, the zero-terminated name
    // from 8, the data from 38, and two zero bytes at the end.
    EXPECT_EQ(a->rgsabound[0].cElements, *length + 40);
    const char* blob = static_cast<const char*>(a->pvData);
    int32_t stored = 0;
    std::memcpy(&stored, blob, 4);
    EXPECT_EQ(static_cast<size_t>(stored), *length);
    std::memcpy(number, blob + 4, 4);
    *name = std::string(blob + 8);
    data->assign(blob + 38, *length);
    EXPECT_EQ(blob[38 + *length], 0);
    EXPECT_EQ(blob[39 + *length], 0);
    return true;
  }

  WireFixture fixture_;
  std::string folder_;
  CScoreService service_;
  CFakeHost host_;
};

TEST_F(DownloadTest, FilesOfEverySizeArriveChunkByChunk) {
  const size_t sizes[] = {0, 1, 10240, 10241, 30000};
  int logo = 1;
  for (size_t size : sizes) {
    const std::string file = MakeFile(logo, size);
    std::string received;
    for (size_t offset = 0;; offset += 10240) {
      const size_t before = host_.Posted().size();
      ASSERT_EQ(Fetch(logo, offset), 0) << size;
      ASSERT_EQ(host_.Posted().size(), before + 1) << size;
      // Nothing left: the empty answer is NET_DOWNLOAD with 0 and 0.
      if (host_.Posted().back().lParam == 0) {
        EXPECT_EQ(host_.Posted().back().wParam, 0u);
        EXPECT_EQ(offset % 10240, 0u);
        break;
      }
      size_t length = 0;
      std::string data, name;
      int32_t number = -1;
      ASSERT_TRUE(LastDownload(&length, &data, &name, &number)) << size << " at " << offset;
      EXPECT_GT(length, 0u);
      EXPECT_EQ(name, "logos/" + std::to_string(logo) + ".jpg");
      EXPECT_EQ(number, static_cast<int32_t>(offset));
      received += data;
      if (length < 10240) break;
    }
    EXPECT_EQ(received, file) << size;
    ++logo;
  }
  EXPECT_TRUE(host_.Errors().empty());
  // The command's bytes as the service read them.
  const auto requests = service_.Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests[0].raw,
            BuildCommandRequest("98,logos/1.jpg,0,10240", "0000", "0001", "127.0.0.1", service_.Port(), 4));
  EXPECT_EQ(requests[0].body, "choice=<g454>0000,0001,98,logos/1.jpg,0,10240</g454>");
}

TEST_F(DownloadTest, EveryFailedDownloadStillPostsNetDownload) {
  MakeFile(3, 3000);
  struct Case {
    const char* what;
    Behaviour behaviour;
    std::string command;
    std::string first;
    LONG err;
  } cases[] = {
      {"refused name", Behaviour::kNormal, "98,../secret,0,10240", "0000", 0},
      {"missing file", Behaviour::kNormal, "98,logos/9.jpg,0,10240", "0000", 0},
      {"closed without answer", Behaviour::kCloseWithoutReply, "98,logos/3.jpg,0,10240", "0000", 0},
      {"reset", Behaviour::kReset, "98,logos/3.jpg,0,10240", "0000", 0},
      {"silence", Behaviour::kStall, "98,logos/3.jpg,0,10240", "0000", 0},
      {"silence within the data", Behaviour::kStallMidway, "98,logos/3.jpg,0,10240", "0000", 0},
      {"unsafe field", Behaviour::kNormal, "98,logos/3.jpg,0,10240", "00,0", NET_ERR_ASYNC_PENDING},
      {"frame in command", Behaviour::kNormal, "98,x</g454>,0,1", "0000", NET_ERR_ASYNC_PENDING},
  };
  Timings().downloadWaitMs = 200;
  for (const Case& c : cases) {
    service_.SetBehaviour(c.behaviour);
    CFakeHost host;
    host.Target("127.0.0.1", service_.Port());
    LONG err = -1;
    CAsyncCommand(host).Send(&err, c.command, c.first, "0001");
    const auto posted = host.Posted();
    ASSERT_EQ(posted.size(), 1u) << c.what;
    EXPECT_EQ(posted[0].message, static_cast<UINT>(NET_DOWNLOAD)) << c.what;
    EXPECT_EQ(posted[0].wParam, 0u) << c.what;
    EXPECT_EQ(posted[0].lParam, 0) << c.what;
    if (c.err != NET_ERR_ASYNC_PENDING) {
      EXPECT_EQ(err, c.err) << c.what;
    }
    EXPECT_EQ(host.sockets[2], INVALID_SOCKET) << c.what;
  }
  service_.SetBehaviour(Behaviour::kNormal);
}

TEST_F(DownloadTest, AWholeLogoAtOnceIsTakenUpToTheLogoBlock) {
  const std::string logo = MakeFile(5, 32000);
  MakeFile(6, 32001);
  ASSERT_EQ(Fetch(5, 0, 32000), 0);
  size_t length = 0;
  std::string data, name;
  int32_t number = -1;
  ASSERT_TRUE(LastDownload(&length, &data, &name, &number));
  EXPECT_EQ(data, logo);
  // Asked for one chunk, sent the whole logo: still taken.
  service_.SetChunkOverride(32000);
  ASSERT_EQ(Fetch(5, 0), 0);
  ASSERT_TRUE(LastDownload(&length, &data, &name, &number));
  EXPECT_EQ(length, 32000u);
  // Longer than the block: refused.
  service_.SetChunkOverride(32001);
  ASSERT_EQ(Fetch(6, 0), 0);
  EXPECT_EQ(host_.Posted().back().lParam, 0);
  EXPECT_EQ(host_.Posted().back().wParam, 0u);
}

TEST_F(DownloadTest, AHeaderInManySmallPiecesStillArrives) {
  const std::string file = MakeFile(7, 300);
  // More pieces than there are seconds in the wait, each after a select.
  service_.SetBehaviour(Behaviour::kSplit);
  service_.SetPieceSize(1);
  Timings().downloadWaitMs = 5000;
  ASSERT_EQ(Fetch(7, 0), 0);
  size_t length = 0;
  std::string data, name;
  int32_t number = -1;
  ASSERT_TRUE(LastDownload(&length, &data, &name, &number));
  EXPECT_EQ(data, file);
  service_.SetBehaviour(Behaviour::kNormal);
}

TEST_F(DownloadTest, ACommandWithoutDownloadPostsNothing) {
  LONG err = -1;
  CAsyncCommand(host_).Send(&err, "12,hello", "000", "0001");
  EXPECT_EQ(err, 0);
  EXPECT_TRUE(host_.Posted().empty());
  // Send can return before the service has recorded the request, so wait for it before reading the
  // body.
  ASSERT_TRUE(service_.WaitForRequests(1, 5000));
  EXPECT_EQ(service_.Requests()[0].body, "choice=<g454>000,0001,12,hello</g454>");
}

TEST_F(DownloadTest, StopDuringADownloadEndsItWithAFailedDownload) {
  MakeFile(4, 100);
  service_.SetBehaviour(Behaviour::kStall);
  // Waiting for the request first makes the stop fall into the wait for the answer and not before
  // the send.
  std::thread stopper([&] {
    service_.WaitForRequests(1, 5000);
    host_.running = 0;
  });
  EXPECT_EQ(Fetch(4, 0), NET_ERR_ASYNC_PENDING);
  stopper.join();
  // Stopping still produces the one message without a blob, so the receiver learns that nothing
  // more will come.
  const auto posted = host_.Posted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].lParam, 0);
}

TEST_F(DownloadTest, UnreachableServiceGivesUp) {
  service_.Stop();
  // Limits the number of tries, since each one fails while nothing listens.
  Timings().commandSends = 3;
  EXPECT_EQ(Fetch(1, 0), NET_ERR_ASYNC_PENDING);
  const auto posted = host_.Posted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].lParam, 0);
  // The queue gets NET_ERR_ASYNC_LOST as its last error, while the caller's result is
  // NET_ERR_ASYNC_PENDING.
  EXPECT_EQ(host_.Errors().back(), NET_ERR_ASYNC_LOST);
}

}  // namespace
