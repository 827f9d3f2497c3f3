/*
 * Builds the two-button boxes that a menu screen asks with. OpenQuestionBox dims the canvas, picks
 * the Yes and No pictures and hands over to OpenAnswerBox, which looks everything up in the
 * current menu skin, sets up the box and activates it last. The dimming comes first so that it
 * lies under the box and does not tint it. The caller receives the raw pointer and owns it.
 */
#include "menus/QuestionBox.h"

#include <new>

#include "framework/app/Application.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/skin/Skin.h"
#include "framework/ui/MessageScreen.h"
#include "framework/ui/SkinPicture.h"
#include "game/app/AppState.h"

namespace {

constexpr COLORREF kDimColour = 0xFFFFFF;
constexpr LONG kDimAlpha = 40;
constexpr int kBoxAlpha = 100;
constexpr UINT kBoxTextFormat = 5;
constexpr COLORREF kBoxTextColour = 0xFF;

}  // namespace

CMessageScreen* OpenAnswerBox(int boxId, const char* picture, const char* placedAs,
                              const char* const answers[2][2]) {
  CSkin* skin = g_appState.menuSkin.Get();
  const SSkinPicture background = LookUpPicture(skin, picture);
  // Only the rectangle of this entry is used, and only the image of the one above, so a picture
  // can appear at the place and size of another.
  const SSkinPicture place = LookUpPicture(skin, placedAs);
  auto* box = new (std::nothrow) CMessageScreen(boxId, place.x, place.y, place.w, place.h, 2, -1);
  if (!box) return nullptr;
  box->SetBackground(background.image, kBoxAlpha, -1);
  for (int i = 0; i < 2; ++i) {
    const SSkinPicture button = LookUpPicture(skin, answers[i][0]);
    // The pressed picture gives no rectangle: the button keeps the normal picture's place in both
    // states. Without a skin there is no pressed image.
    CRasterImage* pressed = skin ? skin->GetImage(answers[i][1]) : nullptr;
    box->SetButtonRect(i, button.x, button.y, button.w, button.h);
    box->SetButtonImage(i, button.image, -1, kBoxAlpha);
    box->SetButtonPressedImage(i, pressed, -1, kBoxAlpha);
    box->SetButtonFocusedImage(i, pressed, -1, kBoxAlpha);
  }
  box->SetText(u"", kBoxTextFormat, kBoxTextColour);
  box->Activate();
  return box;
}

CMessageScreen* OpenQuestionBox(int boxId, const char* picture, const char* placedAs) {
  // Either may be absent, in which case the box opens over an undimmed canvas.
  if (g_pApplication && g_pApplication->GetSurface())
    g_pApplication->GetSurface()->FillRectAlpha(0, 0, 240, 320, kDimColour, kDimColour, kDimAlpha);
  const char* const answers[2][2] = {{"notificationYes", "notificationYesPushed"},
                                     {"notificationNo", "notificationNoPushed"}};
  return OpenAnswerBox(boxId, picture, placedAs, answers);
}
