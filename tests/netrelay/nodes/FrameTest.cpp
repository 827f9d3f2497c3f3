#include <gtest/gtest.h>

#include <string>

#include "netrelay/wire/ReplyFrame.h"
#include "netrelay/wire/RequestBuilder.h"

namespace {

using namespace std::string_literals;

TEST(RequestBuilderTest, PackageRequestBytes) {
  const std::string r = BuildPackageRequest("<2 00 18/>", "127.0.0.1", 8081, 4, 7);
  const std::string body = "choice=<g444>000007<2 00 18/></g444>";
  const std::string expected =
      "POST /dcsrvl HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) +
      "\r\nHost: 127.0.0.1:8081\r\nContent-Type: application/x-www-form-urlencoded\r\n\r\n" + body +
      std::string(50, '\0');
  EXPECT_EQ(r, expected);
  // Long node texts and numbers keep a true Content-Length.
  const std::string big(3000, 'x');
  const std::string r2 = BuildPackageRequest(big, "10.0.0.1", 80, 4, 1234567);
  EXPECT_NE(r2.find("Content-Length: " + std::to_string(7 + 6 + 7 + 3000 + 7) + "\r\n"), std::string::npos);
  EXPECT_NE(r2.find("<g444>1234567" + big + "</g444>"), std::string::npos);
}

TEST(RequestBuilderTest, PollAndCommandRequests) {
  const std::string poll = BuildPollRequest("abc", "de", "127.0.0.1", 8081, 4);
  EXPECT_EQ(
      poll,
      "POST /dcsrvl HTTP/1.1\r\nContent-Length: 27\r\nHost: 127.0.0.1:8081\r\nContent-Type: audio/wave\r\n\r\n"
      "choice=<g454>abc,de,</g454>");
  const std::string cmd = BuildCommandRequest("98,logos/3.jpg,0,10240", "0000", "0001", "127.0.0.1", 8081, 4);
  EXPECT_EQ(cmd,
            "POST /dcsrvl HTTP/1.1\r\nContent-Length: 52\r\nHost: 127.0.0.1:8081\r\nContent-Type: "
            "application/x-www-form-urlencoded\r\n\r\nchoice=<g454>0000,0001,98,logos/3.jpg,0,10240</g454>");
}

TEST(RequestBuilderTest, CommandFieldsRejectWhatWouldEndThem) {
  struct Case {
    const char* field;
    bool commas, safe;
  } cases[] = {
      {"0000", false, true},  {"98,logos/3.jpg,0,10240", true, true},
      {"a,b", false, false},  {"a<b", true, false},
      {"a>b", true, false},   {"a\r\nb", true, false},
      {"a\x7f", true, false}, {"", false, true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSafeCommandField(c.field, c.commas), c.safe) << c.field;
}

struct FrameCase {
  std::string data;
  const char* tag;
  bool found;
  std::string text;
};

// The search does not depend on an intact status line, as the first row shows. The text runs from
// the first opening tag to the last closing tag, so tags of the same name between them stay in the
// text.
TEST(ReplyFrameTest, Table) {
  const FrameCase cases[] = {
      {"TTP/1.1 200 OK\r\n\r\n<g44><0>ok/></g44>", "g44", true, "<0>ok/>"},
      {"<g44></g44>", "g44", true, ""},
      // The closing tag must follow the opening one.
      {"<g44</g44>", "g44", false, ""},
      {"<g44>abc", "g44", false, ""},
      {"<g4", "g44", false, ""},
      // A "<" that begins something else is passed over.
      {"<html><g44>x</g44>", "g44", true, "x"},
      // The last closing tag ends the text.
      {"<g44>a</g44>b</g44>", "g44", true, "a</g44>b"},
      {"<g45>hello</g45>", "g45", true, "hello"},
      {"<g45><g45>00</g45>", "g45", true, "<g45>00"},
      {"<g44>x</g44>", "g45", false, ""},
      {"no frame", "g44", false, ""},
  };
  for (const FrameCase& c : cases) {
    std::string text = "unchanged";
    FrameStatus s = FindFrame(c.data, c.tag, &text);
    EXPECT_EQ(s == FrameStatus::kFound, c.found) << c.data;
    if (c.found) {
      EXPECT_EQ(text, c.text) << c.data;
    }
  }
}

TEST(ReplyFrameTest, SegmentedReplyIsFoundOnlyWhenComplete) {
  const std::string reply = "HTTP/1.1 200 OK\r\n\r\n<g44><0>abc/><2 01/>x/></g44>";
  std::string collected, text;
  // Stops one byte short of the end, so each proper prefix is tried, including the one that lacks
  // just the final ">". Reporting a frame any earlier would hand over a shortened text.
  for (size_t i = 0; i + 1 < reply.size(); ++i) {
    collected.push_back(reply[i]);
    EXPECT_EQ(FindFrame(collected, "g44", &text), FrameStatus::kIncomplete) << collected;
  }
  collected.push_back(reply.back());
  ASSERT_EQ(FindFrame(collected, "g44", &text), FrameStatus::kFound);
  EXPECT_EQ(text, "<0>abc/><2 01/>x/>");
}

struct HeaderCase {
  std::string data;
  size_t max;
  HeaderStatus status;
  size_t length;
  long number;
  std::string name;
  size_t offset;
};

// After the tag and 98 come length, number and name, each ended by a comma, and the data starts
// right behind. In the first row that is 2 + 5 + 3 + 3 + 2 + 12 = 27. The header counts as found
// although just 4 of the 10 data bytes are there. A field still without its comma is incomplete,
// but a wrong character, an empty or negative length, or one above max is damaged. So is a number
// beyond 32 bits, even where long is wider.
TEST(DownloadHeaderTest, Table) {
  const HeaderCase cases[] = {
      {"xx<g46>98,10,3,logos/3.jpg,abcd", 10240, HeaderStatus::kFound, 10, 3, "logos/3.jpg", 27},
      {"<g46>98,0,0,a,", 10240, HeaderStatus::kFound, 0, 0, "a", 14},
      {"<g46>98,5,1,", 10240, HeaderStatus::kIncomplete, 0, 0, "", 0},
      {"<g46>98,5", 10240, HeaderStatus::kIncomplete, 0, 0, "", 0},
      {"<g46>98", 10240, HeaderStatus::kIncomplete, 0, 0, "", 0},
      {"<g46", 10240, HeaderStatus::kIncomplete, 0, 0, "", 0},
      {"<g46>98,-1,0,a,", 10240, HeaderStatus::kDamaged, 0, 0, "", 0},
      {"<g46>98,,0,a,", 10240, HeaderStatus::kDamaged, 0, 0, "", 0},
      {"<g46>98,10241,0,a,", 10240, HeaderStatus::kDamaged, 0, 0, "", 0},
      {"<g46>98,99999999999999999999999,0,a,", 10240, HeaderStatus::kDamaged, 0, 0, "", 0},
      {"<g46>98,1,99999999999,a,", 10240, HeaderStatus::kDamaged, 0, 0, "", 0},
      {"<g46>98x", 10240, HeaderStatus::kDamaged, 0, 0, "", 0},
  };
  for (const HeaderCase& c : cases) {
    DownloadHeader h;
    EXPECT_EQ(FindDownloadHeader(c.data, c.max, &h), c.status) << c.data;
    // The other fields mean something only when the header was found.
    if (c.status != HeaderStatus::kFound) continue;
    EXPECT_EQ(h.length, c.length) << c.data;
    EXPECT_EQ(h.number, c.number) << c.data;
    EXPECT_EQ(h.name, c.name) << c.data;
    EXPECT_EQ(h.dataOffset, c.offset) << c.data;
  }
  DownloadHeader h;
  // A name of 40 letters is cut to 29 and the header still counts as found.
  const std::string longName = "<g46>98,1,0," + std::string(40, 'n') + ",z";
  ASSERT_EQ(FindDownloadHeader(longName, 10240, &h), HeaderStatus::kFound);
  EXPECT_EQ(h.name, std::string(29, 'n'));
}

}  // namespace
