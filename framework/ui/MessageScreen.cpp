#include "framework/ui/MessageScreen.h"

#include "framework/app/AppTimers.h"
#include "framework/app/Application.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/Messages.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/StylusInput.h"
#include "framework/ui/TextLabel.h"
#include "platform/time.h"

namespace {
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr LONG kVeilAlpha = 40;
constexpr int kMargin = 5;

CApplication* Or(CApplication* app) { return app ? app : g_pApplication; }
}  // namespace

CMessageScreen::CMessageScreen(int id, int x, int y, int w, int h, int buttonCount, int timeOutMs)
    : CScreen(2, id, x, y, w, h),
      m_backgroundImage(nullptr),
      m_backgroundColour(0),
      m_alpha(100),
      m_colourKey(-1),
      m_timeOut(timeOutMs),
      m_label(nullptr),
      m_buttons{nullptr, nullptr, nullptr},
      m_buttonCount(buttonCount >= 0 && buttonCount <= kMaxButtons ? buttonCount : 0),
      m_screenBelow(nullptr),
      m_labelAdded(false),
      m_buttonAdded{false, false, false},
      m_timerRunning(false),
      m_timerStart(0) {}

// Only widgets that never entered a layer are deleted here; the added flags decide which.
CMessageScreen::~CMessageScreen() {
  StopTimeOut(g_pApplication);
  if (!m_labelAdded) delete m_label;
  for (int i = 0; i < kMaxButtons; ++i) {
    if (!m_buttonAdded[i]) delete m_buttons[i];
  }
}

// A low word of 12 returns 12, the second button. The time-out's first notification has LPARAM 0
// and so does not pass; the one Answer posts does.
int CMessageScreen::AnswerOf(const CMessageScreen* box, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!box || message != UIM_NOTIFY || lParam != reinterpret_cast<LPARAM>(box)) return 0;
  if (HIWORD(wParam) != UIN_CLICKED) return 0;
  int id = LOWORD(wParam);
  return id >= kTimeOutId && id < kFirstButtonId + kMaxButtons ? id : 0;
}

void CMessageScreen::SetBackground(CRasterImage* image, int alpha, int colourKey) {
  m_backgroundImage = image;
  m_alpha = alpha;
  m_colourKey = colourKey;
}

RECT CMessageScreen::OnScreen(const RECT& relative) const {
  RECT r = relative;
  OffsetRect(&r, m_rect.left, m_rect.top);
  return r;
}

RECT CMessageScreen::Placed(const RECT& relative, bool added) const {
  return added ? OnScreen(relative) : relative;
}

void CMessageScreen::EnsureLabel(const RECT& relative) {
  if (m_label) return;
  m_label = new CTextLabel(relative);
  m_label->SetId(kTextId);
  // The text rectangle is never moved by AddWidget, so it is kept on screen.
  m_label->SetTextRect(OnScreen(relative));
}

void CMessageScreen::SetText(LPCWSTR text, UINT format, COLORREF colour) {
  EnsureLabel(RectFromExtent(kMargin, kMargin, Width() - 2 * kMargin, Height() - 2 * kMargin));
  m_label->SetText(text);
  m_label->SetTextColour(colour);
  m_label->SetFormat(format);
}

void CMessageScreen::CreateFont(LPCWSTR face, LONG height, LONG width, LONG weight, BYTE italic, BYTE underline,
                                BYTE strikeOut, LONG escapement, LONG orientation, BYTE charSet, BYTE outPrecision,
                                BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily) {
  // SetText uses the same label, so either call may come first.
  EnsureLabel(RectFromExtent(kMargin, kMargin, Width() - 2 * kMargin, Height() - 2 * kMargin));
  m_label->CreateFont(face, height, width, weight, italic, underline, strikeOut, escapement, orientation, charSet,
                      outPrecision, clipPrecision, quality, pitchAndFamily);
}

void CMessageScreen::SetTextRect(int x, int y, int w, int h) {
  RECT relative = RectFromExtent(x, y, w, h);
  if (!m_label) {
    EnsureLabel(relative);
    return;
  }
  // The draw rectangle depends on whether the label was added, but the text rectangle is in screen
  // coordinates either way.
  RECT draw = Placed(relative, m_labelAdded);
  m_label->SetRect(&draw);
  m_label->SetTextRect(OnScreen(relative));
}

// With Width() 210 and three buttons, inner is 200 and the centres are 33, 99 and 166 before the
// margin is added; a 40-wide first button spans 18 to 58. Two buttons use 99 and 166. Any other
// count takes the bottom-right corner, 165 to 205 here.
RECT CMessageScreen::ButtonLayout(int index, int w, int h) const {
  const int width = Width(), height = Height();
  RECT r{0, height - h - kMargin, 0, height - kMargin};
  const int inner = width - 2 * kMargin;
  int centre;
  if (m_buttonCount == 3) {
    centre = (index * inner) / 3 + inner / 6;
  } else if (m_buttonCount == 2) {
    centre = ((index + 1) * inner) / 3 + inner / 6;
  } else {
    r.left = width - w - kMargin;
    r.right = width - kMargin;
    return r;
  }
  r.left = centre - w / 2 + kMargin;
  r.right = centre + w / 2 + kMargin;
  return r;
}

// Size and place come from the first call for an index; later images do not resize the button,
// which takes SetButtonRect.
void CMessageScreen::EnsureButton(int index, int w, int h) {
  if (m_buttons[index]) return;
  m_buttons[index] = new CPushButton(kFirstButtonId + index, ButtonLayout(index, w, h));
}

CPushButton* CMessageScreen::GetButton(int index) const {
  return index >= 0 && index < kMaxButtons ? m_buttons[index] : nullptr;
}

void CMessageScreen::SetButtonRect(int index, int x, int y, int w, int h) {
  if (index < 0 || index >= kMaxButtons) return;
  EnsureButton(index, w, h);
  RECT r = Placed(RectFromExtent(x, y, w, h), m_buttonAdded[index]);
  m_buttons[index]->SetRect(&r);
}

// A plain call per setter: GCC 12's sanitizer build miscompiled a
// pointer-to-member call on m_buttons[index] (the index went unloaded).
CPushButton* CMessageScreen::PrepareButton(int index, CRasterImage* image, int colourKey, int alpha) {
  if (index < 0 || index >= kMaxButtons) return nullptr;
  // A missing skin item gives a button of no size that draws nothing.
  EnsureButton(index, image ? image->GetLogicalWidth() : 0, image ? image->GetLogicalHeight() : 0);
  if (image) {
    if (colourKey != -1) image->SetColourKey(static_cast<DWORD>(colourKey));
    image->SetAlpha(alpha);
  }
  return m_buttons[index];
}

void CMessageScreen::SetButtonImage(int index, CRasterImage* image, int colourKey, int alpha) {
  if (CPushButton* button = PrepareButton(index, image, colourKey, alpha)) button->SetNormalImage(image);
}

void CMessageScreen::SetButtonPressedImage(int index, CRasterImage* image, int colourKey, int alpha) {
  if (CPushButton* button = PrepareButton(index, image, colourKey, alpha)) button->SetPressedImage(image);
}

void CMessageScreen::SetButtonFocusedImage(int index, CRasterImage* image, int colourKey, int alpha) {
  if (CPushButton* button = PrepareButton(index, image, colourKey, alpha)) button->SetFocusedImage(image);
}

// The flags let the box be shown again without adding a widget twice. A failed AddWidget leaves
// its flag false, so the next showing retries and the destructor still deletes the widget. Buttons
// at or beyond m_buttonCount are never added.
void CMessageScreen::AddOwnWidgets() {
  if (m_label && !m_labelAdded) m_labelAdded = AddWidget(0, m_label) != 0;
  for (int i = 0; i < m_buttonCount; ++i) {
    if (m_buttons[i] && !m_buttonAdded[i]) m_buttonAdded[i] = AddWidget(1, m_buttons[i]) != 0;
  }
}

void CMessageScreen::StartTimeOut(CApplication* app) {
  if (m_timeOut == -1) return;
  // Kept so that IsOwnTimeOut can measure the elapsed time.
  m_timerStart = GetTickCount();
  m_timerRunning = StartScreenTimer(app, this, kTimeOutTimer, static_cast<UINT>(m_timeOut)) != 0;
}

void CMessageScreen::StopTimeOut(CApplication* app) {
  if (!m_timerRunning) return;
  m_timerRunning = false;
  StopScreenTimer(app, this, kTimeOutTimer);
}

bool CMessageScreen::IsOwnTimeOut() const {
  // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
  return m_timeOut != -1 && m_timerRunning && GetTickCount() - m_timerStart >= static_cast<DWORD>(m_timeOut);
}

void CMessageScreen::Answer(CApplication* app, WPARAM wParam) {
  // Without a screen to return to there is nobody to take the answer.
  if (!m_screenBelow || !app) return;
  StopTimeOut(app);
  // The screen below becomes current before the answer is queued, so it is in place when the
  // message is dispatched. The LPARAM is this box's address, so the box must live until then.
  app->SetCurrentScreen(m_screenBelow);
  PostToMainWindow(UIM_NOTIFY, wParam, reinterpret_cast<LPARAM>(this));
  PostToMainWindow(WM_PAINT, 0, 0);
}

LRESULT CMessageScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) {
  app = Or(app);
  switch (message) {
    case WM_PAINT:
    case WM_ERASEBKGND:
      Draw(app ? app->GetSurface() : nullptr);
      if (app) ValidateRect(app->GetWindow(), nullptr);
      *handled = 1;
      break;
    case UIM_SHOWN: {
      CScreen* below = reinterpret_cast<CScreen*>(lParam);
      if (below != this) m_screenBelow = below;
      *handled = 1;
      AddOwnWidgets();
      StartTimeOut(app);
      break;
    }
    case WM_TIMER:
      if (wParam == kTimeOutTimer && IsOwnTimeOut()) {
        StopTimeOut(app);
        PostToMainWindow(UIM_NOTIFY, NotifyParam(UIN_CLICKED, kTimeOutId), 0);
        *handled = 1;
      }
      break;
    case UIM_NOTIFY: {
      *handled = 1;
      int id = LOWORD(wParam);
      if (HIWORD(wParam) == UIN_CLICKED && id >= kTimeOutId && id < kFirstButtonId + kMaxButtons)
        Answer(app, wParam);
      break;
    }
    default:
      break;
  }
  if (!*handled && m_screenBelow) SendToScreen(m_screenBelow, message, wParam, lParam, handled);
  return 0;
}

int CMessageScreen::Draw(CDrawSurface* surface) {
  if (!m_drawEnabled || !surface) return 0;
  surface->BeginDraw();
  // Painting runs from back to front: screen below, white veil, box background, text in layer 0,
  // buttons in layer 1.
  if (m_screenBelow) m_screenBelow->Draw(surface);
  surface->FillRectAlpha(0, 0, 240, 320, kWhite, kWhite, kVeilAlpha);
  const LONG w = m_rect.right - m_rect.left, h = m_rect.bottom - m_rect.top;
  if (m_backgroundImage) {
    surface->DrawImage(m_rect.left, m_rect.top, w, h, m_backgroundImage, 0, 0, m_alpha, m_colourKey, 1);
  } else {
    surface->FillRectAlpha(m_rect.left, m_rect.top, w, h, m_backgroundColour, m_backgroundColour, 100);
  }
  DrawLayer(surface, 0);
  DrawLayer(surface, 1);
  surface->EndDraw();
  return 1;
}
