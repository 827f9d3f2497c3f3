// kolva-scoreservice: the test score service as a program, so that a person
// can try online play on one machine. Listens on 127.0.0.1 only.
//
//   kolva-scoreservice [--port N] [--state DIR] [--fault MODE]
//
// MODE: close, stall, split, oversize or garbage (how every answer fails).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "tests/scoreservice/ScoreGame.h"
#include "tests/scoreservice/ScoreService.h"

namespace {

// A signal handler may do little more than set a flag of this type; the loop in main looks at it
// every 100 ms and does the real stopping.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

struct Fault {
  const char* name;
  scoreservice::Behaviour behaviour;
};
// The names are those --fault accepts, and Usage repeats them, so a new entry belongs in both.
constexpr Fault kFaults[] = {
    {"close", scoreservice::Behaviour::kCloseWithoutReply},
    {"stall", scoreservice::Behaviour::kStall},
    {"split", scoreservice::Behaviour::kSplit},
    {"oversize", scoreservice::Behaviour::kHuge},
    {"garbage", scoreservice::Behaviour::kGarbage},
};

int Usage() {
  std::fprintf(stderr,
               "usage: kolva-scoreservice [--port N] [--state DIR] [--fault close|stall|split|oversize|garbage]\n");
  return 2;
}

}  // namespace

// Exits with 2 for bad arguments, 1 when the port cannot be opened and 0 after a signal.
int main(int argc, char** argv) {
  unsigned long port = 8080;
  std::string state = "kolva-scoreservice-state";
  const Fault* fault = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Options come in pairs with a value, so a lone last argument of any kind ends in the usage
    // text.
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    if (arg == "--port") {
      char* end = nullptr;
      port = std::strtoul(value.c_str(), &end, 10);
      // Start would refuse a low byte of 0 as well, but only with the general message. *end
      // catches trailing text such as "80x", and an empty value parses as 0.
      if (*end || port == 0 || port > 65535 || (port & 0xff) == 0) {
        std::fprintf(stderr, "kolva-scoreservice: --port takes 1 to 65535, not a multiple of 256\n");
        return 2;
      }
    } else if (arg == "--state") {
      state = value;
    } else if (arg == "--fault") {
      for (const Fault& f : kFaults) {
        if (value == f.name) fault = &f;
      }
      if (!fault) return Usage();
    } else {
      return Usage();
    }
  }
  auto game = std::make_shared<scoreservice::CScoreGame>(state);
  scoreservice::CScoreService service;
  // The handler holds its own reference to the game and is called from connection threads,
  // possibly several at once. Handler, folder and fault are set before Start so that the first
  // connection already meets them.
  service.SetPackageHandler([game](const std::string& inner) { return game->Answer(inner); });
  service.SetDownloadFolder(game->LogoFolder());
  if (fault) {
    service.SetBehaviour(fault->behaviour);
    // Only the split fault uses the piece size.
    service.SetPieceSize(7);
  }
  if (!service.Start(static_cast<u_short>(port))) {
    std::fprintf(stderr, "kolva-scoreservice: cannot listen on 127.0.0.1:%lu\n", port);
    return 1;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::printf("kolva-scoreservice: listening on 127.0.0.1:%u, state in %s%s%s\n", service.Port(), state.c_str(),
              fault ? ", fault " : "", fault ? fault->name : "");
  // Output to a pipe is buffered, so without the flush a program waiting for this line would not
  // see it while the service runs.
  std::fflush(stdout);
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  service.Stop();
  return 0;
}
