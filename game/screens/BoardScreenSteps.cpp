/*
 * Steps shared by board screens: turning a tap into a selection or a wanted move, carrying that
 * move out, opening the main menu, and building buttons and number labels. The move record links
 * the first two: TapSelection leaves the selected cell in it, and MoveAndCollectRuns uses that
 * cell and clears it once the ball has moved.
 */
#include "game/screens/BoardScreenSteps.h"

#include <new>

#include "framework/ui/PushButton.h"
#include "framework/ui/Screen.h"
#include "framework/ui/SkinPicture.h"
#include "framework/ui/TextLabel.h"
#include "framework/ui/Widget.h"
#include "game/app/AppState.h"
#include "game/app/WidgetIds.h"
#include "game/model/GameModel.h"
#include "game/model/MoveRecord.h"
#include "game/sound/SoundEffects.h"
#include "platform/gdi.h"
#include "platform/strings.h"

// With ball 12 selected, a tap on 12 deselects it, a tap on ball 20 selects 20 instead, and a tap
// on an empty cell asks for a move and keeps 12 selected. A selected cell that no longer holds a
// ball counts as no selection.
int TapSelection(CGameModel* model, CMoveRecord* move) {
  if (!model || !move) return 0;
  int selected = move->GetSelected();
  const int target = move->GetTarget();
  if (selected != -1 && !model->GetPiece(selected)) {
    move->SetSelected(-1);
    selected = -1;
  }
  if (selected == -1) {
    if (!model->GetPiece(target)) return 0;
    move->SetSelected(target);
    model->SelectBall(target);
    return 1;
  }
  if (model->GetPiece(target)) {
    model->DeselectBall(selected);
    move->SetSelected(-1);
    if (target != selected) {
      move->SetSelected(target);
      model->SelectBall(target);
    }
    return 1;
  }
  return TAP_MOVE_WANTED;
}

bool MoveAndCollectRuns(CGameModel* model, CMoveRecord* move, CBall** list, int* count) {
  const int target = move->GetTarget();
  model->DeselectBall(move->GetSelected());
  if (model->IsSoundOn()) model->PlayEffectSync(EFFECT_MOVE);
  if (!model->MoveBall(move)) return false;
  // Cleared only now, since MoveBall reads the selected cell from the record; after a refused move
  // the record still names it.
  move->SetSelected(-1);
  *count = 0;
  model->CollectRuns(target, list, count);
  return true;
}

void OpenMainMenuToResume() {
  CGameModel* model = GetGameModel();
  if (model && model->IsSoundOn()) model->PlayEffect(EFFECT_CLICK);
  CScreen* menu = g_appState.mainMenu.NewScreen();
  if (!menu) return;
  if (CWidget* resume = menu->FindWidget(WIDGET_MAIN_MENU_RESUME)) resume->SetDisabled(0);
  menu->Activate();
}

CPushButton* MakeSkinButton(CSkin* skin, int id, const char* normal, const char* pressed, const char* disabled,
                            bool sizedByNormal) {
  // The position comes from the normal picture in both cases; only the size may come from the
  // pressed one.
  const SSkinPicture at = LookUpPicture(skin, normal);
  const SSkinPicture sized = sizedByNormal ? at : LookUpPicture(skin, pressed);
  auto* button = new (std::nothrow) CPushButton(id);
  if (!button) return nullptr;
  button->SetRect(at.x, at.y, at.x + sized.w, at.y + sized.h);
  SetButtonPictures(button, skin, normal, pressed, normal, disabled);
  return button;
}

CTextLabel* MakeNumberLabel(int id, const RECT& rect, const WCHAR* face, LONG height, LONG weight, int value) {
  auto* label = new (std::nothrow) CTextLabel(id, 0, 0, 1, 1);
  if (!label) return nullptr;
  label->SetRect(&rect);
  label->SetTextRect(rect);
  label->CreateFont(face, height, 0, weight, 0, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0);
  // The longest int, -2147483648, takes 11 characters and the terminator, so 16 are enough.
  WCHAR text[16];
  wsprintfW(text, u"%d", value);
  label->SetText(text);
  return label;
}
