// The trace log of the transport and of the game's online client. It is
// kept for its call sites only: it opens nothing, writes nothing, and every
// write reports success. Header-only so that the game carries the same
// class.
#pragma once

#include "platform/types.h"

class CTraceLog {
 public:
  // The file name is neither kept nor opened.
  explicit CTraceLog(const WCHAR* fileName = nullptr) { (void)fileName; }
  virtual ~CTraceLog() = default;

  virtual int WriteNumber(long value) {
    (void)value;
    return 1;
  }
  virtual int WriteError(const char* text) {
    (void)text;
    return 1;
  }
  virtual int WriteProgress(const char* text) {
    (void)text;
    return 1;
  }
  virtual int WriteDetail(const char* text) {
    (void)text;
    return 1;
  }
  virtual int WriteDiagnostics(const char* text) {
    (void)text;
    return 1;
  }
};
