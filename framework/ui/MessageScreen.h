// The program's message box: an ordinary screen, made current with
// CScreen::Activate, that draws a veiled copy of the screen below with a box
// on top holding a text (label id 103) and up to three skin buttons (ids 11,
// 12 and 13). Rectangles given to it are relative to the box.
//
// Answers. A released button, or the time-out running out (id 10), makes
// the screen below current again (without UIM_SHOWN) and posts it UIM_NOTIFY
// with (UIN_CLICKED << 16) | id and LPARAM = the box, then WM_PAINT.
//
// For the screen that asks:
//   - create the box, keep it in a member of your own and Activate it;
//   - take an answer only when its LPARAM is the box kept in that member
//     (AnswerOf does the check); any other UIM_NOTIFY that carries an
//     LPARAM is not yours to delete;
//   - then clear the member and delete the box;
//   - do not rely on UIM_SHOWN after the box: it is not sent.
// While the box is up, messages it does not use (hardware keys, focus,
// taps outside its buttons) go to the screen below's OnMessage.
#pragma once

#include "framework/ui/Screen.h"
#include "platform/gdi.h"

class CRasterImage;
class CTextLabel;
class CPushButton;

class CMessageScreen : public CScreen {
 public:
  static constexpr int kTextId = 103;
  static constexpr int kFirstButtonId = 11;
  static constexpr int kTimeOutId = 10;
  static constexpr int kMaxButtons = 3;
  static constexpr UINT kTimeOutTimer = 1;

  // Rectangle (x, y, x + w - 1, y + h - 1); a button count outside 0 to 3
  // becomes 0; a time-out of -1 waits for a button. The time-out is a
  // screen timer, so a box that has one needs an id of 0 to 65535.
  CMessageScreen(int id, int x, int y, int w, int h, int buttonCount, int timeOutMs);
  // Also deletes a label or button that was never shown.
  ~CMessageScreen() override;

  // The id (10 to 13) when the notification is the answer of this box,
  // else 0.
  static int AnswerOf(const CMessageScreen* box, UINT message, WPARAM wParam, LPARAM lParam);

  void SetBackground(CRasterImage* image, int alpha, int colourKey);
  // Makes the label when missing, at (5, 5) with the box's width and height
  // less 10.
  void SetText(LPCWSTR text, UINT format, COLORREF colour);
  void CreateFont(LPCWSTR face, LONG height, LONG width, LONG weight, BYTE italic, BYTE underline, BYTE strikeOut,
                  LONG escapement, LONG orientation, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                  BYTE quality, BYTE pitchAndFamily);
  // Where the text goes; call it before SetText to leave the default.
  void SetTextRect(int x, int y, int w, int h);
  // Buttons are made when first named, laid out at the bottom of the box
  // (one: bottom-right; two: the middle and right of three columns; three:
  // the centres of three columns). Indexes are 0 to 2; others are ignored.
  void SetButtonRect(int index, int x, int y, int w, int h);
  // The image's size lays out a new button; a key other than -1 and the
  // alpha are set on the image record.
  void SetButtonImage(int index, CRasterImage* image, int colourKey, int alpha);
  void SetButtonPressedImage(int index, CRasterImage* image, int colourKey, int alpha);
  void SetButtonFocusedImage(int index, CRasterImage* image, int colourKey, int alpha);

  CTextLabel* GetLabel() const { return m_label; }
  CPushButton* GetButton(int index) const;
  CScreen* GetScreenBelow() const { return m_screenBelow; }

  // 0 while the draw-enabled word is 0.
  int Draw(CDrawSurface* surface) override;
  // Always 0.
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

 private:
  int Width() const { return m_rect.right - m_rect.left; }
  int Height() const { return m_rect.bottom - m_rect.top; }
  // A box-relative rectangle as a widget of the box needs it now: moved by
  // the origin once the widget stands in a layer.
  RECT Placed(const RECT& relative, bool added) const;
  RECT OnScreen(const RECT& relative) const;
  void EnsureLabel(const RECT& relative);
  void EnsureButton(int index, int w, int h);
  RECT ButtonLayout(int index, int w, int h) const;
  // The button at index, made if missing, with the picture's key and alpha
  // set; null for an index out of range.
  CPushButton* PrepareButton(int index, CRasterImage* image, int colourKey, int alpha);
  // Puts every widget that is not yet in a layer into its layer.
  void AddOwnWidgets();
  void StartTimeOut(CApplication* app);
  void StopTimeOut(CApplication* app);
  // Whether a WM_TIMER 1 is this box's time-out running out, not a timer of
  // the screen below that shares the number.
  bool IsOwnTimeOut() const;
  void Answer(CApplication* app, WPARAM wParam);

  CRasterImage* m_backgroundImage;
  COLORREF m_backgroundColour;
  int m_alpha;
  int m_colourKey;
  int m_timeOut;
  CTextLabel* m_label;
  CPushButton* m_buttons[kMaxButtons];
  int m_buttonCount;
  CScreen* m_screenBelow;

  bool m_labelAdded;
  bool m_buttonAdded[kMaxButtons];
  bool m_timerRunning;
  DWORD m_timerStart;
};
