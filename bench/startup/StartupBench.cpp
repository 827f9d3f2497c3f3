// Starts the real game under a private Xvfb server, as a user would start it,
// and measures what the user waits for and what it costs: exec to window
// mapped, exec to the first presented frame (the first non-black pixel in
// the window), the peak memory 2 s after start, and the UI thread's CPU time
// and wake-ups over 10 idle seconds on the main menu.
//
//   bench_startup [--runs N] [--game PATH] [--idle-seconds S]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock never steps back, so no difference taken here can turn negative and pass for a
// missing value.
double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Results of one start of the game. A field stays at -1 when its step did not succeed, and Print
// drops negative values, so a failed step never enters the statistics.
struct Run {
  double mappedMs = -1;
  double frameMs = -1;
  double peakMb = -1;
  double idleCpuMs = -1;
  double idleWakeups = -1;
};

// A private X server, so the measurement sees no other client's windows.
class CXvfb {
 public:
  // Tries display numbers 90 to 129 in turn and skips any that has a lock file, because a server
  // already holds that number. Returns false when no number gave a connection.
  bool Start() {
    for (int n = 90; n < 130 && !display_; ++n) {
      const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
      if (access(lock.c_str(), F_OK) == 0) continue;
      name_ = ":" + std::to_string(n);
      pid_ = fork();
      if (pid_ == 0) {
        int null = open("/dev/null", O_RDWR);
        dup2(null, 1);
        dup2(null, 2);
        execlp("Xvfb", "Xvfb", name_.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached only when exec failed. _exit skips the exit handlers and stream buffers that
        // fork copied from the parent.
        _exit(127);
      }
      // The server needs time before it accepts clients, so the connection is tried every 50 ms,
      // for about 5 s at most.
      for (int i = 0; i < 100 && !display_; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        int status = 0;
        // A server that has already exited, for example because Xvfb is not installed, ends the
        // wait early and the next number is tried.
        if (waitpid(pid_, &status, WNOHANG) == pid_) break;
        display_ = XOpenDisplay(name_.c_str());
      }
    }
    return display_ != nullptr;
  }
  // The connection is closed while the server still runs, since Xlib treats a lost connection as
  // fatal. The wait afterwards leaves no zombie process.
  ~CXvfb() {
    if (display_) XCloseDisplay(display_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  Display* Get() const { return display_; }
  const std::string& Name() const { return name_; }

 private:
  Display* display_ = nullptr;
  std::string name_;
  pid_t pid_ = -1;
};

// Reads through the stream buffer because files under /proc report a size of 0. A file that cannot
// be opened gives an empty string, which the callers see as a missing field.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A "Name:   value kB" line of /proc/PID/status.
long StatusField(pid_t pid, const char* field) {
  std::istringstream in(ReadFile("/proc/" + std::to_string(pid) + "/status"));
  std::string line;
  const size_t n = std::strlen(field);
  // The colon must follow the name directly, so a field whose name only begins with the wanted one
  // does not match. atol skips the blanks and stops before the unit.
  while (std::getline(in, line))
    if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':') return std::atol(line.c_str() + n + 1);
  // Still negative after the caller's division by 1024, so Print leaves the run out.
  return -1;
}

// The main (UI) thread's CPU time in clock ticks and its context switches.
bool ThreadUsage(pid_t pid, double* cpuMs, long* switches) {
  // The task whose id equals the process id is the main thread; the work of other threads is not
  // counted.
  const std::string task = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid);
  const std::string stat = ReadFile(task + "/stat");
  // The program name stands in parentheses and may itself hold spaces or parentheses, so the last
  // one marks its end. Splitting starts two characters later, at field 3, which puts field 14 at
  // index 11.
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return false;
  std::istringstream in(stat.substr(close + 2));
  std::string f;
  std::vector<std::string> fields;
  while (in >> f) fields.push_back(f);
  if (fields.size() < 13) return false;
  // Fields 14 and 15 of the line (utime, stime), counted after the name.
  const double ticks = std::atof(fields[11].c_str()) + std::atof(fields[12].c_str());
  *cpuMs = ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  std::istringstream st(ReadFile(task + "/status"));
  std::string line;
  long total = 0;
  // The text matches both the voluntary and the nonvoluntary line, and the two are added: 40 and 3
  // give 43.
  while (std::getline(st, line))
    if (line.find("ctxt_switches:") != std::string::npos) total += std::atol(line.c_str() + line.find(':') + 1);
  *switches = total;
  return true;
}

// Asking for the image of a window that is not viewable is an X error, so that is tested first.
// Every fourth pixel in both directions is sampled, 60 by 80 points on a 240 by 320 window, to
// keep the polling cheap.
bool HasColour(Display* d, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return false;
  XImage* img =
      XGetImage(d, w, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
  if (!img) return false;
  bool found = false;
  for (int y = 0; y < a.height && !found; y += 4)
    for (int x = 0; x < a.width && !found; x += 4) found = (XGetPixel(img, x, y) & 0xFFFFFF) != 0;
  XDestroyImage(img);
  return found;
}

// Xlib's default handler ends the program. A game window can vanish between two requests, so
// errors are swallowed and show up as failed calls instead.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// Runs the game once along a fixed timeline counted from just before the fork: poll for the window
// and first frame, read the peak memory, measure the idle time, then kill the process.
Run MeasureOnce(const CXvfb& x, const std::string& game, const std::string& device, int idleSeconds) {
  Run run;
  Display* d = x.Get();
  const Window root = DefaultRootWindow(d);
  // Map events of top-level windows are reported to the root window's listeners. Selecting them
  // before the fork means that a quick game cannot map its window unseen.
  XSelectInput(d, root, SubstructureNotifyMask);
  // Discards queued events, so a window left over from the run before is not taken for this one's.
  XSync(d, True);

  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", x.Name().c_str(), 1);
    int null = open("/dev/null", O_RDWR);
    dup2(null, 1);
    dup2(null, 2);
    execl(game.c_str(), game.c_str(), "--device", device.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }

  Window mapped = 0;
  // Gives up after 5 s; a game that never shows colour keeps frameMs at -1.
  while (MsSince(start) < 5000 && run.frameMs < 0) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      // Only the first window mapped counts; later ones do not move the time.
      if (e.type == MapNotify && !mapped) {
        mapped = e.xmap.window;
        run.mappedMs = MsSince(start);
      }
    }
    if (mapped && HasColour(d, mapped)) run.frameMs = MsSince(start);
    // The pause limits how finely the times resolve and leaves the processor to the game.
    if (run.frameMs < 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  XSelectInput(d, root, 0);

  std::this_thread::sleep_until(start + std::chrono::seconds(2));
  // VmHWM is a high-water mark, so one reading also covers an earlier peak that has since been
  // freed.
  run.peakMb = static_cast<double>(StatusField(pid, "VmHWM")) / 1024.0;

  // The splash hands over to the main menu after 1.5 s; idle from there.
  std::this_thread::sleep_until(start + std::chrono::seconds(4));
  double cpu0 = 0, cpu1 = 0;
  long sw0 = 0, sw1 = 0;
  // Both counters run from the thread's start, so the difference of two readings leaves out the
  // start-up work.
  if (ThreadUsage(pid, &cpu0, &sw0)) {
    std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
    if (ThreadUsage(pid, &cpu1, &sw1)) {
      run.idleCpuMs = cpu1 - cpu0;
      run.idleWakeups = static_cast<double>(sw1 - sw0);
    }
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return run;
}

// Takes the values by copy, as it filters and sorts them. The printed run count covers only the
// runs that were measured.
void Print(const char* what, const char* unit, std::vector<double> v) {
  v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return x < 0; }), v.end());
  if (v.empty()) {
    std::printf("%-34s not measured\n", what);
    return;
  }
  std::sort(v.begin(), v.end());
  // An even count averages the two middle values: 1, 2, 4 and 9 give 3.
  const double median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
  std::printf("%-34s min %8.1f  median %8.1f  max %8.1f %s (%zu runs)\n", what, v.front(), median, v.back(), unit,
              v.size());
}

// Looks beside the benchmark itself: build/bench_startup gives build/kolva, and a name without a
// slash gives ./kolva.
std::string DefaultGame(const char* argv0) {
  std::string self = argv0;
  const size_t slash = self.rfind('/');
  return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) + "/kolva";
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5, idleSeconds = 10;
  std::string game = DefaultGame(argv[0]);
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option without its value fails this test and ends in the usage text. Text that is not a
    // number reads as 0 and is raised to 1.
    if (a == "--runs" && i + 1 < argc)
      runs = std::max(1, std::atoi(argv[++i]));
    else if (a == "--game" && i + 1 < argc)
      game = argv[++i];
    else if (a == "--idle-seconds" && i + 1 < argc)
      idleSeconds = std::max(1, std::atoi(argv[++i]));
    else {
      std::fprintf(stderr, "usage: %s [--runs N] [--game PATH] [--idle-seconds S]\n", argv[0]);
      return 2;
    }
  }
  XSetErrorHandler(IgnoreXErrors);
  CXvfb x;
  if (!x.Start()) {
    std::fprintf(stderr, "bench_startup: cannot start Xvfb (install the xvfb package)\n");
    return 1;
  }
  // One device folder for every run, as a player's own; a first start that
  // is not counted creates its registry and settings.
  char tmpl[] = "/tmp/kolva-startup-XXXXXX";
  const std::string device = mkdtemp(tmpl);
  MeasureOnce(x, game, device, 1);
  std::vector<double> mapped, frame, peak, cpu, wakeups;
  for (int i = 0; i < runs; ++i) {
    const Run r = MeasureOnce(x, game, device, idleSeconds);
    mapped.push_back(r.mappedMs);
    frame.push_back(r.frameMs);
    peak.push_back(r.peakMb);
    cpu.push_back(r.idleCpuMs);
    wakeups.push_back(r.idleWakeups);
  }
  // The overload with an error code does not throw on a file system error, so a folder that cannot
  // be removed does not cost the results.
  std::error_code ignored;
  std::filesystem::remove_all(device, ignored);
  Print("exec to window mapped", "ms", mapped);
  Print("exec to first presented frame", "ms", frame);
  Print("peak memory (VmHWM) after 2 s", "MB", peak);
  Print(("UI thread CPU over " + std::to_string(idleSeconds) + " idle s").c_str(), "ms", cpu);
  Print(("UI thread wake-ups over " + std::to_string(idleSeconds) + " idle s").c_str(), "", wakeups);
  return 0;
}
