// Finds the face for a LOGFONT: fonts added with AddFontResourceW first, then
// the device's face names through a table of free stand-ins, then whatever
// fontconfig matches. Faces and scaled instances are cached.
#pragma once

#include "platform/gdi.h"

#include <memory>
#include <string>

namespace kolva::gdi {

class CFontInstance;

// Null when no face can be loaded at all. The caller holds the GDI lock.
std::shared_ptr<CFontInstance> ResolveFont(const LOGFONTW& lf);

// Private font files, counted per path (compared without regard to case).
// AddFontFile returns the number of faces in the file, 0 when unusable.
int AddFontFile(const std::string& hostPath);
bool RemoveFontFile(const std::string& hostPath);

// The face name that a device face name stands for ("Arial" -> "Liberation
// Sans"); the name itself when it has no entry.
std::string StandInFamily(const std::string& faceName, int* forcedWeight);

}  // namespace kolva::gdi
