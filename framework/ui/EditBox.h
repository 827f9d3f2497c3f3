// A single-line text entry: typed characters and editing keys arrive as
// UIM_KEY (from the on-screen keyboard, or the screen passing on WM_CHAR),
// the stylus places the caret or drags a selection, the caret blinks on a
// widget timer and the text scrolls sideways to keep the caret in view. In
// password style the text shows as asterisks, the last typed character
// optionally in clear.
#pragma once

#include <cstddef>
#include <string>

#include "framework/ui/Widget.h"
#include "platform/gdi.h"

class CRasterImage;

class CEditBox : public CWidget {
 public:
  static constexpr UINT kStylePassword = 0x20;
  static constexpr UINT kCaretTimer = 1;
  static constexpr UINT kCaretMs = 400;
  // Editing codes of UIM_KEY.
  static constexpr WORD kKeyLeft = 27;
  static constexpr WORD kKeyRight = 26;
  static constexpr WORD kKeyBackspace = 8;
  static constexpr WORD kKeyDelete = 127;
  static constexpr WORD kKeyEnter = 13;

  CEditBox(int id, const RECT* rect, UINT style);
  // Deletes the box's font.
  ~CEditBox() override;

  void SetNormalImage(CRasterImage* image, int alpha, int colourKey);
  void SetDisabledImage(CRasterImage* image, int alpha, int colourKey);
  void SetSelectionColour(COLORREF colour);
  void SetSelectionTextColour(COLORREF colour);
  void SetTextColour(COLORREF colour);
  // Makes the box's font (a font it had is deleted first). 1.
  int CreateFont(LPCWSTR face, LONG height, LONG width, LONG weight, BYTE italic, BYTE underline, BYTE strikeOut,
                 LONG escapement, LONG orientation, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                 BYTE quality, BYTE pitchAndFamily);
  HFONT GetFont() const { return m_font; }
  void SetMargins(int left, int right);

  LPCWSTR GetText() const { return m_text.c_str(); }
  // The whole text (the length limit holds for typing only), the caret after
  // it and as much of its end in view as fits.
  void SetText(LPCWSTR text);

  // The caret blinks on widget timer 1 while it is on; StopCaret also
  // collapses the selection to its start.
  void StartCaret();
  void StopCaret();
  BYTE IsCaretOn() const { return m_caretOn; }

  int GetSelectionStart() const { return m_selStart; }
  int GetSelectionEnd() const { return m_selEnd; }
  int GetFirstVisible() const { return m_firstVisible; }
  // The caret's x: the text area's left plus the width of the shown text
  // from the first visible character to the selection end.
  LONG CaretX() const;

  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, CScreen* screen, UINT message, WPARAM wParam, LPARAM lParam, uint16_t* code,
                    uint32_t* consumed) override;

  virtual void DrawCaret(CDrawSurface* surface);
  virtual void DrawRevealedChar(CDrawSurface* surface);
  // The text as shown, cut to fit capacity characters with the terminator.
  // 1 in password style, else 0.
  virtual int GetDisplayText(WCHAR* buffer, size_t capacity) const;

 private:
  RECT TextArea() const;
  std::u16string DisplayText() const;
  // Width of the shown characters [from, to) in the box's font.
  LONG Width(int from, int to) const;
  // The text index under the stylus's x.
  int IndexAt(LONG x) const;
  void ScrollBackBy5();
  // One character forward when the shown text up to `position` overflows.
  void ScrollToShow(int position);
  bool HasSelection() const { return m_selStart != m_selEnd; }
  void DeleteSelection();
  void OnKey(CApplication* app, CScreen* screen, WORD key);
  void MoveCaret(WORD key);
  void Erase(CApplication* app, WORD key);
  void Type(CApplication* app, WCHAR c);
  void OnStylus(CApplication* app, UINT message, LPARAM lParam, uint16_t* code, uint32_t* consumed);
  void OnTimer(CApplication* app, uint32_t* consumed);
  void RestartCaretTimer(CApplication* app);
  void Redraw(CApplication* app);
  void DrawBackground(CDrawSurface* surface);

  BYTE m_caretOn;
  int m_selStart;
  int m_selEnd;
  std::u16string m_text;
  int m_maxLength;
  CRasterImage* m_normalImage;
  CRasterImage* m_disabledImage;
  int m_imageAlpha;
  int m_imageKey;
  COLORREF m_selectionColour;
  COLORREF m_selectionTextColour;
  COLORREF m_textColour;
  HFONT m_font;
  UINT m_format;
  BYTE m_dragging;
  BYTE m_blinkPhase;
  int m_firstVisible;
  UINT m_style;
  int m_leftMargin;
  int m_rightMargin;
  int m_topInset;
  int m_bottomInset;
  BYTE m_reveal;
  // Set while the screen repaints behind a box without a picture: the
  // screen draws the box again, which must not ask for another repaint.
  bool m_paintingBehind;
};
