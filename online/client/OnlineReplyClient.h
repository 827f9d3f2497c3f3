// The reply handling of the generic tags: the session values, the target,
// the action, the asynchronous texts, the event handshake and the service's
// error tag.
#pragma once

#include "online/client/OnlineClient.h"

class COnlineReplyClient : public COnlineClient {
 public:
  COnlineReplyClient() : COnlineClient(0, 0) {}
  ~COnlineReplyClient() override;
  // 1 when the owner must not act on the message: the NET_REPLY_DONE of a
  // reply that carried an error tag. 0 for everything else.
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};
