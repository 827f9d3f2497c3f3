/*
 * Draws the bomb stacks and runs the pick-and-drop cycle. OnMessage sends a button press to Pick,
 * which moves a top bomb from its stack to pHeld and captures input; a release goes to Drop, which
 * offers it to the screen and hands back whatever is still held. pHeld marks ownership: once
 * TakeHeldBomb has cleared it, HandBackHeldBomb has nothing to do. The index order Crossfire,
 * Dynamite, Fatman is shared by stacks, kStacks and StackOfKind and must change in all of them
 * together.
 */
#include "game/widgets/BombBar.h"

#include "framework/app/Application.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/Messages.h"
#include "framework/ui/TextLabel.h"
#include "game/bomber/BombKind.h"
#include "game/board/Painter.h"
#include "platform/gdi.h"
#include "platform/strings.h"
#include "platform/window.h"

namespace {

struct StackLook {
  RECT hot;     // canvas rectangle a pen-down picks from (PtInRect)
  RECT count;   // where its count is written
  int picture;  // bomb kind whose pictures show the stack
};
// PtInRect leaves out the right and bottom edges, so x 16 to 45 picks stack 0, 46 and 47 pick
// nothing, and 48 starts stack 1. The Dynamite stack shows the DYNAMITE_1 picture whichever kind
// its bombs have.
constexpr StackLook kStacks[BOMB_STACKS] = {
    {{16, 277, 46, 312}, {16, 277, 47, 310}, BOMB_CROSSFIRE},
    {{48, 277, 82, 312}, {48, 277, 83, 310}, BOMB_DYNAMITE_1},
    {{83, 277, 118, 312}, {83, 277, 119, 310}, BOMB_FATMAN},
};

constexpr const WCHAR* kCountFace = u"PosterBodoni BT";
constexpr LONG kCountHeight = 11;
constexpr LONG kCountWeight = 500;
constexpr COLORREF kCountColour = 0x58;

// -1 makes PushBomb refuse the bomb, which then stays with the caller.
int StackOfKind(int kind) {
  switch (kind) {
    case BOMB_CROSSFIRE:
      return 0;
    case BOMB_DYNAMITE_1:
    case BOMB_DYNAMITE_2:
      return 1;
    case BOMB_FATMAN:
      return 2;
    default:
      return -1;
  }
}

bool IsButtonDown(UINT m) { return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN; }
bool IsButtonUp(UINT m) { return m == WM_LBUTTONUP || m == WM_RBUTTONUP || m == WM_MBUTTONUP; }

CDrawSurface* SurfaceOf(CApplication* app) { return app ? app->GetSurface() : nullptr; }

}  // namespace

CBombBar::CBombBar(int x, int y, int width, int height)
    : CBoardWidget(x, y, width, height), nBombTotal(0), pHeld(nullptr), pCaptureApp(nullptr) {}

CBombBar::~CBombBar() {
  // The capture must end first, or the application would go on holding a pointer to a destroyed
  // widget.
  EndCapture();
  delete pHeld;
  for (std::vector<CBomb*>& stack : stacks)
    for (CBomb* bomb : stack) delete bomb;
}

bool CBombBar::PushBomb(CBomb* bomb) {
  const int stack = bomb ? StackOfKind(bomb->GetKind()) : -1;
  if (stack < 0) return false;
  stacks[stack].push_back(bomb);
  ++nBombTotal;
  return true;
}

void CBombBar::PushCrossfire(CBomb* bomb) {
  if (!bomb) return;
  stacks[0].push_back(bomb);
  ++nBombTotal;
}

void CBombBar::PushDynamite(CBomb* bomb) {
  if (!bomb) return;
  stacks[1].push_back(bomb);
  ++nBombTotal;
}

void CBombBar::PushFatman(CBomb* bomb) {
  if (!bomb) return;
  stacks[2].push_back(bomb);
  ++nBombTotal;
}

void CBombBar::SetDynamiteKind(bool horizontal) {
  for (CBomb* bomb : stacks[1]) bomb->SetKind(horizontal ? BOMB_DYNAMITE_1 : BOMB_DYNAMITE_2);
}

int CBombBar::GetStackCount(int stack) const {
  return stack >= 0 && stack < BOMB_STACKS ? (int)stacks[stack].size() : 0;
}

CBomb* CBombBar::TakeHeldBomb() {
  CBomb* bomb = pHeld;
  // Cleared before the capture ends, so code that runs during the release finds no held bomb.
  pHeld = nullptr;
  EndCapture();
  return bomb;
}

bool CBombBar::HandBackHeldBomb() {
  CBomb* bomb = TakeHeldBomb();
  if (!bomb) return false;
  // A kind the stacks do not take goes onto the one it was picked from.
  if (!PushBomb(bomb)) PushCrossfire(bomb);
  return true;
}

void CBombBar::EndCapture() {
  // Input is released only while this widget still has it, so a capture since taken by another
  // widget survives. Clearing pCaptureApp makes a second call harmless.
  if (pCaptureApp && pCaptureApp->GetCapturedWidget() == this) pCaptureApp->ReleaseInput();
  pCaptureApp = nullptr;
}

int CBombBar::Draw(CDrawSurface* surface) {
  // Only the background follows m_rect; the stack pictures and counts sit at the fixed canvas
  // places in kStacks.
  DrawBombBarBackground(surface, m_rect.left, m_rect.top);
  for (int s = 0; s < BOMB_STACKS; ++s)
    DrawBombItem(surface, kStacks[s].picture, stacks[s].empty() ? BOMB_ITEM_DISABLED : BOMB_ITEM_NORMAL);
  DrawBombCounts(surface);
  return 1;
}

void CBombBar::DrawBombCounts(CDrawSurface* surface) {
  if (!surface) return;
  CTextLabel label;
  label.CreateFont(kCountFace, kCountHeight, 0, kCountWeight, 0, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0);
  label.SetFormat(DT_RIGHT | DT_BOTTOM);
  label.SetTextColour(kCountColour);
  for (int s = 0; s < BOMB_STACKS; ++s) {
    WCHAR text[16];
    wsprintfW(text, u"%d", (int)stacks[s].size());
    label.SetRect(&kStacks[s].count);
    label.SetTextRect(kStacks[s].count);
    label.SetText(text);
    label.Draw(surface);
  }
}

void CBombBar::DrawStackItems(CDrawSurface* surface, const POINT* highlight) {
  for (int s = 0; s < BOMB_STACKS; ++s) {
    // An empty stack is skipped, so whatever the canvas already shows there stays until the next
    // full Draw.
    if (stacks[s].empty()) continue;
    const bool over = highlight && PtInRect(&kStacks[s].hot, *highlight);
    DrawBombItem(surface, kStacks[s].picture, over ? BOMB_ITEM_HIGHLIGHTED : BOMB_ITEM_NORMAL);
  }
}

void CBombBar::Pick(CApplication* app, POINT at) {
  // A pick while a bomb is still out (its pen-up never came) first puts
  // that one back.
  HandBackHeldBomb();
  CBomb* bomb = nullptr;
  // Stops at the first stack hit. The bomb leaves nBombTotal here and is counted again only when
  // pushed back.
  for (int s = 0; s < BOMB_STACKS && !bomb; ++s) {
    if (stacks[s].empty() || !PtInRect(&kStacks[s].hot, at)) continue;
    bomb = stacks[s].back();
    stacks[s].pop_back();
    --nBombTotal;
  }
  if (bomb) {
    pHeld = bomb;
    if (app) {
      app->CaptureInput(this);
      pCaptureApp = app;
    }
  }
  // Sent after pHeld and the capture are set, because SendMessageW runs the handler before it
  // returns and the handler may already ask for the held bomb. An empty pick sends 0.
  SendMessageW(app ? app->GetWindow() : nullptr, GM_BOMB_PICKED, reinterpret_cast<WPARAM>(bomb), 0);
}

bool CBombBar::Drop(CScreen* screen, WPARAM wParam, LPARAM lParam) {
  // Whichever button picked it, the screen sees the drop as the pen-up it
  // knows; a bomb it does not take goes back.
  BOOL handled = 0;
  if (screen) SendToScreen(screen, WM_LBUTTONUP, wParam, lParam, &handled);
  // The handled flag is not consulted: a screen that took the bomb has emptied pHeld, so this
  // returns false; otherwise the bomb goes back and the result is true.
  return HandBackHeldBomb();
}

LRESULT CBombBar::OnMessage(CApplication* app, CScreen* screen, UINT message, WPARAM wParam, LPARAM lParam,
                            uint16_t*, uint32_t* consumed) {
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  if (message == WM_MOUSEMOVE) {
    // While a bomb is out, moves are neither drawn nor marked consumed here.
    if (pHeld) return 0;
    CDrawSurface* surface = SurfaceOf(app);
    if (surface) surface->BeginDraw();
    DrawStackItems(surface, &at);
    DrawBombCounts(surface);
    if (surface) surface->EndDraw();
    if (consumed) *consumed = 1;
  } else if (IsButtonDown(message)) {
    Pick(app, at);
  } else if (IsButtonUp(message) || message == UIM_FOCUS_OUT) {
    CDrawSurface* surface = SurfaceOf(app);
    // Removes any highlight before the drop is settled.
    DrawStackItems(surface, nullptr);
    DrawBombCounts(surface);
    if (pHeld) {
      // Losing the focus returns the bomb without offering it to the screen as a drop.
      const bool back = message == UIM_FOCUS_OUT ? HandBackHeldBomb() : Drop(screen, wParam, lParam);
      // The returned bomb has changed its stack's count, so pictures and counts are drawn a second
      // time.
      if (back) {
        DrawStackItems(surface, nullptr);
        DrawBombCounts(surface);
      }
      if (consumed) *consumed = 1;
    }
  }
  return 0;
}
