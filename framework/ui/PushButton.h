// A skin button: normal, pressed, disabled and focused pictures (a skin's,
// not owned), a pressed look while the stylus holds it and UIN_CLICKED when
// it is released. CRepeatButton, CToggleButton and CPolygonToggleButton
// build on it.
#pragma once

#include "framework/ui/Widget.h"

class CRasterImage;

class CPushButton : public CWidget {
 public:
  // Rectangle (0, 0, 1, 1).
  explicit CPushButton(int id);
  CPushButton(int id, int x, int y, int w, int h);
  CPushButton(int id, const RECT& rect);
  ~CPushButton() override;

  // Both forms set the draw and the hit rectangle together.
  void SetRect(int left, int top, int right, int bottom) override;
  void SetRect(const RECT* rect) override;
  // Disabling also clears the pressed look.
  void SetDisabled(BYTE disabled) override;

  void SetNormalImage(CRasterImage* image);
  void SetPressedImage(CRasterImage* image);
  void SetDisabledImage(CRasterImage* image);
  void SetFocusedImage(CRasterImage* image);
  // -1 = none.
  void SetColourKey(int key);

  BYTE IsPressed() const { return m_pressed; }
  BYTE IsFocused() const { return m_focused; }

  // 0 when hidden; the picture of the current state at the draw rectangle,
  // nothing while that picture is missing. 1 otherwise.
  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, CScreen* screen, UINT message, WPARAM wParam, LPARAM lParam, uint16_t* code,
                    uint32_t* consumed) override;

 protected:
  // The picture that Draw shows now, or null.
  virtual CRasterImage* CurrentImage() const;
  // Draws the button with the application's surface after a change of look.
  void Redraw(CApplication* app);
  // Sets both bytes and redraws.
  void SetLook(CApplication* app, BYTE pressed, BYTE focused);

  CRasterImage* m_pressedImage;
  CRasterImage* m_normalImage;
  CRasterImage* m_disabledImage;
  CRasterImage* m_focusedImage;
  int m_colourKey;
  BYTE m_pressed;
  BYTE m_focused;
};
