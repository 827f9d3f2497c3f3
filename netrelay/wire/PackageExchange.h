// One request and its reply on socket 0: SendPackage writes the node list
// as one POST and sends it (again on a new connection when the connection
// fails, within the send budget), ReceivePackage collects the reply until
// its closing tag and stores its package.
#pragma once

#include "netrelay/PacketNode.h"
#include "netrelay/wire/WireHost.h"

class CPackageExchange {
 public:
  explicit CPackageExchange(CWireHost& host) : host_(host) {}
  virtual ~CPackageExchange() = default;

  // Budgets in milliseconds; 0 (or less) waits as long as the object runs.
  void SendPackage(LONG* err, const PacketNode* nodes, LONG number, LONG sendBudget, LONG receiveBudget);
  void ReceivePackage(LONG* err, LONG budget);

 private:
  CWireHost& host_;
};
