// Every slot of ITransportControl reached through the raw vtable, by index,
// as a client compiled against the slot order calls it.
#include <thread>

#include "NetrelayServer.h"

// Tables below are laid out by hand.
// clang-format off

namespace netrelay_test {
namespace {

// A slot called as a plain function with the object first.
template <class... A>
HRESULT Slot(ITransportControl* t, int index, A... args) {
  void** table = *reinterpret_cast<void***>(t);
  return reinterpret_cast<HRESULT (*)(ITransportControl*, A...)>(table[index])(t, args...);
}

ULONG Count(ITransportControl* t, int index) {
  void** table = *reinterpret_cast<void***>(t);
  return reinterpret_cast<ULONG (*)(ITransportControl*)>(table[index])(t);
}

class VtableTest : public NetrelayTest {
 protected:
  void SetUp() override {
    NetrelayTest::SetUp();
    t_ = Create();
    ASSERT_NE(t_, nullptr);
    // Nothing listens on the service's port: connection attempts fail fast.
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Tarvix\\NR\\Kolva", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const char url[] = "127.0.0.1";
    RegSetValueExW(key, u"URL", 0, REG_BINARY, reinterpret_cast<const BYTE*>(url), sizeof url);
    DWORD port = 9;
    RegSetValueExW(key, u"Port", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&port), sizeof port);
    RegCloseKey(key);
  }

  // The next message of the transport's range, skipping NET_EVENT_POSTED.
  bool NextEvent(MSG* msg) {
    while (TakeMessage(window_, msg))
      if (msg->message != NET_EVENT_POSTED) return true;
    return false;
  }

  ITransportControl* t_ = nullptr;
};

TEST_F(VtableTest, EverySlotInOrder) {
  LONG err = -1, out = -1;
  void* p = nullptr;
  BSTR bs = nullptr;
  BSTR text = SysAllocString(u"abc");
  BSTR field = SysAllocString(u"0000");

  EXPECT_EQ(Slot(t_, 0, &IID_ITransportControl, &p), S_OK);                // QueryInterface
  EXPECT_EQ(p, static_cast<void*>(t_));
  EXPECT_EQ(Count(t_, 1), 3u);                                              // AddRef
  EXPECT_EQ(Count(t_, 2), 2u);                                              // Release
  EXPECT_EQ(Count(t_, 2), 1u);
  EXPECT_EQ(Slot(t_, 3, &err, LONG(4), BSTR(nullptr), LONG(80)), S_OK);     // OpenConnection
  EXPECT_NE(err, 0);
  EXPECT_EQ(Slot(t_, 4), S_OK);                                             // Reserved
  out = -1;
  EXPECT_EQ(Slot(t_, 5, &out), S_OK);                                       // DoParsing
  EXPECT_EQ(out, 0);
  EXPECT_EQ(Slot(t_, 6), S_OK);                                             // CloseDisconnection
  EXPECT_EQ(Slot(t_, 7), S_OK);                                             // EnableReceive
  EXPECT_EQ(Slot(t_, 8), S_OK);                                             // PauseReceive
  out = -1;
  EXPECT_EQ(Slot(t_, 9, &out), S_OK);                                       // ReadAsyncPackage
  EXPECT_EQ(out, 0);
  EXPECT_EQ(Slot(t_, 10), S_OK);                                            // Empty
  EXPECT_EQ(Slot(t_, 11, LONG(reinterpret_cast<intptr_t>(window_))), S_OK);  // SetWindow
  err = -1;
  EXPECT_EQ(Slot(t_, 12, &err, LONG(200), &text, (BSTR*)nullptr, (BSTR*)nullptr, (BSTR*)nullptr), S_OK);  // AddToken
  EXPECT_EQ(err, 2);  // no dictionary holds id 200
  EXPECT_EQ(Slot(t_, 13, LONG(0), &bs), S_OK);                              // get_bsSinglePackage
  EXPECT_EQ(bs, nullptr);
  EXPECT_EQ(Slot(t_, 14, text), S_OK);                                      // put_bsSinglePackage
  EXPECT_EQ(Slot(t_, 15), 1);                                               // IsPackageReady
  EXPECT_EQ(Slot(t_, 13, LONG(0), &bs), S_OK);
  EXPECT_EQ(std::u16string(bs), u"abc");
  SysFreeString(bs);
  EXPECT_EQ(Slot(t_, 15), 2);
  err = -1;
  EXPECT_EQ(Slot(t_, 16, &err, LONG(4), VARIANT_FALSE), S_OK);              // ConnectGame
  EXPECT_NE(err, 0);
  // 17 (Stop) comes last.
  err = -1;
  EXPECT_EQ(Slot(t_, 18, &err, LONG(0), text), S_OK);                       // SaveNodeParam
  EXPECT_EQ(err, 1);  // no current node
  err = -1;
  bs = reinterpret_cast<BSTR>(&out);
  EXPECT_EQ(Slot(t_, 19, &err, LONG(0), SHORT(1), &bs), S_OK);              // GetNodeParam
  EXPECT_EQ(err, 1);
  EXPECT_EQ(bs, reinterpret_cast<BSTR>(&out));  // untouched
  err = -1;
  BSTR three = SysAllocString(u"000");
  EXPECT_EQ(Slot(t_, 20, &err, text, three, field), S_OK);                  // SendAsyncCommand
  SysFreeString(three);
  EXPECT_TRUE(err == 0 || err == NET_ERR_ASYNC_PENDING);
  err = -1;
  EXPECT_EQ(Slot(t_, 21, &err, field, field), S_OK);                        // SendHook
  EXPECT_TRUE(err == 0 || err == NET_ERR_CONNECT_FAILED);
  err = -1;
  EXPECT_EQ(Slot(t_, 22, &err, LONG(20)), S_OK);                            // ReceivePackage
  EXPECT_EQ(err, 0);  // socket 0 is closed: nothing to read
  out = -1;
  EXPECT_EQ(Slot(t_, 23, &out), S_OK);                                      // TakeCounter
  EXPECT_EQ(out, 0);
  err = 0;
  EXPECT_EQ(Slot(t_, 24, &err, LONG(10)), S_OK);                            // AddTraffic
  err = -1;
  EXPECT_EQ(Slot(t_, 25, &err, LONG(1), LONG(1000), LONG(1000)), S_OK);     // SendPackage
  EXPECT_NE(err, 0);
  EXPECT_EQ(Slot(t_, 26), S_OK);                                            // EventDone
  // 27 (Abort) comes just before Stop.

  // PostNextEvent waits for EventDone, so a second thread posts.
  MSG msg;
  while (TakeMessage(window_, &msg)) {
  }
  HRESULT posted = E_FAIL;
  std::thread worker([&] { posted = Slot(t_, 28); });                      // PostNextEvent
  while (!TakeMessage(window_, &msg)) std::this_thread::yield();
  const UINT first = msg.message;  // event 1, the first queued above
  EXPECT_NE(first, UINT(NET_EVENT_POSTED));
  Slot(t_, 26);
  worker.join();
  EXPECT_EQ(posted, S_OK);

  EXPECT_EQ(Slot(t_, 29), S_OK);                                            // EnableDiscard
  EXPECT_EQ(Slot(t_, 30), S_OK);                                            // DisableDiscard
  EXPECT_EQ(Slot(t_, 31), S_OK);                                            // SetBlockingDispatch
  EXPECT_EQ(Slot(t_, 32), S_OK);                                            // SetPolledDispatch
  EXPECT_EQ(Slot(t_, 33, LONG(1)), S_OK);                                   // SeekEvent: post event 1 again
  EXPECT_EQ(Slot(t_, 34, LONG(NET_ERROR), LONG(18), LONG(2)), S_OK);        // PushEvent
  PacketNode* node = nullptr;
  EXPECT_EQ(Slot(t_, 35, &node), S_OK);                                     // GetEventNode
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->self, node);
  while (TakeMessage(window_, &msg)) {
  }
  EXPECT_EQ(Slot(t_, 36), S_OK);                                            // PostNextEventNoWait
  ASSERT_TRUE(NextEvent(&msg));
  EXPECT_EQ(msg.message, first);
  EXPECT_EQ(Slot(t_, 36), S_FALSE);  // one event at a time
  Slot(t_, 26);

  EXPECT_EQ(Slot(t_, 27), S_OK);                                            // Abort
  Slot(t_, 31);
  EXPECT_EQ(Slot(t_, 28), S_FALSE);  // aborted: nothing more is posted
  EXPECT_EQ(Slot(t_, 17), S_OK);                                            // Stop
  EXPECT_FALSE(TakeMessage(window_, &msg));
  SysFreeString(text);
  SysFreeString(field);
  EXPECT_EQ(Count(t_, 2), 0u);
}

}  // namespace
}  // namespace netrelay_test
// clang-format on
