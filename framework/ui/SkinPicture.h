// A skin item as the screens place it: its picture (the skin's, not owned),
// its position and size, and its colour key (-1 for none). An item the
// skin lacks has no picture and stands at 0, 0 with no size.
#pragma once

class CRasterImage;
class CSkin;
class CPushButton;

struct SSkinPicture {
  CRasterImage* image = nullptr;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  int key = -1;
};

SSkinPicture LookUpPicture(CSkin* skin, const char* name);

// The normal, pressed, focused (as pressed or as normal) and disabled
// pictures of a button; a null name leaves that picture unset.
void SetButtonPictures(CPushButton* button, CSkin* skin, const char* normal, const char* pressed,
                       const char* focused, const char* disabled);
