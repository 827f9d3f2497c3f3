#include "framework/ui/SkinPicture.h"

#include "framework/gfx/RasterImage.h"
#include "framework/skin/Skin.h"
#include "framework/ui/PushButton.h"

SSkinPicture LookUpPicture(CSkin* skin, const char* name) {
  SSkinPicture picture;
  if (!skin || !name) return picture;
  picture.image = skin->GetImage(name);
  if (!picture.image) return picture;
  POINT at{0, 0};
  if (skin->GetItemPosition(name, &at)) {
    picture.x = at.x;
    picture.y = at.y;
  }
  picture.w = picture.image->GetLogicalWidth();
  picture.h = picture.image->GetLogicalHeight();
  DWORD key = CRasterImage::kNoColourKey;
  if (skin->GetItemColourKey(name, &key) && key <= 0x00FFFFFF) picture.key = static_cast<int>(key);
  return picture;
}

void SetButtonPictures(CPushButton* button, CSkin* skin, const char* normal, const char* pressed,
                       const char* focused, const char* disabled) {
  if (!button || !skin) return;
  if (normal) button->SetNormalImage(skin->GetImage(normal));
  if (pressed) button->SetPressedImage(skin->GetImage(pressed));
  if (focused) button->SetFocusedImage(skin->GetImage(focused));
  if (disabled) button->SetDisabledImage(skin->GetImage(disabled));
}
