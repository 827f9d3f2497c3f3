#include <climits>
#include <cstdlib>

#include "NetrelayServer.h"

namespace netrelay_test {
namespace {

// The ids are written out as text, so the keys are compared with fixed strings and not with
// whatever the library's constants produce.
const std::u16string kClsidKey = u"CLSID\\{87642DE8-D2B5-42F7-9EDC-9F6458CD220F}";
const std::u16string kTypeLibKey = u"TypeLib\\{4D77F1D0-B831-4687-89F4-1CEA24B61EE0}";

// Registration stores the resolved path, so links in the build path must be followed before
// comparing. If the path cannot be resolved the result is empty and the comparison fails.
std::u16string LibraryRealPath() {
  char buf[PATH_MAX];
  return Utf8ToWide(realpath(NETRELAY_LIBRARY, buf) ? buf : "");
}

using ComServerTest = NetrelayTest;

TEST_F(ComServerTest, CreationFailsCleanlyBeforeRegistration) {
  // Starts as a non-null dummy, so the check below proves that the failed call cleared it. The
  // same trick is used in later tests.
  void* p = reinterpret_cast<void*>(1);
  EXPECT_EQ(CoCreateInstance(CLSID_TransportControl, nullptr, CLSCTX_INPROC_SERVER, IID_ITransportControl, &p),
            REGDB_E_CLASSNOTREG);
  EXPECT_EQ(p, nullptr);
}

TEST_F(ComServerTest, RegistrationWritesTheClassKeys) {
  ASSERT_EQ(Register(), S_OK);
  const std::u16string path = LibraryRealPath();
  struct {
    std::u16string key;
    const WCHAR* name;
    std::u16string value;
  } expected[] = {
      {kClsidKey, nullptr, u"TransportControl"},
      {kClsidKey + u"\\InprocServer32", nullptr, path},
      {kClsidKey + u"\\InprocServer32", u"ThreadingModel", u"Free"},
      {kClsidKey + u"\\ProgID", nullptr, u"Netrelay.TransportControl.1"},
      {kClsidKey + u"\\TypeLib", nullptr, u"{4D77F1D0-B831-4687-89F4-1CEA24B61EE0}"},
      {kClsidKey + u"\\VersionIndependentProgID", nullptr, u"Netrelay.TransportControl"},
      {u"Netrelay.TransportControl", nullptr, u"TransportControl Class"},
      {u"Netrelay.TransportControl\\CLSID", nullptr, u"{87642DE8-D2B5-42F7-9EDC-9F6458CD220F}"},
      {u"Netrelay.TransportControl\\CurVer", nullptr, u"Netrelay.TransportControl.1"},
      {u"Netrelay.TransportControl.1", nullptr, u"TransportControl Class"},
      {u"Netrelay.TransportControl.1\\CLSID", nullptr, u"{87642DE8-D2B5-42F7-9EDC-9F6458CD220F}"},
      {kTypeLibKey + u"\\1.0\\0", nullptr, path},
      {kTypeLibKey + u"\\1.0\\0\\win32", nullptr, path},
  };
  for (const auto& e : expected) EXPECT_EQ(ReadDefault(e.key, e.name), e.value) << WideToUtf8(e.key);
  EXPECT_TRUE(KeyExists(kClsidKey + u"\\Programmable"));
  EXPECT_EQ(ReadDefault(kClsidKey + u"\\Programmable"), u"<no value>");
}

TEST_F(ComServerTest, CreateByClsidCountsReferencesAndUnloading) {
  ASSERT_EQ(Register(), S_OK);
  EXPECT_EQ(CanUnload(), S_OK);
  ITransportControl* t = nullptr;
  ASSERT_EQ(CoCreateInstance(CLSID_TransportControl, nullptr, CLSCTX_INPROC_SERVER, IID_ITransportControl,
                             reinterpret_cast<void**>(&t)),
            S_OK);
  ASSERT_NE(t, nullptr);
  // Creation gives one reference and this makes 2. The query below makes 3, and its Release
  // returns to 2.
  EXPECT_EQ(t->AddRef(), 2u);
  IUnknown* unk = nullptr;
  EXPECT_EQ(t->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unk)), S_OK);
  // Both interfaces are the same pointer, so either one can release the object.
  EXPECT_EQ(static_cast<void*>(unk), static_cast<void*>(t));
  EXPECT_EQ(unk->Release(), 2u);
  void* disp = reinterpret_cast<void*>(1);
  // Asking for an unsupported interface must clear the output and leave the count alone; the next
  // Release giving 1 confirms it.
  EXPECT_EQ(t->QueryInterface(IID_IDispatch, &disp), E_NOINTERFACE);
  EXPECT_EQ(disp, nullptr);
  EXPECT_EQ(t->Release(), 1u);
  // Alive though the factory is released and unlocked.
  EXPECT_EQ(CanUnload(), S_FALSE);
  // Stop comes before the last Release here. Releasing without it has its own test below.
  t->Stop();
  EXPECT_EQ(t->Release(), 0u);
  EXPECT_EQ(CanUnload(), S_OK);
  // Without an in-process context nothing is found.
  void* p = nullptr;
  // The class is still registered at this point, so the refusal comes from the requested context
  // and not from a missing key.
  EXPECT_EQ(CoCreateInstance(CLSID_TransportControl, nullptr, CLSCTX_LOCAL_SERVER, IID_ITransportControl, &p),
            REGDB_E_CLASSNOTREG);
}

TEST_F(ComServerTest, ClassFactory) {
  auto getClassObject = Export<LPFNGETCLASSOBJECT>("DllGetClassObject");
  ASSERT_NE(getClassObject, nullptr);
  void* p = reinterpret_cast<void*>(1);
  // A class id the library does not serve is refused, even though the interface asked for exists.
  EXPECT_EQ(getClassObject(IID_IUnknown, IID_IClassFactory, &p), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(p, nullptr);

  IClassFactory* f = nullptr;
  ASSERT_EQ(getClassObject(CLSID_TransportControl, IID_IClassFactory, reinterpret_cast<void**>(&f)), S_OK);
  EXPECT_EQ(CanUnload(), S_FALSE);  // the factory is held
  EXPECT_EQ(f->QueryInterface(IID_ITransportControl, &p), E_NOINTERFACE);
  EXPECT_EQ(p, nullptr);

  // A refused interface leaves no object behind.
  p = reinterpret_cast<void*>(1);
  // The factory has to discard what it built when the interface is refused. A leaked object would
  // make the final CanUnload fail.
  EXPECT_EQ(f->CreateInstance(nullptr, IID_IDispatch, &p), E_NOINTERFACE);
  EXPECT_EQ(p, nullptr);
  ITransportControl* t = nullptr;
  EXPECT_EQ(f->CreateInstance(nullptr, IID_ITransportControl, reinterpret_cast<void**>(&t)), S_OK);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(f->Release(), 0u);
  EXPECT_EQ(f->Release(), 0u);  // never below zero: the factory is static
  // The factory has been released, so the object alone keeps the library in use.
  EXPECT_EQ(CanUnload(), S_FALSE);
  t->Stop();
  t->Release();
  EXPECT_EQ(CanUnload(), S_OK);

  // The pointer still works after its releases because the factory is static. A lock keeps the
  // library loaded with no object or factory held.
  EXPECT_EQ(f->LockServer(TRUE), S_OK);
  EXPECT_EQ(CanUnload(), S_FALSE);
  EXPECT_EQ(f->LockServer(FALSE), S_OK);
  EXPECT_EQ(CanUnload(), S_OK);
}

TEST_F(ComServerTest, ReleaseWithoutStopShutsDown) {
  ITransportControl* t = Create();
  ASSERT_NE(t, nullptr);
  // One event is queued, switched to polled delivery and posted, so a message is waiting when the
  // object goes away.
  t->PushEvent(NET_ERROR, 18, 0);
  t->SetPolledDispatch();
  EXPECT_EQ(t->PostNextEventNoWait(), S_OK);
  // The last Release has to do the work of Stop as well. If anything kept running, CanUnload would
  // not return S_OK.
  EXPECT_EQ(t->Release(), 0u);
  EXPECT_EQ(CanUnload(), S_OK);
  // The posted event went with the object, from this thread's queue.
  MSG msg;
  // A message left behind would refer to an object that no longer exists.
  EXPECT_FALSE(TakeMessage(window_, &msg));
}

TEST_F(ComServerTest, UnregisterKeepsProgIdAndTypeLibKeys) {
  ASSERT_EQ(Register(), S_OK);
  EXPECT_EQ(Unregister(), S_OK);
  // The class key goes with everything below it, while the program ids and the type library keys
  // remain. Creation looks the class up by its id, so it fails again although those other keys are
  // still there.
  EXPECT_FALSE(KeyExists(kClsidKey));
  EXPECT_TRUE(KeyExists(u"Netrelay.TransportControl.1\\CLSID"));
  EXPECT_TRUE(KeyExists(u"Netrelay.TransportControl\\CurVer"));
  EXPECT_TRUE(KeyExists(kTypeLibKey + u"\\1.0\\0\\win32"));
  void* p = nullptr;
  EXPECT_EQ(CoCreateInstance(CLSID_TransportControl, nullptr, CLSCTX_INPROC_SERVER, IID_ITransportControl, &p),
            REGDB_E_CLASSNOTREG);
  // With the class key already gone, a second call reports an error instead of success.
  EXPECT_EQ(Unregister(), SELFREG_E_CLASS);
}

TEST_F(ComServerTest, RegistrationTool) {
  const std::string tool = KOLVA_REGSVR;
  // The paths go through the shell, so they are quoted to survive spaces. The device folder is the
  // one this test reads, which lets it see what the other process wrote.
  const std::string device = " --device '" + root_.string() + "' '" + NETRELAY_LIBRARY + "'";
  ASSERT_EQ(std::system((tool + device + " >/dev/null").c_str()), 0);
  EXPECT_EQ(ReadDefault(kClsidKey + u"\\InprocServer32"), LibraryRealPath());
  ASSERT_EQ(std::system((tool + " -u" + device + " >/dev/null").c_str()), 0);
  EXPECT_FALSE(KeyExists(kClsidKey));
  // Unregistering again fails, as do a missing library and bad usage.
  EXPECT_NE(std::system((tool + " -u" + device + " 2>/dev/null").c_str()), 0);
  // std::system returns 0 when the command succeeds, so any other value counts as the expected
  // failure.
  EXPECT_NE(std::system((tool + " --device '" + root_.string() + "' /nonexistent.so 2>/dev/null").c_str()), 0);
  EXPECT_NE(std::system((tool + " 2>/dev/null").c_str()), 0);
}

}  // namespace
}  // namespace netrelay_test
