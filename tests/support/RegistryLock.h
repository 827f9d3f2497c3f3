// Another process holding a write transaction on a device's registry: the
// sqlite3 tool with BEGIN IMMEDIATE, kept open until the holder goes.
#pragma once

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

class CRegistryLock {
 public:
  explicit CRegistryLock(const std::string& device) {
    const std::string ready = device + "/.locked";
    int in[2];
    if (pipe(in) != 0) return;
    m_pid = fork();
    if (m_pid == 0) {
      dup2(in[0], 0);
      close(in[0]);
      close(in[1]);
      execlp("sqlite3", "sqlite3", (device + "/registry.db").c_str(), nullptr);
      _exit(127);
    }
    close(in[0]);
    m_input = in[1];
    const std::string script =
        "BEGIN IMMEDIATE;\nINSERT INTO keys(parent, name, fold) VALUES (0, 'held', 'held');\n"
        ".shell touch '" +
        ready + "'\n";
    if (write(m_input, script.data(), script.size()) != ssize_t(script.size())) return;
    // The holder answers in a moment; give up after ten seconds.
    struct stat st;
    for (int i = 0; i < 1000 && !m_held; ++i) {
      m_held = stat(ready.c_str(), &st) == 0;
      if (!m_held) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~CRegistryLock() {
    if (m_input >= 0) close(m_input);  // end of input: the tool rolls back and ends
    if (m_pid > 0) waitpid(m_pid, nullptr, 0);
  }
  CRegistryLock(const CRegistryLock&) = delete;
  CRegistryLock& operator=(const CRegistryLock&) = delete;

  bool Held() const { return m_held; }

 private:
  pid_t m_pid = -1;
  int m_input = -1;
  bool m_held = false;
};
