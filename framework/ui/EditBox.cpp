#include "framework/ui/EditBox.h"

#include <algorithm>

#include "framework/app/AppTimers.h"
#include "framework/app/Application.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/LogFont.h"
#include "framework/ui/Messages.h"
#include "framework/ui/StylusInput.h"

namespace {
constexpr int kDefaultMaxLength = 256;
constexpr int kScrollStep = 5;
constexpr COLORREF kWhite = RGB(255, 255, 255);
// The white background of the text call is handed over but never filled,
// so the box's picture shows between the glyphs.
constexpr DWORD kBackgroundAlpha = 0;
constexpr WCHAR kAsterisk = 42;

// Control characters (C0, DEL and C1) are never text.
bool IsPrintable(WCHAR c) { return c >= 0x20 && !(c >= 0x7F && c <= 0x9F); }

LONG StylusX(LPARAM lParam) { return static_cast<SHORT>(LOWORD(lParam)); }
}  // namespace

CEditBox::CEditBox(int id, const RECT* rect, UINT style)
    : m_caretOn(0),
      m_selStart(0),
      m_selEnd(0),
      m_maxLength(kDefaultMaxLength),
      m_normalImage(nullptr),
      m_disabledImage(nullptr),
      m_imageAlpha(100),
      m_imageKey(-1),
      m_selectionColour(static_cast<COLORREF>(-1)),
      m_selectionTextColour(kWhite),
      m_textColour(0),
      m_font(nullptr),
      m_format(DT_VCENTER | DT_NOPREFIX),
      m_dragging(0),
      m_blinkPhase(0),
      m_firstVisible(0),
      m_style(style),
      m_leftMargin(0),
      m_rightMargin(0),
      m_topInset(2),
      m_bottomInset(2),
      m_reveal(0),
      m_paintingBehind(false) {
  SetId(id);
  SetFocusable(1);
  CWidget::SetRect(rect);
  CWidget::SetHitRect(rect);
}

CEditBox::~CEditBox() {
  if (m_font) DeleteObject(m_font);
}

void CEditBox::SetNormalImage(CRasterImage* image, int alpha, int colourKey) {
  m_normalImage = image;
  m_imageAlpha = alpha;
  m_imageKey = colourKey;
}

void CEditBox::SetDisabledImage(CRasterImage* image, int alpha, int colourKey) {
  m_disabledImage = image;
  m_imageAlpha = alpha;
  m_imageKey = colourKey;
}

void CEditBox::SetSelectionColour(COLORREF colour) { m_selectionColour = colour; }
void CEditBox::SetSelectionTextColour(COLORREF colour) { m_selectionTextColour = colour; }
void CEditBox::SetTextColour(COLORREF colour) { m_textColour = colour; }

int CEditBox::CreateFont(LPCWSTR face, LONG height, LONG width, LONG weight, BYTE italic, BYTE underline,
                         BYTE strikeOut, LONG escapement, LONG orientation, BYTE charSet, BYTE outPrecision,
                         BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily) {
  if (m_font) DeleteObject(m_font);
  LOGFONTW lf = MakeLogFont(face, height, width, weight, italic, underline, strikeOut, escapement, orientation,
                            charSet, outPrecision, clipPrecision, quality, pitchAndFamily);
  m_font = CreateFontIndirectW(&lf);
  return 1;
}

void CEditBox::SetMargins(int left, int right) {
  m_leftMargin = left;
  m_rightMargin = right;
}

void CEditBox::SetText(LPCWSTR text) {
  m_text.assign(text ? text : u"");
  m_selStart = m_selEnd = static_cast<int>(m_text.size());
  m_firstVisible = 0;
  const LONG areaWidth = TextArea().right - TextArea().left;
  while (m_firstVisible < m_selEnd && Width(m_firstVisible, m_selEnd) > areaWidth) ++m_firstVisible;
}

void CEditBox::StartCaret() {
  StartWidgetTimer(g_pApplication, this, kCaretTimer, kCaretMs);
  m_caretOn = 1;
}

void CEditBox::StopCaret() {
  m_caretOn = 0;
  m_selEnd = m_selStart;
  StopWidgetTimer(g_pApplication, this, kCaretTimer);
}

RECT CEditBox::TextArea() const {
  return RECT{m_rect.left + m_leftMargin, m_rect.top + m_topInset, m_rect.right - m_rightMargin,
              m_rect.bottom - m_bottomInset};
}

int CEditBox::GetDisplayText(WCHAR* buffer, size_t capacity) const {
  const int password = (m_style & kStylePassword) ? 1 : 0;
  if (!buffer || capacity == 0) return password;
  const size_t n = std::min(m_text.size(), capacity - 1);
  for (size_t i = 0; i < n; ++i) {
    const bool clear = !password || (m_reveal && static_cast<int>(i) == m_selStart - 1);
    buffer[i] = clear ? m_text[i] : kAsterisk;
  }
  buffer[n] = 0;
  return password;
}

std::u16string CEditBox::DisplayText() const {
  std::u16string shown(m_text.size() + 1, u'\0');
  GetDisplayText(shown.data(), shown.size());
  shown.resize(std::char_traits<char16_t>::length(shown.c_str()));
  return shown;
}

LONG CEditBox::Width(int from, int to) const {
  const int length = static_cast<int>(m_text.size());
  from = std::clamp(from, 0, length);
  to = std::clamp(to, 0, length);
  if (to <= from) return 0;
  std::u16string shown = DisplayText();
  LONG cx = 0;
  CDrawSurface::MeasureText(m_font, shown.c_str() + from, to - from, &cx, nullptr);
  return cx;
}

LONG CEditBox::CaretX() const { return TextArea().left + Width(m_firstVisible, m_selEnd); }

int CEditBox::IndexAt(LONG x) const {
  const int shown = static_cast<int>(m_text.size()) - m_firstVisible;
  const LONG left = TextArea().left;
  int n = 0;
  while (n < shown && left + Width(m_firstVisible, m_firstVisible + n) < x) ++n;
  return m_firstVisible + n;
}

void CEditBox::ScrollBackBy5() { m_firstVisible = std::max(0, m_firstVisible - kScrollStep); }

void CEditBox::ScrollToShow(int position) {
  if (Width(m_firstVisible, position) > TextArea().right - TextArea().left) ++m_firstVisible;
}

void CEditBox::DeleteSelection() {
  const int length = static_cast<int>(m_text.size());
  const int lo = std::clamp(std::min(m_selStart, m_selEnd), 0, length);
  const int hi = std::clamp(std::max(m_selStart, m_selEnd), 0, length);
  m_text.erase(static_cast<size_t>(lo), static_cast<size_t>(hi - lo));
  m_selStart = m_selEnd = lo;
}

void CEditBox::RestartCaretTimer(CApplication* app) { StartWidgetTimer(app, this, kCaretTimer, kCaretMs); }

void CEditBox::Redraw(CApplication* app) {
  if (app && app->GetSurface()) Draw(app->GetSurface());
}

void CEditBox::MoveCaret(WORD key) {
  m_selStart = m_selEnd;
  if (key == kKeyLeft) {
    if (m_selStart > 0) m_selEnd = --m_selStart;
    if (m_selStart == m_firstVisible) ScrollBackBy5();
  } else {
    if (m_selStart < static_cast<int>(m_text.size())) m_selEnd = ++m_selStart;
    if (Width(m_firstVisible, m_selStart) > TextArea().right - TextArea().left) m_firstVisible += kScrollStep;
  }
}

void CEditBox::Erase(CApplication* app, WORD key) {
  m_reveal = 0;
  const bool onePast = m_selStart == m_firstVisible + 1;
  if (HasSelection()) {
    DeleteSelection();
    RestartCaretTimer(app);
  } else if (key == kKeyBackspace) {
    // At the start there is nothing before the caret to take away.
    if (m_selStart > 0) m_text.erase(static_cast<size_t>(--m_selStart), 1);
    m_selEnd = m_selStart;
  } else {
    if (m_selStart < static_cast<int>(m_text.size())) m_text.erase(static_cast<size_t>(m_selStart), 1);
    m_selEnd = m_selStart;
  }
  if (onePast) ScrollBackBy5();
  if (m_selStart == 0 && m_selEnd == 0) m_firstVisible = 0;
}

void CEditBox::Type(CApplication* app, WCHAR c) {
  if (!IsPrintable(c) || static_cast<int>(m_text.size()) > m_maxLength) return;
  if (HasSelection()) DeleteSelection();
  const int at = std::clamp(m_selStart, 0, static_cast<int>(m_text.size()));
  m_text.insert(static_cast<size_t>(at), 1, c);
  m_selStart = m_selEnd = at + 1;
  if (at == 0) m_firstVisible = 0;
  RestartCaretTimer(app);
}

void CEditBox::OnKey(CApplication* app, CScreen* screen, WORD key) {
  const std::u16string before = m_text;
  switch (key) {
    case kKeyLeft:
    case kKeyRight:
      MoveCaret(key);
      return;
    case kKeyBackspace:
    case kKeyDelete:
      Erase(app, key);
      NotifyScreen(this, screen, UIN_TEXT_CHANGED, nullptr);
      return;
    case kKeyEnter:
      return;
    default:
      Type(app, static_cast<WCHAR>(key));
      if (m_text != before) NotifyScreen(this, screen, UIN_TEXT_CHANGED, nullptr);
      return;
  }
}

void CEditBox::OnStylus(CApplication* app, UINT message, LPARAM lParam, uint16_t* code, uint32_t* consumed) {
  if (IsStylusDown(message)) {
    m_dragging = 1;
    if (app) app->CaptureInput(this);
    StopWidgetTimer(app, this, kCaretTimer);
    m_blinkPhase = 1;
    m_selStart = IndexAt(StylusX(lParam));
    if (app) DrawCaret(app->GetSurface());
    *consumed = 1;
    return;
  }
  if (!m_dragging) {
    *consumed = 1;
    return;
  }
  m_selEnd = IndexAt(StylusX(lParam));
  if (message == WM_MOUSEMOVE) {
    m_blinkPhase = 0;
  } else {
    m_dragging = 0;
    if (app) app->ReleaseInput();
    if (m_selEnd < m_selStart) std::swap(m_selStart, m_selEnd);
  }
  if (m_selStart == m_firstVisible) ScrollBackBy5();
  Redraw(app);
  if (message == WM_MOUSEMOVE) {
    *consumed = 1;
    return;
  }
  if (m_selStart == m_selEnd) RestartCaretTimer(app);
  *code = UIN_CARET_PLACED;
}

void CEditBox::OnTimer(CApplication* app, uint32_t* consumed) {
  // The caret stays still while another program is in front, until the
  // screen starts it again.
  if (!app || GetForegroundWindow() != app->GetWindow()) {
    StopWidgetTimer(app, this, kCaretTimer);
    return;
  }
  if (!m_caretOn) {
    StopWidgetTimer(app, this, kCaretTimer);
  } else {
    m_blinkPhase = m_blinkPhase ? 0 : 1;
    Redraw(app);
  }
  *consumed = 1;
}

LRESULT CEditBox::OnMessage(CApplication* app, CScreen* screen, UINT message, WPARAM wParam, LPARAM lParam,
                            uint16_t* code, uint32_t* consumed) {
  if (m_disabled) return 0;
  if (message == UIM_KEY) {
    OnKey(app, screen, LOWORD(wParam));
    Redraw(app);
    *consumed = 1;
  } else if (message == UIM_PASSWORD_REVEAL) {
    m_reveal = wParam == 0 ? 1 : 0;
    Redraw(app);
  } else if ((message == WM_KEYDOWN || message == WM_KEYUP) && (wParam == VK_LEFT || wParam == VK_RIGHT)) {
    // The next blink shows the moved caret.
    if (message == WM_KEYDOWN) {
      MoveCaret(wParam == VK_LEFT ? kKeyLeft : kKeyRight);
    } else {
      m_reveal = 0;
    }
    *consumed = 1;
  } else if (IsStylusDown(message) || IsStylusUp(message) || (message == WM_MOUSEMOVE && (wParam & MK_LBUTTON))) {
    OnStylus(app, message, lParam, code, consumed);
  } else if (message == WM_MOUSEMOVE) {
    *consumed = 1;
  } else if (message == WM_TIMER && wParam == kCaretTimer) {
    OnTimer(app, consumed);
  } else if (message == UIM_FOCUS_IN || message == UIM_FOCUS_OUT) {
    Redraw(app);
    *consumed = 1;
  }
  return 0;
}

void CEditBox::DrawBackground(CDrawSurface* surface) {
  CRasterImage* image = m_disabled ? m_disabledImage : m_normalImage;
  if (image) {
    surface->DrawImage(m_rect.left, m_rect.top,
                       std::min<LONG>(image->GetLogicalWidth(), m_rect.right - m_rect.left),
                       std::min<LONG>(image->GetLogicalHeight(), m_rect.bottom - m_rect.top), image, 0, 0,
                       m_imageAlpha, m_imageKey, 1);
    return;
  }
  // The screen paints what lies behind the box; that paint draws this box
  // again, which must not ask once more.
  if (m_paintingBehind || !g_pApplication) return;
  m_paintingBehind = true;
  SendToScreen(g_pApplication->GetCurrentScreen(), WM_PAINT, 0, 0, nullptr);
  m_paintingBehind = false;
}

int CEditBox::Draw(CDrawSurface* surface) {
  if (!m_visible) return 0;
  if (!surface) return 1;
  const RECT savedClip = *surface->GetClip();
  surface->SetClip(m_rect);
  surface->BeginDraw();
  DrawBackground(surface);
  ScrollToShow(m_selEnd);
  const std::u16string shown = DisplayText();
  const int length = static_cast<int>(shown.size());
  m_firstVisible = std::clamp(m_firstVisible, 0, length);
  const RECT area = TextArea();
  const WCHAR* visible = shown.c_str() + m_firstVisible;
  if (!HasSelection()) {
    surface->DrawTextInRect(visible, area, m_format, m_font, m_textColour, 100, kWhite, kBackgroundAlpha);
    DrawRevealedChar(surface);
  } else {
    const int lo = std::clamp(std::min(m_selStart, m_selEnd), m_firstVisible, length);
    const int hi = std::clamp(std::max(m_selStart, m_selEnd), m_firstVisible, length);
    const LONG loX = area.left + Width(m_firstVisible, lo), hiX = area.left + Width(m_firstVisible, hi);
    surface->DrawText(visible, lo - m_firstVisible, area, m_format, m_font, m_textColour, 100, kWhite,
                      kBackgroundAlpha);
    const RECT selected{loX, area.top + 2, hiX, area.bottom - 3};
    surface->DrawText(shown.c_str() + lo, hi - lo, selected, m_format, m_font, m_selectionTextColour, 100,
                      m_selectionColour, 100);
    const RECT after{hiX, area.top, area.right, area.bottom};
    surface->DrawTextInRect(shown.c_str() + hi, after, m_format, m_font, m_textColour, 100, kWhite,
                            kBackgroundAlpha);
  }
  DrawCaret(surface);
  surface->EndDraw();
  surface->SetClip(savedClip);
  return 1;
}

void CEditBox::DrawCaret(CDrawSurface* surface) {
  ScrollToShow(m_selEnd);
  if (!surface || !m_caretOn || !m_blinkPhase) return;
  const RECT area = TextArea();
  const LONG x = CaretX();
  surface->DrawLine(x, area.top, x, area.bottom, 1, m_textColour);
}

void CEditBox::DrawRevealedChar(CDrawSurface* surface) {
  ScrollToShow(m_selStart);
  if (!surface || !m_reveal || !m_caretOn || m_selStart <= m_firstVisible) return;
  const RECT area = TextArea();
  const LONG y = area.bottom - 2;
  surface->DrawLine(area.left + Width(m_firstVisible, m_selStart - 1), y,
                    area.left + Width(m_firstVisible, m_selStart), y, 1, m_textColour);
}
