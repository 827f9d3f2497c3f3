// The LOGFONTW that the labels and the font registry make their fonts from.
#pragma once

#include "platform/gdi.h"

// The face name is cut to fit the record (a null face leaves it empty).
LOGFONTW MakeLogFont(LPCWSTR face, LONG height, LONG width, LONG weight, BYTE italic, BYTE underline,
                     BYTE strikeOut, LONG escapement, LONG orientation, BYTE charSet, BYTE outPrecision,
                     BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily);
