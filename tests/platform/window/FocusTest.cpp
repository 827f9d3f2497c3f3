/*
 * Checks which window is in the foreground and which messages a change sends, then window lookup
 * by name and scripted message boxes. The focus tests clear the message log, make one change and
 * compare the filtered log with an exact sequence, so an extra or reordered message fails.
 */
#include "WindowFixture.h"

namespace {
std::vector<std::pair<HWND, UINT>> FocusMessages(const std::vector<Received>& log) {
  std::vector<std::pair<HWND, UINT>> out;
  for (const Received& r : log) {
    if (r.message == WM_ACTIVATE || r.message == WM_SETFOCUS || r.message == WM_KILLFOCUS) {
      // Losing activation is recorded as 0, so that it differs from gaining it although both
      // arrive as WM_ACTIVATE.
      out.push_back({r.window, r.message == WM_ACTIVATE && r.wParam == WA_INACTIVE ? 0u : r.message});
    }
  }
  return out;
}
}  // namespace

TEST_F(WindowTest, FocusMovesWithMessagesOnlyOnRealTransitions) {
  HWND a = Make(WS_VISIBLE);
  HWND b = Make();
  // SW_SHOWNA shows b without activating it, so a keeps the foreground.
  ShowWindow(b, SW_SHOWNA);
  EXPECT_EQ(GetForegroundWindow(), a);
  Log().clear();
  EXPECT_TRUE(SetForegroundWindow(b));
  EXPECT_TRUE(SetForegroundWindow(b));  // no change, no messages
  std::vector<std::pair<HWND, UINT>> expected = {{a, 0u}, {a, WM_KILLFOCUS}, {b, WM_ACTIVATE}, {b, WM_SETFOCUS}};
  EXPECT_EQ(FocusMessages(Log()), expected);
}

TEST_F(WindowTest, StateChangesBeforeFocusMessagesSoMinimisingInsideDoesNotRecurse) {
  HWND w = Make(WS_VISIBLE);
  ASSERT_EQ(GetForegroundWindow(), w);
  HWND seenForeground = w;
  // The hook minimises the window again from inside both messages. That ends only because the
  // window already counts as minimised and without focus; otherwise the nested calls would send
  // the messages again.
  Hook() = [&](HWND win, UINT m, WPARAM wp, LPARAM) -> LRESULT {
    if (m == WM_ACTIVATE && wp == WA_INACTIVE) {
      seenForeground = GetForegroundWindow();
      ShowWindow(win, SW_MINIMIZE);  // as a screen does on deactivation
    }
    if (m == WM_KILLFOCUS) ShowWindow(win, SW_MINIMIZE);
    return 0;
  };
  Log().clear();
  ShowWindow(w, SW_MINIMIZE);
  // The variable began as w, so null shows both that the hook ran and that the foreground was
  // cleared first.
  EXPECT_EQ(seenForeground, nullptr);
  std::vector<std::pair<HWND, UINT>> expected = {{w, 0u}, {w, WM_KILLFOCUS}};
  EXPECT_EQ(FocusMessages(Log()), expected);
  EXPECT_TRUE(IsIconic(w));
  EXPECT_EQ(GetForegroundWindow(), nullptr);
  // Bringing it forward restores and focuses it.
  Hook() = nullptr;
  Log().clear();
  EXPECT_TRUE(SetForegroundWindow(w));
  EXPECT_FALSE(IsIconic(w));
  expected = {{w, WM_ACTIVATE}, {w, WM_SETFOCUS}};
  EXPECT_EQ(FocusMessages(Log()), expected);
}

TEST_F(WindowTest, FindWindowMatchesNamesWithoutRegardToCase) {
  HWND w = Make(0, u"Kolva Test");
  EXPECT_EQ(FindWindowW(u"testclass", u"kolva test"), w);
  EXPECT_EQ(FindWindowW(nullptr, u"KOLVA TEST"), w);
  EXPECT_EQ(FindWindowW(u"TestClass", u"Other"), nullptr);
  DestroyWindow(w);
  EXPECT_EQ(FindWindowW(nullptr, u"Kolva Test"), nullptr);
}

TEST_F(WindowTest, MessageBoxTakesScriptedAnswersThenTheDefaultButton) {
  PlatformQueueMessageBoxAnswer(IDNO);
  EXPECT_EQ(MessageBoxW(nullptr, u"Quit?", u"Kolva", MB_YESNO), IDNO);
  // The queued answer served one box; with none left, the default first button, Yes, is taken.
  EXPECT_EQ(MessageBoxW(nullptr, u"Quit?", u"Kolva", MB_YESNO), IDYES);
  EXPECT_EQ(MessageBoxW(nullptr, u"Quit?", u"Kolva", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
  // A box with a single button has no third one, so the default falls back to OK.
  EXPECT_EQ(MessageBoxW(nullptr, u"Done", u"Kolva", MB_OK | MB_DEFBUTTON3), IDOK);
}
