// The program's entry points for the text-entry fixture: instead of the
// game, one small screen with a name box and the on-screen keyboard, which
// passes keys to the box the way the login screens do. It prints
// "text <utf-8>" whenever the box's text changes.
#include <cstdio>
#include <string>

#include "framework/app/Application.h"
#include "framework/app/GameEntry.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/skin/Skin.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/EditBox.h"
#include "framework/ui/Messages.h"
#include "framework/ui/OnScreenKeyboard.h"
#include "framework/ui/Screen.h"
#include "platform/strings.h"

namespace {
constexpr int kScreenId = 77;
constexpr int kBoxId = 1;
constexpr int kKeyboardId = 2;
constexpr RECT kBoxRect = {10, 60, 229, 81};
// The keyboard skin's "Keyboard" item sits here.
constexpr int kKeyboardX = 0, kKeyboardY = 218, kKeyboardW = 240, kKeyboardH = 102;

// Host characters (WM_CHAR) and on-screen keys (UIM_KEY) meet in OnKey, which handles shift and
// caps itself and delivers other keys, except hide, to the box. The box answers a change with
// UIM_NOTIFY, and that is where the text is printed, so a key that changes nothing prints nothing.
class CTextEntryScreen : public CScreen {
 public:
  explicit CTextEntryScreen(CSkin* keyboardSkin) : CScreen(1, kScreenId) {
    m_box = new CEditBox(kBoxId, &kBoxRect, 0);
    m_box->CreateFont(u"DejaVu Sans", 14, 0, 400, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
    m_box->SetMargins(4, 4);
    m_box->SetSelectionColour(RGB(40, 80, 160));
    AddWidget(0, m_box);
    m_keyboard = new COnScreenKeyboard(kKeyboardId, keyboardSkin, kKeyboardX, kKeyboardY, kKeyboardW, kKeyboardH);
    AddWidget(0, m_keyboard);
  }

  int Draw(CDrawSurface* surface) override {
    if (!surface) return 1;
    surface->BeginDraw();
    // The background covers the whole 240 by 320 canvas, so it has to come before the frame and
    // the widgets that CScreen::Draw puts on top.
    surface->FillRectAlpha(0, 0, 239, 319, RGB(236, 236, 228), RGB(236, 236, 228), 100);
    // One pixel outside the box on every side: the box at (10, 60), 219 by 21, gets a frame at (9,
    // 59), 221 by 23.
    surface->DrawFrame(kBoxRect.left - 1, kBoxRect.top - 1, kBoxRect.right - kBoxRect.left + 2,
                       kBoxRect.bottom - kBoxRect.top + 2, RGB(60, 60, 60));
    CScreen::Draw(surface);
    surface->EndDraw();
    return 1;
  }

  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override {
    switch (message) {
      case WM_PAINT:
        Draw(app ? app->GetSurface() : nullptr);
        *handled = 1;
        break;
      case UIM_SHOWN:
        m_box->StartCaret();
        break;
      case WM_CHAR:
      case UIM_KEY:
        OnKey(app, static_cast<UINT>(wParam), lParam);
        *handled = 1;
        break;
      case UIM_NOTIFY:
        if (HIWORD(wParam) == UIN_TEXT_CHANGED) {
          printf("text %s\n", WideToUtf8(m_box->GetText()).c_str());
          // Stdout is buffered when it goes to a pipe; flushing lets a reader have each line as
          // soon as the text changes.
          fflush(stdout);
        } else if (HIWORD(wParam) == UIN_CARET_PLACED) {
          m_box->StartCaret();
        }
        break;
      default:
        break;
    }
    return 0;
  }

 private:
  // Shift holds for one key; caps stays until tapped again.
  void OnKey(CApplication* app, UINT key, LPARAM lParam) {
    if (key == COnScreenKeyboard::kKeyShift || key == COnScreenKeyboard::kKeyCaps) {
      (key == COnScreenKeyboard::kKeyShift ? m_shift : m_caps) ^= 1;
      // The layout number is two bits: 0 plain, 1 shift, 2 caps, 3 both.
      m_keyboard->SetLayout((m_caps ? 2 : 0) + (m_shift ? 1 : 0));
      Draw(app ? app->GetSurface() : nullptr);
      return;
    }
    if (key == COnScreenKeyboard::kKeyHide) return;
    // The key was fixed when it was tapped, so going back to the unshifted layout first does not
    // alter it. A host key uses up shift as well; the hide key returned above and leaves it on.
    if (m_shift) {
      m_shift = 0;
      m_keyboard->SetLayout(m_caps ? 2 : 0);
    }
    DeliverToWidget(m_box, this, UIM_KEY, key, lParam, nullptr, nullptr);
    Draw(app ? app->GetSurface() : nullptr);
  }

  CEditBox* m_box;
  COnScreenKeyboard* m_keyboard;
  int m_shift = 0;
  int m_caps = 0;
};

CSkin* s_skin = nullptr;
CTextEntryScreen* s_screen = nullptr;
}  // namespace

void GetWindowNames(CApplication*, WindowConfig* config) {
  config->title = u"Kolva text entry";
  config->className = u"Class Kolva text entry";
}

void StartUp(CApplication* app, GXDisplayProperties* displayProperties) {
  // SetSurface hands back the surface it replaces, which is deleted here.
  delete app->SetSurface(new CDrawSurface(*displayProperties));
  s_skin = new CSkin();
  s_skin->LoadFromResource(app->GetInstance(), 205);
  s_screen = new CTextEntryScreen(s_skin);
  s_screen->Activate();
}

void ShutDown(CApplication* app) {
  // The application must let go of the screen before it is deleted, and the screen goes before the
  // skin because its keyboard was built with that skin.
  app->SetCurrentScreen(nullptr);
  delete s_screen;
  delete s_skin;
}

namespace {
void RegisterNoScreens() {}
constexpr SGameEntry kTextEntry{RegisterNoScreens, GetWindowNames, StartUp, ShutDown};
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand) {
  return RunShell(kTextEntry, instance, previous, commandLine, showCommand);
}
