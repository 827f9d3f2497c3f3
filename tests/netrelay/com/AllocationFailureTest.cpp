// An allocation that fails inside the server ends at its COM edge: the
// method returns E_OUTOFMEMORY with NET_ERR_SYSTEM in err, an export
// returns E_OUTOFMEMORY, and the object stays usable.
#include "NetrelayServer.h"
#include "tests/support/FailingAllocation.h"

namespace netrelay_test {
namespace {

class AllocationFailureTest : public NetrelayTest {
 protected:
  void TearDown() override {
    StopFailingAllocations();
    NetrelayTest::TearDown();
  }
};

TEST_F(AllocationFailureTest, MethodAndExportReportOutOfMemory) {
  ITransportControl* t = Create();
  ASSERT_NE(t, nullptr);
  // Longer than a string keeps inline, so converting it allocates.
  BSTR command = SysAllocString(u"a command much longer than sixteen characters");
  BSTR empty = SysAllocString(u"");
  LONG err = 0;
  FailNextAllocation();
  EXPECT_EQ(t->SendAsyncCommand(&err, command, empty, empty), E_OUTOFMEMORY);
  StopFailingAllocations();
  EXPECT_EQ(err, NET_ERR_SYSTEM);
  EXPECT_EQ(t->PushEvent(NET_ERROR, 1, 0), S_OK);

  FailNextAllocation();
  EXPECT_EQ(Unregister(), E_OUTOFMEMORY);
  StopFailingAllocations();
  EXPECT_EQ(Unregister(), S_OK);

  SysFreeString(command);
  SysFreeString(empty);
  t->Stop();
  t->Release();
}

}  // namespace
}  // namespace netrelay_test
