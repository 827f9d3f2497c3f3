// The worker's loop "post until nothing is left" while the window has not
// acknowledged the last event: how much CPU it burns per second of real
// time. Before PostNextEvent waited for the acknowledgement it spun at a
// full core; the counter cpu_share should now stay near 0.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

#include "netrelay/ITransportControl.h"
#include "platform/com.h"
#include "platform/device.h"
#include "platform/strings.h"
#include "platform/window.h"

namespace {

double ThreadCpuSeconds() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

LRESULT CALLBACK Quiet(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcW(w, m, wp, lp); }

ITransportControl* MakeTransport(HWND* window) {
  const std::string root =
      std::filesystem::temp_directory_path() / ("kolva-bench-online-" + std::to_string(getpid()));
  std::filesystem::create_directories(root);
  PlatformSetDeviceRoot(root.c_str());
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  HMODULE module = LoadLibraryW(Utf8ToWide(NETRELAY_LIBRARY).c_str());
  if (!module) return nullptr;
  reinterpret_cast<LPFNREGISTERSERVER>(GetProcAddress(module, "DllRegisterServer"))();
  ITransportControl* t = nullptr;
  CoCreateInstance(CLSID_TransportControl, nullptr, CLSCTX_INPROC_SERVER, IID_ITransportControl,
                   reinterpret_cast<void**>(&t));
  WNDCLASSW wc{};
  wc.lpfnWndProc = Quiet;
  wc.lpszClassName = u"BenchWindow";
  RegisterClassW(&wc);
  *window = CreateWindowExW(0, u"BenchWindow", u"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  if (t) t->SetWindow(LONG(reinterpret_cast<intptr_t>(*window)));
  return t;
}

void BM_WorkerWhileTheWindowSleeps(benchmark::State& state) {
  HWND window = nullptr;
  ITransportControl* t = MakeTransport(&window);
  if (!t) {
    state.SkipWithError("no transport");
    return;
  }
  double share = 0;
  for (auto _ : state) {
    // One event posted from inside a reply (not waited for), one queued.
    t->PushEvent(NET_PROGRESS, 103, 0);
    t->PushEvent(NET_PROGRESS, 104, 0);
    t->SetPolledDispatch();
    t->PostNextEventNoWait();
    t->SetBlockingDispatch();
    std::atomic<bool> stop{false};
    double cpu = 0;
    std::thread worker([&] {
      const double start = ThreadCpuSeconds();
      while (!stop) {
        while (t->PostNextEvent() == S_OK && !stop) {
        }
      }
      cpu = ThreadCpuSeconds() - start;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the window sleeps
    stop = true;
    t->Abort();  // ends every wait inside the transport
    worker.join();
    share = cpu / 0.2;
    MSG m;
    while (PeekMessageW(&m, window, 0, 0, PM_REMOVE)) {
    }
  }
  state.counters["cpu_share"] = share;
  t->Stop();
  t->Release();
}
BENCHMARK(BM_WorkerWhileTheWindowSleeps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
