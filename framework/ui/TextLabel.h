// A text on a screen: the text drawn into its text rectangle with a format,
// colour and font of its own, over an optional background picture.
#pragma once

#include <string>

#include "framework/ui/Widget.h"
#include "platform/gdi.h"

class CRasterImage;

class CTextLabel : public CWidget {
 public:
  // Id 0, rectangle (0, 0, 1, 1).
  CTextLabel();
  CTextLabel(int id, int x, int y, int w, int h);
  CTextLabel(int x, int y, int w, int h);
  explicit CTextLabel(const RECT& rect);
  // Deletes the label's font.
  ~CTextLabel() override;

  // Copies the whole text, however long (null: empty).
  void SetText(LPCWSTR text);
  LPCWSTR GetText() const { return m_text.c_str(); }
  void SetTextColour(COLORREF colour);
  void SetFormat(UINT format);
  void SetBackgroundImage(CRasterImage* image);
  // The text rectangle is in screen coordinates: CScreen::AddWidget moves
  // the draw rectangle only.
  void SetTextRect(const RECT& rect);
  void SetTextRect(int x, int y, int w, int h);
  const RECT* GetTextRect() const { return &m_textRect; }
  // Makes the label's font from these values (a font it had is deleted). 1.
  int CreateFont(LPCWSTR face, LONG height, LONG width, LONG weight, BYTE italic, BYTE underline, BYTE strikeOut,
                 LONG escapement, LONG orientation, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                 BYTE quality, BYTE pitchAndFamily);
  int DeleteFont();
  HFONT GetFont() const { return m_font; }
  UINT GetFormat() const { return m_format; }

  // 0 when hidden. The background picture at the draw rectangle's top-left,
  // then the text; only the glyphs are drawn, so the picture shows between
  // them. 1.
  int Draw(CDrawSurface* surface) override;

 protected:
  CRasterImage* m_backgroundImage;
  COLORREF m_textColour;
  UINT m_format;
  HFONT m_font;
  RECT m_textRect;
  std::u16string m_text;
};
