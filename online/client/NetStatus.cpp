/*
 * Turns a NET_ERROR code into a text and a severity by a linear search of a fixed table. The
 * constructor does all the work, and the result is read from the object's fields afterwards.
 */
#include "online/client/NetStatus.h"

#include <cstring>

#include "netrelay/NetMessages.h"

namespace {

struct StatusEntry {
  int32_t code;
  const char* text;
  int32_t severity;
};

constexpr const char* kSystemFailed = "System component failed, online play isn't possible.";
constexpr const char* kReconnecting = "Connection lost, trying to reconnect.";

// The service's own wording, spelling included: players and support know it.
constexpr StatusEntry kStatusTable[] = {
    {NET_ERR_SYSTEM, kSystemFailed, STATUS_FATAL},
    {NET_ERR_TAG_UNKNOWN, "Fatal error. Wrong .XML file.", STATUS_FATAL},
    {NET_ERR_RESENDING, "Connection lost, trying to resend.", STATUS_TRANSIENT},
    {NET_ERR_HOST_UNREACHABLE, "Host is unreachable.", STATUS_TRANSIENT},
    {NET_ERR_XML_INTERFACE, kSystemFailed, STATUS_FATAL},
    {NET_ERR_TAG_FILE, "", STATUS_FATAL},
    {NET_ERR_NO_WINDOW, "Application error, please restart your application.", STATUS_FATAL},
    {NET_ERR_ASYNC_LOST, "", STATUS_TRANSIENT},
    {NET_ERR_RECEIVE, kReconnecting, STATUS_TRANSIENT},
    {NET_ERR_REGISTRY, "Wrong registy settings.", STATUS_TRANSIENT},
    {NET_ERR_RECEIVE_TIMEOUT, kReconnecting, STATUS_TRANSIENT},
    {NET_ERR_RETRYING, kReconnecting, STATUS_TRANSIENT},
    {NET_ERR_CONNECTION_LOST, "Connection lost. Failed to reconnect.", STATUS_FATAL},
    {NET_ERR_NO_CONNECTION, "Connection not available. Wrong internet settings.", STATUS_FATAL},
    {NET_ERR_SERVER_UNAVAILABLE, "Server not avaliable.", STATUS_FATAL},
    {NET_ERR_SERVER_ERROR, "Server unknown error.", STATUS_FATAL},
    {NET_ERR_CONNECT_FAILED, "Online game not possible.", STATUS_FATAL},
    {NET_ERR_UNSAFE_TEXT, "A user name can't have a space before a digit.", STATUS_FATAL},
};

}  // namespace

// The severity starts as STATUS_NO_TEXT and stays so when the code is not in the table. Two codes
// are listed with an empty text: they still set a severity, so an empty szText alone does not mean
// an unknown code. pText points into this same object, so a copy's pText would still lead to the
// first object's text.
CNetStatus::CNetStatus(HWND window, int32_t code)
    : szText{}, pText(szText), nCode(code), hWnd(window), nSeverity(STATUS_NO_TEXT) {
  for (const StatusEntry& e : kStatusTable) {
    if (e.code != code) continue;
    // At most 255 characters are copied into the zeroed array, so the last element remains the
    // terminator.
    std::strncpy(szText, e.text, sizeof szText - 1);
    nSeverity = e.severity;
    return;
  }
}
