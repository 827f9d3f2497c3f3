// Running kolva-drive on a script in a fresh device folder.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

struct DriveRun {
  std::string output;
  // Stays -1 when the pipe cannot be opened or the command does not exit normally.
  int status = -1;
};

inline std::string FreshFolder(const char* name) {
  std::string pattern = std::string("/tmp/kolva-") + name + "-XXXXXX";
  // mkdtemp writes the unique name over the X's in place; on failure the result is an empty
  // string, which callers can test.
  char* made = mkdtemp(pattern.data());
  return made ? std::string(made) : std::string();
}

inline DriveRun Drive(const std::string& device, const std::string& script) {
  std::string scriptPath = device + ".script";
  // The unnamed stream closes at the end of this statement, so the script is fully written before
  // the command reads it.
  std::ofstream(scriptPath) << script;
  std::string command =
      std::string("'") + KOLVA_DRIVE + "' --device '" + device + "' --script '" + scriptPath + "' 2>&1";
  DriveRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[256];
  size_t n;
  while ((n = fread(buffer, 1, sizeof(buffer), pipe)) > 0) run.output.append(buffer, n);
  int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

// A file that cannot be opened reads as an empty string.
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
