/*
 * Reports a fixed Windows CE 4.20 with an empty service pack text; a null pointer fails with
 * ERROR_INVALID_PARAMETER.
 */
#include "platform/version.h"
#include "platform/strings.h"

BOOL GetVersionExW(LPOSVERSIONINFOW info) {
  if (!info) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  info->dwMajorVersion = 4;
  info->dwMinorVersion = 20;
  info->dwBuildNumber = 0;
  info->dwPlatformId = VER_PLATFORM_WIN32_CE;
  info->szCSDVersion[0] = 0;
  return TRUE;
}
