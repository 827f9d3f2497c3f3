/*
 * Maps a message box type to its row of buttons and to the id of its default button. The default
 * is looked up in the same row, so both answers agree. The tables are constant, and callers get
 * pointers into them.
 */
#include "window/MessageBoxButtons.h"

namespace kolva {

namespace {
const MessageBoxButton kOk[] = {{IDOK, "OK"}};
const MessageBoxButton kOkCancel[] = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
const MessageBoxButton kAbortRetryIgnore[] = {{IDABORT, "Abort"}, {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}};
const MessageBoxButton kYesNoCancel[] = {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}};
const MessageBoxButton kYesNo[] = {{IDYES, "Yes"}, {IDNO, "No"}};
const MessageBoxButton kRetryCancel[] = {{IDRETRY, "Retry"}, {IDCANCEL, "Cancel"}};

struct TypeButtons {
  const MessageBoxButton* buttons;
  int count;
};
// Indexed by the MB_ type value, from MB_OK (0) to MB_RETRYCANCEL (5), so order matters and each
// count must match its array.
const TypeButtons kTypes[] = {{kOk, 1},          {kOkCancel, 2}, {kAbortRetryIgnore, 3},
                              {kYesNoCancel, 3}, {kYesNo, 2},    {kRetryCancel, 2}};
}  // namespace

const MessageBoxButton* MessageBoxButtons(UINT type, int* count) {
  UINT kind = type & MB_TYPEMASK;
  // Unknown types fall back to a single OK button.
  if (kind >= sizeof(kTypes) / sizeof(kTypes[0])) kind = 0;
  *count = kTypes[kind].count;
  return kTypes[kind].buttons;
}

int MessageBoxDefaultAnswer(UINT type) {
  int count = 0;
  const MessageBoxButton* buttons = MessageBoxButtons(type, &count);
  // MB_YESNO with MB_DEFBUTTON2 is 0x104: row 4, index 1, so IDNO. An index past the row falls
  // back to the first button.
  int index = static_cast<int>((type & MB_DEFMASK) >> 8);
  if (index >= count) index = 0;
  return buttons[index].id;
}

}  // namespace kolva
