#include "menus/QuestionBox.h"

#include <new>

#include "framework/app/Application.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/skin/Skin.h"
#include "framework/ui/MessageScreen.h"
#include "game/app/AppState.h"
#include "game/screens/SkinPicture.h"

namespace {

constexpr COLORREF DIM_COLOUR = 0xFFFFFF;
constexpr LONG DIM_ALPHA = 40;
constexpr int BOX_ALPHA = 100;
constexpr UINT BOX_TEXT_FORMAT = 5;
constexpr COLORREF BOX_TEXT_COLOUR = 0xFF;

}  // namespace

CMessageScreen* OpenQuestionBox(int boxId, const char* picture, const char* placedAs) {
  if (g_pApplication && g_pApplication->GetSurface())
    g_pApplication->GetSurface()->FillRectAlpha(0, 0, 240, 320, DIM_COLOUR, DIM_COLOUR, DIM_ALPHA);

  CSkin* skin = g_appState.menuSkin.Get();
  const SSkinPicture background = LookUpPicture(skin, picture);
  const SSkinPicture place = LookUpPicture(skin, placedAs);
  auto* box = new (std::nothrow) CMessageScreen(boxId, place.x, place.y, place.w, place.h, 2, -1);
  if (!box) return nullptr;
  box->SetBackground(background.image, BOX_ALPHA, -1);
  const char* const answers[2][2] = {{"notificationYes", "notificationYesPushed"},
                                     {"notificationNo", "notificationNoPushed"}};
  for (int i = 0; i < 2; ++i) {
    const SSkinPicture button = LookUpPicture(skin, answers[i][0]);
    CRasterImage* pressed = skin ? skin->GetImage(answers[i][1]) : nullptr;
    box->SetButtonRect(i, button.x, button.y, button.w, button.h);
    box->SetButtonImage(i, button.image, -1, BOX_ALPHA);
    box->SetButtonPressedImage(i, pressed, -1, BOX_ALPHA);
    box->SetButtonFocusedImage(i, pressed, -1, BOX_ALPHA);
  }
  box->SetText(u"", BOX_TEXT_FORMAT, BOX_TEXT_COLOUR);
  box->Activate();
  return box;
}
