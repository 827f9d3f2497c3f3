/*
 * Sorts a reply's window messages by tag into the session fields of COnlineClient and acknowledges
 * posted events. TAG_CATCH opens the reply: login, password and target values that come before it
 * are dropped, while an action is taken at any time. NET_REPLY_DONE closes it and returns 1 if an
 * error tag came first, clearing that mark for the next reply.
 */
#include "online/client/OnlineReplyClient.h"

#include "netrelay/TagIds.h"
#include "platform/window.h"

COnlineReplyClient::~COnlineReplyClient() {
  bReady = 0;
  Disconnect();
}

LRESULT COnlineReplyClient::OnMessage(UINT message, WPARAM, LPARAM lParam) {
  if (message < NET_MESSAGE_FIRST || message > NET_MESSAGE_LAST) return 0;
  switch (message) {
    case NET_EVENT_POSTED:
      AckEvent();
      break;
    case NET_ASYNC_TEXT:
      ReadAsyncMessage(nGameIndex, lParam);
      break;
    case NET_REPLY_DONE: {
      bReady = 1;
      bReplyOpen = 0;
      const bool failed = bReplyFailed != 0;
      bReplyFailed = 0;
      return failed ? 1 : 0;
    }
    case NetTagMessage(TAG_LGN):
      if (bReplyOpen) StoreLogin(nGameIndex, lParam);
      break;
    case NetTagMessage(TAG_PW):
      if (bReplyOpen) StorePassword(nGameIndex, lParam);
      break;
    case NetTagMessage(TAG_ACTION):
      StoreAction(lParam);
      break;
    case NetTagMessage(TAG_TO):
      if (bReplyOpen) StoreTarget(lParam);
      break;
    case NetTagMessage(TAG_CATCH):
      bReplyOpen = 1;
      break;
    case NetTagMessage(TAG_ERROR): {
      MSG pending;
      // Removes completions already queued for the window, which would otherwise be handled before
      // the error posted below.
      while (PeekMessageW(&pending, hNotifyWnd, NET_REPLY_DONE, NET_REPLY_DONE, PM_REMOVE)) {
      }
      // The reply's own NET_REPLY_DONE may still be queued in the transport:
      // the owner must not take it for success.
      bReplyFailed = 1;
      PostMessageW(hNotifyWnd, NET_ERROR, NET_ERR_SERVER_ERROR, 0);
      break;
    }
    default:
      break;
  }
  return 0;
}
