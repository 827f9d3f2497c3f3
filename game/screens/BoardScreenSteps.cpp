#include "game/screens/BoardScreenSteps.h"

#include <new>

#include "framework/ui/Widget.h"
#include "game/app/AppState.h"
#include "game/model/GameModel.h"
#include "game/model/MoveRecord.h"
#include "game/screens/ClassicScreen.h"
#include "game/sound/SoundEffects.h"
#include "menus/MainMenuScreen.h"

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

void OpenMainMenuToResume() {
  CGameModel* model = GetGameModel();
  if (model && model->IsSoundOn()) model->PlayEffect(EFFECT_CLICK);
  CMainMenuScreen* menu = g_appState.mainMenu.Replace(new (std::nothrow) CMainMenuScreen());
  if (!menu) return;
  if (CWidget* resume = menu->FindWidget(WIDGET_MAIN_MENU_RESUME)) resume->SetDisabled(0);
  menu->Activate();
}
