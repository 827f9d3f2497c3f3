#include "online/LoginScreen.h"

#include <new>
#include <string>

#include "framework/app/Application.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/skin/Skin.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/EditBox.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/Messages.h"
#include "framework/ui/OnScreenKeyboard.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/SkinPicture.h"
#include "framework/ui/TextLabel.h"
#include "framework/ui/ToggleButton.h"
#include "game/app/AppState.h"
#include "game/app/CommonKeys.h"
#include "game/app/SystemSettings.h"
#include "game/model/GameModel.h"
#include "netrelay/NetMessages.h"
#include "online/client/NetStatus.h"
#include "online/client/TournamentClient.h"
#include "platform/audio.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/resource.h"
#include "platform/strings.h"
#include "platform/time.h"
#include "platform/timer.h"

namespace {

constexpr UINT LOGIN_LAYERS = 5;
constexpr COLORREF kInk = 0x21437C;
constexpr COLORREF kSelectionText = 0x7AE9F2;
constexpr UINT kStatusFormat = 5;
constexpr RECT kStatusRect = {20, 232, 230, 247};
constexpr RECT kNameRect = {115, 91, 207, 106};
constexpr RECT kPasswordRect = {115, 128, 207, 142};
constexpr int kBoxAlpha = 100;
// The remember box's hit area reaches over its "Remember me" text.
constexpr LONG kRememberHitRight = 183, kRememberHitBottom = 210;
constexpr int kWaveTicked = 195;
constexpr int kWaveHide = 197;
constexpr int kWaveKey = 198;
// The client keeps at most this many characters of each value.
constexpr size_t kValueChars = 49;
constexpr const char* kFrames[] = {"      ", " .    ", " ..   ", " ...  ", " .... ", " ....."};
constexpr DWORD kFrameMs = 200;

bool Same(const WCHAR* a, const WCHAR* b) { return a && b && wcscmp(a, b) == 0; }

bool IsFinalText(const WCHAR* text) {
  return Same(text, kStatusNoConnection) || Same(text, kStatusNoServer) || Same(text, kStatusDownloading);
}

void CopyValue(WCHAR* to, const WCHAR* from) {
  size_t n = 0;
  while (from && from[n] && n < kValueChars) {
    to[n] = from[n];
    ++n;
  }
  to[n] = 0;
}

HWND MainWindow() { return g_pApplication ? g_pApplication->GetWindow() : nullptr; }

CEditBox* MakeBox(int id, const RECT& rect, UINT style, CRasterImage* image) {
  auto* box = new (std::nothrow) CEditBox(id, &rect, style);
  if (!box) return nullptr;
  box->SetNormalImage(image, kBoxAlpha, -1);
  box->SetDisabledImage(image, kBoxAlpha, -1);
  box->CreateFont(u"Century Schoolbook", 12, 0, 500, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
  box->SetTextColour(kInk);
  box->SetSelectionColour(kInk);
  box->SetSelectionTextColour(kSelectionText);
  box->StopCaret();
  box->SetMargins(2, 2);
  return box;
}

// The value typed in this session, else the one the settings file keeps.
std::u16string StartValue(const WCHAR* last, std::u16string saved) {
  if (last[0]) return std::u16string(last);
  return saved;
}

}  // namespace

CLoginScreen::CLoginScreen(const char* background)
    : CScreen(LOGIN_LAYERS, SCREEN_LOGIN, 0, 0, 240, 320),
      pClient(new (std::nothrow) CTournamentClient(GAME_INDEX_ONLINE, 0)) {
  wsprintfW(m_fontPath, u"%s\\Res\\%s", g_szInstallDir, u"CENSCBK.TTF");
  m_fontAdded = AddFontResourceW(m_fontPath) != 0;
  AddWidgets(background);
}

CLoginScreen::~CLoginScreen() {
  // The client's own destructor disconnects.
  delete pClient;
  if (m_fontAdded) RemoveFontResourceW(m_fontPath);
}

void CLoginScreen::AddWidgets(const char* background) {
  CSkin* skin = g_appState.menuSkin.Get();
  const SSkinPicture back = LookUpPicture(skin, background);
  if ((m_background = new (std::nothrow) CImageWidget(LOGIN_BACKGROUND, 0, 0, 240, 320, back.image)))
    AddWidget(0, m_background);

  const SSkinPicture wrong = LookUpPicture(skin, "loginWrongPassword");
  if ((m_wrongPassword = new (std::nothrow)
           CImageWidget(LOGIN_WRONG_PASSWORD, wrong.x, wrong.y, wrong.w, wrong.h, wrong.image))) {
    m_wrongPassword->SetVisible(0);
    AddWidget(2, m_wrongPassword);
  }

  struct Button {
    int id;
    const char *normal, *pressed, *disabled;
  };
  for (const Button& b : {Button{LOGIN_CONTINUE, "loginContinue", "loginContinuePushed", "loginContinueDisabled"},
                          Button{LOGIN_CANCEL, "loginCancel", "loginCancelPushed", "loginCancel"}}) {
    auto* button = new (std::nothrow) CPushButton(b.id);
    if (!button) continue;
    const SSkinPicture at = LookUpPicture(skin, b.normal);
    button->SetRect(at.x, at.y, at.x + at.w, at.y + at.h);
    SetButtonPictures(button, skin, b.normal, b.pressed, b.pressed, b.disabled);
    AddWidget(2, button);
    if (b.id == LOGIN_CONTINUE) m_continue = button;
  }

  if ((m_status = new (std::nothrow) CTextLabel(kStatusRect))) {
    m_status->SetId(LOGIN_STATUS);
    m_status->CreateFont(u"Century Old Style Std", 12, 0, 600, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
    m_status->SetTextColour(kInk);
    m_status->SetFormat(kStatusFormat);
    m_status->SetTextRect(kStatusRect);
    m_status->SetText(u"");
    AddWidget(3, m_status);
  }

  CSkin* keys = g_appState.keyboardSkin.Get();
  const SSkinPicture board = LookUpPicture(keys, "Keyboard");
  if ((m_keyboard =
           new (std::nothrow) COnScreenKeyboard(LOGIN_KEYBOARD, keys, board.x, board.y, board.w, board.h))) {
    m_keyboard->SetVisible(0);
    AddWidget(1, m_keyboard);
  }

  CSettingsFile& settings = g_appState.settingsFile;
  if ((m_name = MakeBox(LOGIN_NAME, kNameRect, 0, LookUpPicture(skin, "editLoginBk").image))) {
    m_name->SetText(StartValue(g_appState.szLastUserName, settings.ReadSavedName()).c_str());
    AddWidget(3, m_name);
  }
  if ((m_password = MakeBox(LOGIN_PASSWORD, kPasswordRect, CEditBox::kStylePassword,
                            LookUpPicture(skin, "editPswdBk").image))) {
    m_password->SetText(StartValue(g_appState.szLastPassword, settings.ReadSavedPassword()).c_str());
    AddWidget(3, m_password);
  }

  const SSkinPicture tick = LookUpPicture(skin, "loginCheckBox");
  if ((m_remember = new (std::nothrow) CToggleButton(tick.x, tick.y, tick.w, tick.h))) {
    m_remember->SetId(LOGIN_REMEMBER);
    SetButtonPictures(m_remember, skin, "loginCheckBox", "loginCheckBoxPushed", "loginCheckBox", "loginCheckBox");
    AddWidget(4, m_remember);
    m_remember->SetHitRect(tick.x, tick.y, kRememberHitRight, kRememberHitBottom);
    m_remember->SetChecked(settings.ReadRememberLogin() ? 1 : 0);
  }
  UpdateContinue();
}

int CLoginScreen::Draw(CDrawSurface* surface) { return CScreen::Draw(surface); }

void CLoginScreen::Connect() {}

void CLoginScreen::Redraw() {
  if (g_pApplication) Draw(g_pApplication->GetSurface());
}

void CLoginScreen::SleepAndDropInput(DWORD ms) {
  Sleep(ms);
  FlushInput();
}

void CLoginScreen::EndConnection() {
  if (!pClient) return;
  pClient->bReady = 0;
  pClient->Disconnect();
}

void CLoginScreen::SetInputsDisabled(BYTE disabled) {
  CSkin* skin = g_appState.menuSkin.Get();
  if (m_remember && skin)
    m_remember->SetDisabledImage(skin->GetImage(m_remember->IsChecked() ? "loginCheckBoxPushed" : "loginCheckBox"));
  for (CWidget* w : {static_cast<CWidget*>(m_name), static_cast<CWidget*>(m_password),
                     static_cast<CWidget*>(m_remember), m_continue})
    if (w) w->SetDisabled(disabled);
}

void CLoginScreen::PlayWave(int id) {
  CGameModel* model = GetGameModel();
  if (!model || !model->IsSoundOn()) return;
  PlaySoundW(MAKEINTRESOURCEW(id), GetModuleHandleW(nullptr),
             SND_RESOURCE | SND_ASYNC | SND_NODEFAULT | SND_NOSTOP | SND_NOWAIT);
}

void CLoginScreen::ShowKeyboard(BYTE shown) {
  if (m_keyboard) m_keyboard->SetVisible(shown);
  // Continue and Cancel stand where the keyboard's keys are: a tap on a key
  // must not leave the screen.
  for (int id : {LOGIN_CONTINUE, LOGIN_CANCEL})
    if (CWidget* button = FindWidget(id)) button->SetVisible(shown ? 0 : 1);
}

void CLoginScreen::UpdateContinue() {
  if (!m_continue) return;
  const bool empty = !m_name || !m_password || !m_name->GetText()[0] || !m_password->GetText()[0];
  m_continue->SetDisabled(empty ? 1 : 0);
}

void CLoginScreen::MoveCaret() {
  if (!m_name || !m_password) return;
  const bool toPassword = m_name->IsCaretOn();
  (toPassword ? m_name : m_password)->StopCaret();
  (toPassword ? m_password : m_name)->StartCaret();
  Redraw();
}

// ---- The status row -------------------------------------------------------------

void CLoginScreen::DrawStatusRow(const WCHAR* text, DWORD holdMs) {
  if (m_status) {
    m_status->SetVisible(1);
    m_status->SetText(text);
  }
  CDrawSurface* surface = g_pApplication ? g_pApplication->GetSurface() : nullptr;
  if (!surface) {
    if (holdMs) Sleep(holdMs);
    return;
  }
  // Only the row's rectangle: the buttons beside it stay as drawn.
  surface->SetClip(kStatusRect);
  surface->BeginDraw();
  if (m_background) m_background->Draw(surface);
  if (m_status) m_status->Draw(surface);
  if (holdMs) Sleep(holdMs);
  surface->EndDraw();
}

void CLoginScreen::ResetClip() {
  if (CDrawSurface* surface = g_pApplication ? g_pApplication->GetSurface() : nullptr) surface->ResetClip();
}

void CLoginScreen::ShowStatusText(const WCHAR* text) {
  DrawStatusRow(text, 0);
  ResetClip();
}

void CLoginScreen::UpdateStatus() {
  if (!pClient) return;
  WCHAR* status = pClient->szStatus;
  if (!status[0]) wcsncpy(status, kStatusAccessing, 55);
  if (Same(status, kLoginRejectedText)) {
    if (m_wrongPassword) m_wrongPassword->SetVisible(1);
    ResetClip();
    status[0] = 0;
    SetInputsDisabled(0);
    if (m_status) m_status->SetText(u"");
    Redraw();
    KillTimer(MainWindow(), kLoginTimer);
    return;
  }
  WCHAR line[80];
  wsprintfW(line, u"%s      ", status);
  DrawStatusRow(line, 0);
  if (IsFinalText(status)) {
    // The login ends here: the connection closes, the inputs come back.
    KillTimer(MainWindow(), kLoginTimer);
    EndConnection();
    status[0] = 0;
    ResetClip();
    SetInputsDisabled(0);
    Redraw();
    return;
  }
  for (const char* frame : kFrames) {
    const std::u16string dots(frame, frame + 6);
    wsprintfW(line, u"%s%s", status, dots.c_str());
    DrawStatusRow(line, kFrameMs);
  }
  ResetClip();
  FlushInput();
}

void CLoginScreen::ParseScoreList(const WCHAR* text, int* clubScore) {
  if (!text || !clubScore) return;
  const WCHAR* p = text;
  int entries = 0;
  auto isDigit = [](WCHAR c) { return c >= u'0' && c <= u'9'; };
  auto isLetter = [](WCHAR c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
  while (entries < 10 && *p) {
    while (*p && *p != u' ' && *p != u',') ++p;  // the name
    if (*p == u',') {
      ++p;
      ++entries;
      continue;
    }
    while (*p == u' ') ++p;
    while (isDigit(*p)) ++p;
    if (isLetter(*p)) return;
    if (*p == u',') {
      ++p;
      ++entries;
    } else if (*p) {
      return;  // a point, a minus sign or a line break where the comma belongs
    }
  }
  if (entries < 10) return;
  while (*p && *p != u',') ++p;  // the club rank
  if (*p) ++p;                   // its separator
  *clubScore = static_cast<int>(_wtol(p));
}

// ---- Messages -------------------------------------------------------------------

LRESULT CLoginScreen::OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) {
  const bool swallowed = pClient && pClient->OnMessage(message, wParam, lParam) != 0;
  if (pClient && Same(pClient->szStatus, kLoginRejectedText)) {
    UpdateStatus();
    EndConnection();
    return 0;
  }
  switch (message) {
    case WM_PAINT:
    case WM_ERASEBKGND:
      HandleRepaint(this, app, message, handled);
      break;
    case WM_KILLFOCUS:
      if (app) app->Minimize(true);
      break;
    case WM_KEYDOWN:
      if (wParam == VK_UP || wParam == VK_DOWN) {
        MoveCaret();
        if (handled) *handled = 1;
      } else if (!HandleTalkKey(app, message, wParam)) {
        HandleVolumeKeys(message, wParam);
      }
      break;
    case WM_CHAR:
    case UIM_KEY:
      OnKey(app, message, wParam, lParam);
      break;
    case WM_TIMER:
      if (wParam == kLoginTimer) UpdateStatus();
      break;
    case UIM_NOTIFY:
      OnNotify(app, wParam);
      break;
    case UIM_SHOWN:
      KillTimer(MainWindow(), kLoginTimer);
      if (pClient) {
        pClient->bLoginRejected = 0;
        pClient->szStatus[0] = 0;
      }
      break;
    case UIM_HIDDEN:
      KillTimer(MainWindow(), kLoginTimer);
      break;
    case UIM_FOCUS_IN:
      HandleFocusIn(message, handled);
      break;
    case UIM_FOCUS_OUT:
      HandleFocusOut(message, handled);
      break;
    case NET_REPLY_DONE:
      if (!swallowed) OnReplyDone();
      break;
    case NET_ERROR:
      OnNetError(wParam);
      break;
    default:
      break;
  }
  return 0;
}

void CLoginScreen::OnNetError(WPARAM code) {
  CNetStatus status(MainWindow(), static_cast<int32_t>(code));
  if (status.nSeverity != STATUS_FATAL || !status.szText[0] || !pClient) return;
  if (std::string(status.szText) == "Server not avaliable.") {
    wcsncpy(pClient->szStatus, kStatusNoServer, 55);
    UpdateStatus();
    return;
  }
  // Shown, and the connection ended, at the next tick.
  wcsncpy(pClient->szStatus, kStatusNoConnection, 55);
}

void CLoginScreen::OnKey(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_name || !m_password) return;
  if (m_name->IsDisabled() && m_password->IsDisabled()) {
    // A login is in progress.
    if (app) app->Minimize(true);
    RestoreClicks();
    return;
  }
  if (message == WM_CHAR) ShowKeyboard(0);
  const UINT key = static_cast<UINT>(wParam);
  if (key == COnScreenKeyboard::kKeyShift || key == COnScreenKeyboard::kKeyCaps) {
    (key == COnScreenKeyboard::kKeyShift ? bShift : bCapsLock) ^= 1;
    if (m_keyboard) m_keyboard->SetLayout((bCapsLock ? 2 : 0) + (bShift ? 1 : 0));
    Redraw();
    return;
  }
  if (key == COnScreenKeyboard::kKeyHide) {
    PlayWave(kWaveHide);
    if (m_name->IsCaretOn()) m_name->StopCaret();
    if (m_password->IsCaretOn()) m_password->StopCaret();
    ShowKeyboard(0);
    Redraw();
    return;
  }
  PlayWave(kWaveKey);
  if (bShift) {
    bShift = 0;
    if (m_keyboard) m_keyboard->SetLayout(bCapsLock ? 2 : 0);
    Redraw();
  } else if (message == WM_CHAR && !m_name->IsCaretOn() && !m_password->IsCaretOn()) {
    m_name->StartCaret();
  }
  CEditBox* target = m_name->IsCaretOn() ? m_name : (m_password->IsCaretOn() ? m_password : nullptr);
  if (target) DeliverToWidget(target, this, UIM_KEY, wParam, lParam, nullptr, nullptr);
  UpdateContinue();
  Redraw();
}

void CLoginScreen::OnNotify(CApplication*, WPARAM wParam) {
  const int id = LOWORD(wParam);
  switch (HIWORD(wParam)) {
    case UIN_CLICKED:
      if (id == LOGIN_CONTINUE) OnContinue();
      if (id == LOGIN_CANCEL) OnCancel();
      break;
    case UIN_TOGGLED:
      if (id != LOGIN_REMEMBER) break;
      PlayWave(kWaveTicked);
      if (m_name) m_name->StopCaret();
      if (m_password) m_password->StopCaret();
      Redraw();
      break;
    case UIN_CARET_PLACED: {
      if (id != LOGIN_NAME && id != LOGIN_PASSWORD) break;
      CEditBox* tapped = id == LOGIN_NAME ? m_name : m_password;
      CEditBox* other = id == LOGIN_NAME ? m_password : m_name;
      if (tapped) tapped->StartCaret();
      if (other) other->StopCaret();
      ShowKeyboard(1);
      if (m_wrongPassword) m_wrongPassword->SetVisible(0);
      if (m_status) m_status->SetVisible(0);
      Redraw();
      break;
    }
    default:
      break;
  }
}

void CLoginScreen::OnContinue() {
  if (!pClient || !m_name || !m_password) return;
  CopyValue(pClient->szUserName, m_name->GetText());
  CopyValue(pClient->szPassword, m_password->GetText());
  m_name->StopCaret();
  m_password->StopCaret();
  ShowKeyboard(0);
  if (m_wrongPassword) m_wrongPassword->SetVisible(0);
  Redraw();
  // The service splits a request's fields at a blank before a digit: such a
  // name cannot travel, so it is refused here, before anything is sent.
  if (InjectsField(pClient->szUserName)) {
    CNetStatus refused(MainWindow(), NET_ERR_UNSAFE_TEXT);
    ShowStatusText(
        std::u16string(refused.szText, refused.szText + std::char_traits<char>::length(refused.szText)).c_str());
    return;
  }
  CSettingsFile& settings = g_appState.settingsFile;
  const BYTE remember = m_remember ? m_remember->IsChecked() : 0;
  settings.SaveRememberLogin(remember);
  settings.SaveName(remember ? pClient->szUserName : u"");
  settings.SavePassword(remember ? pClient->szPassword : u"");
  SetInputsDisabled(1);
  Redraw();
  StartLogin();
}

void CLoginScreen::OnCancel() {
  EndConnection();
  KillTimer(MainWindow(), kLoginTimer);
  if (CScreen* menu = g_appState.mainMenu.NewScreen()) menu->Activate();
}

// ---- Shared steps ---------------------------------------------------------------

void CLoginScreen::KeepTypedValues() {
  wcsncpy(g_appState.szLastUserName, pClient->szUserName, LOGIN_TEXT_CHARS - 1);
  wcsncpy(g_appState.szLastPassword, pClient->szPassword, LOGIN_TEXT_CHARS - 1);
}

bool CLoginScreen::ConnectAndSendLogin() {
  if (!pClient) return false;
  const int connected = pClient->Connect(MainWindow(), GAME_INDEX_ONLINE, 0);
  pClient->bReady = 0;
  if (connected) {
    SysFreeString(pClient->bsTarget);
    pClient->bsTarget = nullptr;
    pClient->SendLogin(GAME_INDEX_ONLINE);
    return true;
  }
  pClient->Disconnect();
  wcsncpy(pClient->szStatus, kStatusNoConnection, 55);
  UpdateStatus();
  SetInputsDisabled(0);
  return false;
}

void CLoginScreen::VerifyLogin(int level) {
  pClient->SubmitScore(GAME_INDEX_ONLINE, pClient->szUserName, pClient->szPassword, level, 0, 0);
  pClient->nExpectedReply = REPLY_VERIFY;
  wcsncpy(pClient->szStatus, kStatusAccessing, 55);
  SleepAndDropInput(2000);
  pClient->nStep = 1;
}

void CLoginScreen::RequestFirstList() {
  pClient->RequestTopScores(GAME_INDEX_ONLINE, pClient->szUserName, 0, 0);
  pClient->nExpectedReply = REPLY_TOP_LIST;
  wcsncpy(pClient->szStatus, kStatusVerifying, 55);
}
