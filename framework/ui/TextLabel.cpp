#include "framework/ui/TextLabel.h"

#include "framework/gfx/DrawSurface.h"
#include "framework/ui/LogFont.h"
#include "framework/ui/StylusInput.h"

namespace {
constexpr COLORREF kWhite = RGB(255, 255, 255);
// The white background colour is handed to the text call but never filled.
constexpr DWORD kBackgroundAlpha = 0;
}  // namespace

CTextLabel::CTextLabel() : CTextLabel(RECT{0, 0, 1, 1}) { SetId(0); }

CTextLabel::CTextLabel(int id, int x, int y, int w, int h) : CTextLabel(x, y, w, h) { SetId(id); }

// Sets no id, so the label keeps CWidget's -1, while the default constructor gives 0.
CTextLabel::CTextLabel(int x, int y, int w, int h) : CTextLabel(RectFromExtent(x, y, w, h)) {}

CTextLabel::CTextLabel(const RECT& rect)
    : m_backgroundImage(nullptr),
      m_textColour(0),
      m_format(DT_CENTER | DT_VCENTER),
      m_font(nullptr),
      m_textRect(rect) {
  CWidget::SetRect(&rect);
}

CTextLabel::~CTextLabel() { DeleteFont(); }

void CTextLabel::SetText(LPCWSTR text) {
  if (text) {
    m_text.assign(text);
  } else {
    m_text.clear();
  }
}

void CTextLabel::SetTextColour(COLORREF colour) { m_textColour = colour; }
void CTextLabel::SetFormat(UINT format) { m_format = format; }
void CTextLabel::SetBackgroundImage(CRasterImage* image) { m_backgroundImage = image; }
void CTextLabel::SetTextRect(const RECT& rect) { m_textRect = rect; }
void CTextLabel::SetTextRect(int x, int y, int w, int h) { m_textRect = RectFromExtent(x, y, w, h); }

int CTextLabel::CreateFont(LPCWSTR face, LONG height, LONG width, LONG weight, BYTE italic, BYTE underline,
                           BYTE strikeOut, LONG escapement, LONG orientation, BYTE charSet, BYTE outPrecision,
                           BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily) {
  // A handle obtained earlier from GetFont is invalid from here on.
  DeleteFont();
  LOGFONTW lf = MakeLogFont(face, height, width, weight, italic, underline, strikeOut, escapement, orientation,
                            charSet, outPrecision, clipPrecision, quality, pitchAndFamily);
  m_font = CreateFontIndirectW(&lf);
  // The result does not depend on the font: if creation failed, GetFont returns null.
  return 1;
}

int CTextLabel::DeleteFont() {
  if (m_font) DeleteObject(m_font);
  // Lets the destructor run after an explicit DeleteFont without deleting the handle twice.
  m_font = nullptr;
  return 1;
}

int CTextLabel::Draw(CDrawSurface* surface) {
  if (!m_visible) return 0;
  if (!surface) return 1;
  if (m_backgroundImage) {
    surface->BlitAlpha(m_rect.left, m_rect.top, m_rect.left + m_backgroundImage->GetLogicalWidth() - 1,
                       m_rect.top + m_backgroundImage->GetLogicalHeight() - 1, m_backgroundImage, 0, 0, 100, 1);
  }
  surface->DrawTextInRect(m_text.c_str(), m_textRect, m_format, m_font, m_textColour, 100, kWhite,
                          kBackgroundAlpha);
  return 1;
}
