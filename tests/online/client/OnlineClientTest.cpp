// The client's requests as the service reads them, its worker's handshake,
// the stored login values and the reply handling of the generic tags.

#include "OnlineFixture.h"
#include "online/client/LoginStore.h"
#include "netrelay/TagIds.h"
#include "online/client/OnlineReplyClient.h"
#include "platform/protect.h"

namespace online_test {
namespace {

using scoreservice::Behaviour;

// Runs the client against a score service on loopback and compares the requests it received, as
// exact strings, with what each call should send. Exchange sends and then pumps the window's
// messages into the client until the reply is done. Login values persist in the registry, so a
// second connection within a test starts from what the first one stored. The later tests need no
// connection: they feed tags and messages straight to the handlers and look at the client's
// fields.
class OnlineClientTest : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    // Login replies carry the session values; the rest a plain answer.
    service_.SetPackageHandler([](const std::string& inner) {
      // Of the requests sent here, the login alone contains "<0", as "<0/>" or "<0>777/>". Its
      // answer brings the login 777 and the password s3cret that later requests and the registry
      // checks expect.
      if (inner.find("<0") != std::string::npos) return std::string("<10/><0>777/><1>s3cret/>");
      return std::string("<10/><2>1/>");
    });
  }

  bool Open(COnlineClient& client) {
    client.SetTimeouts(60000, 60000, 0);
    return client.Connect(window_, GAME_INDEX_ONLINE, 0) == 1;
  }
  // Sends with the builder and pumps until the reply is done.
  void Exchange(COnlineClient& client, const std::function<int()>& build) {
    // A failed ASSERT leaves this helper but not the calling test. Nothing is missed between
    // sending and waiting, because messages are recorded by the pump itself, and a reply seen
    // earlier does not count.
    ASSERT_EQ(build(), 1);
    ASSERT_TRUE(PumpUntilMessage(client, NET_REPLY_DONE));
  }
  // Failures come back as marker texts that match no expected value. The result keeps the stored
  // terminating zero, so a stored "777" compares as four bytes.
  static std::string StoredBytes(const WCHAR* key, const WCHAR* name) {
    HKEY h = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key, 0, 0, &h) != ERROR_SUCCESS) return "<no key>";
    BYTE data[1024];
    DWORD size = sizeof data, type = 0;
    LONG rc = RegQueryValueExW(h, name, nullptr, &type, data, &size);
    RegCloseKey(h);
    return rc == ERROR_SUCCESS ? std::string(reinterpret_cast<char*>(data), size) : "<no value>";
  }
  // Writes the text unsealed and with its terminating zero, so "42" takes three bytes.
  static void StoreClear(const WCHAR* key, const WCHAR* name, const char* text) {
    HKEY h = nullptr;
    RegCreateKeyExW(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr);
    RegSetValueExW(h, name, 0, REG_BINARY, reinterpret_cast<const BYTE*>(text), DWORD(std::strlen(text) + 1));
    RegCloseKey(h);
  }
};

// Shared by both tournament requests; the order counts, because requests are compared as whole
// strings.
constexpr const char* kTournamentFields = "<101/><102/><104/><109/><106/><107/><108/><105/><110/><112/><113/>";

// The six leading digits are the request number: 1 while no login was stored at connecting, 2 once
// one was. Within a node a blank and a digit open a field, so "<2 0ann 11 24_1/>" holds ann in
// field 0, 1 in field 1 and 4_1 in field 2, the last made from the arguments 4 and 1. In the
// password p/w the slash is sent as _47; because a bare one belongs to the node's closing mark.
TEST_F(OnlineClientTest, EveryRequestCarriesItsExactNodesAndTheLoginsRequestNumber) {
  COnlineReplyClient client;
  ASSERT_TRUE(Open(client));
  struct Case {
    const char* what;
    std::function<int()> build;
    std::string nodes;
  } first[] = {
      {"anonymous login", [&] { return client.SendLogin(4); }, "000001<10/><0/><1/><2 00 18/>"},
      {"top scores", [&] { return client.RequestTopScores(4, u"ann", 4, 1); },
       "000001<10/><8 0777/><2 0ann 11 24_1/>"},
      {"placement", [&] { return client.RequestPlacement(4, u"ann", 4, 1); },
       "000001<10/><8 0777/><2 0ann 17 24_1/>"},
      {"score", [&] { return client.SubmitScore(4, u"ann", u"p/w", 4, 1234, 1); },
       "000001<10/><8 0777/><1>p_47;w/><2 01234 12 24_1>ann/><111>ann/>"},
      {"tournament", [&] { return client.RequestTournament(7); },
       std::string("000001<10/><103 07/>") + kTournamentFields},
      {"player's tournament", [&] { return client.RequestPlayerTournament(7, u"ann", u"pw"); },
       std::string("000001<10/><1>pw/><111>ann/><103 07/>") + kTournamentFields},
  };
  // The login must go first: the 777 in the following requests comes from its reply.
  for (const Case& c : first) Exchange(client, c.build);
  EXPECT_TRUE(Errors().empty());
  // The service's login values stay: the name as it came, the password sealed.
  EXPECT_EQ(StoredBytes(u"SOFTWARE\\Tarvix\\NR", u"LOGIN"), std::string("777\0", 4));
  const std::string sealed = StoredBytes(u"SOFTWARE\\Tarvix\\NR\\Kolva", u"PASSWORD");
  // Two checks belong together: the stored bytes do not contain the password, yet GetKeyVal
  // returns it unchanged.
  EXPECT_EQ(sealed.find("s3cret"), std::string::npos);
  char read[kKeyValueBytes] = {};
  ASSERT_EQ(GetKeyVal(4, u"PASSWORD", read), 1);
  EXPECT_STREQ(read, "s3cret");

  // A new connection logs in with them: request number 2 from then on.
  client.Disconnect();
  ASSERT_TRUE(Open(client));
  Case second[] = {
      {"login", [&] { return client.SendLogin(4); }, "000002<10/><0>777/><1>s3cret/><2 00 18/>"},
      {"top scores", [&] { return client.RequestTopScores(4, u"ann", 2, 0); },
       "000002<10/><8 0777/><2 0ann 11 22_0/>"},
  };
  for (const Case& c : second) Exchange(client, c.build);
  const std::vector<std::string> sent = PackageRequests();
  ASSERT_EQ(sent.size(), std::size(first) + std::size(second));
  for (size_t i = 0; i < sent.size(); ++i) {
    // Requests were recorded in sending order across both connections, so index 6 is the first row
    // of the second table.
    const Case& c = i < std::size(first) ? first[i] : second[i - std::size(first)];
    EXPECT_EQ(sent[i], c.nodes) << c.what;
  }
  EXPECT_EQ(unacknowledged_, 0);
}

TEST_F(OnlineClientTest, AClearPasswordOfAnOlderInstallationIsStillRead) {
  StoreClear(u"SOFTWARE\\Tarvix\\NR", u"LOGIN", "42");
  StoreClear(u"SOFTWARE\\Tarvix\\NR\\Kolva", u"PASSWORD", "oldpw");
  // Longer values than the login takes are cut to 29 characters.
  StoreClear(u"SOFTWARE\\Tarvix\\NR\\Kolva", u"PASSWORD", "abcdefghijklmnopqrstuvwxyz0123456789");
  COnlineReplyClient client;
  ASSERT_TRUE(Open(client));
  Exchange(client, [&] { return client.SendLogin(4); });
  ASSERT_EQ(PackageRequests().size(), 1u);
  // The alphabet's 26 letters and 012 make up the 29 characters. The number is already 2 on this
  // first login, since the values were stored before connecting.
  EXPECT_EQ(PackageRequests()[0], "000002<10/><0>42/><1>abcdefghijklmnopqrstuvwxyz012/><2 00 18/>");
}

// A blank followed by a digit would open a new field, so "ann 1" would be read as the name ann and
// a field 1. Both builders return 0 for such a name and nothing is sent.
TEST_F(OnlineClientTest, ATypedNameThatWouldInjectAFieldIsRefused) {
  COnlineReplyClient client;
  ASSERT_TRUE(Open(client));
  Exchange(client, [&] { return client.SendLogin(4); });
  for (const WCHAR* name : {u"ann 1", u"x 0y", u"a b 2"}) {
    EXPECT_EQ(client.RequestTopScores(4, name, 4, 1), 0);
    EXPECT_EQ(client.RequestPlacement(4, name, 4, 1), 0);
  }
  // Three names through two builders give six errors. They arrive as window messages, hence the
  // pumping before they are counted.
  ASSERT_TRUE(PumpUntil(client, [&] { return Errors().size() == 6; }));
  for (WPARAM e : Errors()) EXPECT_EQ(e, WPARAM(NET_ERR_UNSAFE_TEXT));
  EXPECT_EQ(PackageRequests().size(), 1u);
  // A blank before anything else is fine.
  Exchange(client, [&] { return client.RequestTopScores(4, u"ann b", 4, 1); });
  EXPECT_EQ(PackageRequests().back(), "000001<10/><8 0777/><2 0ann b 11 24_1/>");
}

TEST_F(OnlineClientTest, AReplyThatEndsInNothingGivesAFatalError) {
  struct Case {
    const char* what;
    Behaviour behaviour;
  } cases[] = {
      {"closed without reply", Behaviour::kCloseWithoutReply},
      {"too big", Behaviour::kHuge},
      {"garbage", Behaviour::kGarbage},
  };
  for (const Case& c : cases) {
    service_.SetBehaviour(c.behaviour);
    COnlineReplyClient client;
    ASSERT_TRUE(Open(client));
    // Without clearing, the previous case's final error would satisfy the wait at once.
    seen_.clear();
    ASSERT_EQ(client.SendLogin(4), 1);
    // Transient errors may come first; the fatal one must come.
    EXPECT_TRUE(PumpUntil(client, [&] {
      const std::vector<WPARAM> e = Errors();
      return !e.empty() && e.back() == WPARAM(NET_ERR_CONNECTION_LOST);
    })) << c.what;
  }
}

TEST_F(OnlineClientTest, DisconnectReturnsWhileTheServiceIsSilent) {
  service_.SetBehaviour(Behaviour::kStall);
  COnlineReplyClient client;
  ASSERT_TRUE(Open(client));
  ASSERT_EQ(client.SendLogin(4), 1);
  // Makes sure the request has reached the service, so that Disconnect really has an outstanding
  // reply to break off.
  ASSERT_TRUE(service_.WaitForRequests(1, 10000));
  // On the UI thread, as the screens call it; Abort ends the transport's
  // waits, so this returns although no answer ever comes.
  const auto start = std::chrono::steady_clock::now();
  client.Disconnect();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_FALSE(client.bConnected);
  client.Disconnect();  // twice: nothing
}

TEST_F(OnlineClientTest, ConnectTwiceCreatesNothingMore) {
  COnlineReplyClient client;
  ASSERT_TRUE(Open(client));
  ITransportControl* first = client.pTransport;
  EXPECT_EQ(client.Connect(window_, 4, 0), 1);
  // The same pointer shows that the second Connect kept the existing transport while still
  // reporting success.
  EXPECT_EQ(client.pTransport, first);
  COnlineReplyClient never;
  // A client that never connected has no transport, and Disconnect must cope with that.
  never.Disconnect();
}

// ---- Reply handling without a transport -------------------------------------------

using ReplyHandlingTest = OnlineFixture;

// TAG_CATCH opens the span in which session values count and NET_REPLY_DONE closes it. A lgn of
// 111 before it and 999 after it are both ignored, so 123 stays.
TEST_F(ReplyHandlingTest, SessionValuesAreTakenOnlyInsideACatch) {
  COnlineReplyClient c;
  Feed(c, TAG_LGN, u"111");
  char login[kKeyValueBytes] = {};
  EXPECT_EQ(GetKeyVal(4, u"LOGIN", login), 0);
  EXPECT_EQ(c.bsSessionId, nullptr);
  Feed(c, TAG_ACTION, u"go");  // taken outside a catch too
  EXPECT_EQ(std::u16string(c.bsAction), u"go");

  c.OnMessage(NetTagMessage(TAG_CATCH), 0, 0);
  Feed(c, TAG_LGN, u"123");
  Feed(c, TAG_PW, u"it_39;s");
  Feed(c, TAG_TO, u"abcd");
  ASSERT_EQ(GetKeyVal(4, u"LOGIN", login), 1);
  EXPECT_STREQ(login, "123");
  EXPECT_EQ(std::u16string(c.bsSessionId), u"123");
  EXPECT_EQ(std::u16string(c.bsPasswordValue), u"it's");
  // The last character of the TAG_TO text is dropped: abcd becomes abc, and a single a leaves an
  // empty string.
  EXPECT_EQ(std::u16string(c.bsTarget), u"abc");
  Feed(c, TAG_TO, u"a");
  EXPECT_EQ(SysStringLen(c.bsTarget), 0u);

  // The reply ends: the next lgn is outside again.
  EXPECT_EQ(c.OnMessage(NET_REPLY_DONE, 0, 0), 0);
  EXPECT_EQ(c.bReady, 1);
  Feed(c, TAG_LGN, u"999");
  EXPECT_EQ(std::u16string(c.bsSessionId), u"123");
}

TEST_F(ReplyHandlingTest, AnErrorTagSwallowsTheRepliesDoneAndReportsAServerError) {
  COnlineReplyClient c;
  // Set by hand because no Connect gives the client its window here.
  c.hNotifyWnd = window_;
  PostMessageW(window_, NET_REPLY_DONE, 0, 0);  // already waiting in the window's queue
  c.OnMessage(NetTagMessage(TAG_CATCH), 0, 0);
  Feed(c, TAG_ERROR, u"");
  MSG m;
  // The waiting NET_REPLY_DONE must have been taken out of the queue: the first message found is
  // the error, and nothing follows it.
  ASSERT_TRUE(PeekMessageW(&m, window_, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, UINT(NET_ERROR));
  EXPECT_EQ(m.wParam, WPARAM(NET_ERR_SERVER_ERROR));
  EXPECT_FALSE(PeekMessageW(&m, window_, 0, 0, PM_REMOVE));
  // The one still inside the transport arrives later: the owner is told to
  // ignore it, and only it.
  EXPECT_EQ(c.OnMessage(NET_REPLY_DONE, 0, 0), 1);
  EXPECT_EQ(c.OnMessage(NET_REPLY_DONE, 0, 0), 0);
}

// An escape is an underscore, a decimal character code and a semicolon, so _39; becomes an
// apostrophe. Not all codes are decoded: _49; stays as it is, as does an unfinished x_. Values are
// cut to 499 characters.
TEST_F(ReplyHandlingTest, ReadingValues) {
  struct Case {
    std::u16string stored;
    short unescape;
    std::u16string read;
  } cases[] = {
      {u"a_39;b", 1, u"a'b"}, {u"a_39;b", 0, u"a_39;b"}, {u"_60;x_62;", 1, u"<x>"},
      {u"_49;", 1, u"_49;"},  {u"x_", 1, u"x_"},         {std::u16string(600, u'q'), 1, std::u16string(499, u'q')},
  };
  for (const Case& c : cases) {
    FakeNode n(0, c.stored);
    // Starts at a value the reader does not report, so the 0 checked below must have been written
    // by the call.
    long err = -1;
    BSTR out = nullptr;
    COnlineClient::ReadTagValue(&err, 0, c.unescape, &out, n.node);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(std::u16string(out, SysStringLen(out)), c.read);
    SysFreeString(out);
  }
  long err = -1;
  BSTR out = nullptr;
  // A missing node reports 1, and a second argument of 4 on a valid node reports 2.
  COnlineClient::ReadTagValue(&err, 0, 1, &out, nullptr);
  EXPECT_EQ(err, 1);
  FakeNode n(0, u"x");
  COnlineClient::ReadTagValue(&err, 4, 1, &out, n.node);
  EXPECT_EQ(err, 2);
  SysFreeString(out);
}

// One client serves all the texts, so each message must replace the head and body left by the one
// before. The first two characters form the head and the rest the body; ab therefore has an empty
// body, which differs from the null pair that no text gives.
TEST_F(ReplyHandlingTest, ReplyNumberAndAsyncTexts) {
  COnlineReplyClient c;
  EXPECT_EQ(c.GetReplyNumber(), -1);
  FakeNode three(TAG_GS, u"3");
  c.StoreGsReply(three.Cell());
  EXPECT_EQ(c.GetReplyNumber(), 3);
  EXPECT_EQ(c.IsGsValueOne(), 0);

  struct Case {
    const char* text;
    const char16_t* head;
    const char16_t* body;
  } cases[] = {{"", nullptr, nullptr}, {"ab", u"ab", u""}, {"abcd", u"ab", u"cd"}};
  for (const Case& k : cases) {
    FakeNode n(255);
    if (k.text[0]) {
      n.node->narrowText = new char[std::strlen(k.text) + 1];
      std::strcpy(n.node->narrowText, k.text);
    }
    c.OnMessage(NET_ASYNC_TEXT, 0, n.Cell());
    // The "<null>" text keeps a null string distinguishable from an empty one in the comparison.
    EXPECT_EQ(c.bsAsyncHead ? std::u16string(c.bsAsyncHead) : u"<null>", k.head ? k.head : u"<null>") << k.text;
    EXPECT_EQ(c.bsAsyncBody ? std::u16string(c.bsAsyncBody) : u"<null>", k.body ? k.body : u"<null>") << k.text;
  }
  FakeNode longer(255);
  // A text of 503 characters plus its zero is too long to be taken. Both strings must become null,
  // which also clears the ab and cd of the last case.
  longer.node->narrowText = new char[504];
  std::memset(longer.node->narrowText, 'z', 503);
  longer.node->narrowText[503] = 0;
  c.OnMessage(NET_ASYNC_TEXT, 0, longer.Cell());
  EXPECT_EQ(c.bsAsyncHead, nullptr);
  EXPECT_EQ(c.bsAsyncBody, nullptr);
}

}  // namespace
}  // namespace online_test
