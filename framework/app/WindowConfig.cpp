/*
 * Supplies the window defaults; the names are static arrays, so a configuration may keep pointers
 * to them for the whole run.
 */
#include "framework/app/WindowConfig.h"

#include "platform/window.h"

const WCHAR kDefaultWindowTitle[] = u"app q-vellinor";
const WCHAR kDefaultWindowClass[] = u"class app q-vellinor";

void FillDefaultWindowConfig(WindowConfig* config) {
  config->x = 0;
  config->y = 0;
  config->width = 240;
  config->height = 320;
  config->style = WS_VISIBLE;
  config->title = kDefaultWindowTitle;
  config->className = kDefaultWindowClass;
}
