// The waits of the wire side. Tests shorten the select steps so that the
// paths that wait for silence finish quickly; the counts stay.
#pragma once

struct WireTimings {
  int selectMs = 1000;         // the one-second selects of sends, connects and polls
  int receiveStepMs = 20;      // ReceivePackage's select step
  int connectPauseMs = 1000;   // Sleep after a failed connect try
  int downloadWaitMs = 30000;  // real time in all for a download's header
  int downloadSilenceMs = 30000;
  int commandSends = 5;  // sends of one command before it is given up
};

WireTimings& Timings();
