#include "framework/ui/OnScreenKeyboard.h"

#include <iterator>

#include "framework/skin/Skin.h"

namespace {
struct KeyItem {
  const char* name;
  UINT code;
};

// Letters, then digits, then symbols, each under its skin item's name.
constexpr KeyItem kLowerKeys[] = {
    {"a", 97},  {"b", 98},  {"c", 99},  {"d", 100}, {"e", 101},    {"f", 102},      {"g", 103},    {"h", 104},
    {"i", 105}, {"j", 106}, {"k", 107}, {"l", 108}, {"m", 109},    {"n", 110},      {"o", 111},    {"p", 112},
    {"q", 113}, {"r", 114}, {"s", 115}, {"t", 116}, {"u", 117},    {"v", 118},      {"w", 119},    {"x", 120},
    {"y", 121}, {"z", 122}, {"0", 48},  {"1", 49},  {"2", 50},     {"3", 51},       {"4", 52},     {"5", 53},
    {"6", 54},  {"7", 55},  {"8", 56},  {"9", 57},  {"`", 96},     {"-", 45},       {"=", 61},     {"[", 91},
    {"]", 93},  {";", 59},  {"'", 39},  {",", 44},  {"point", 46}, {"slashBk", 47}, {"slash", 92},
};

constexpr KeyItem kUpperKeys[] = {
    {"A", 65},     {"B", 66},    {"C", 67},       {"D", 68},     {"E", 69},     {"F", 70},       {"G", 71},
    {"H", 72},     {"I", 73},    {"J", 74},       {"K", 75},     {"L", 76},     {"M", 77},       {"N", 78},
    {"O", 79},     {"P", 80},    {"Q", 81},       {"R", 82},     {"S", 83},     {"T", 84},       {"U", 85},
    {"V", 86},     {"W", 87},    {"X", 88},       {"Y", 89},     {"Z", 90},     {"!", 33},       {"@", 64},
    {"#", 35},     {"$", 36},    {"%", 37},       {"^", 94},     {"&", 38},     {"asterix", 42}, {"(", 40},
    {")", 41},     {"~", 126},   {"_", 95},       {"+", 43},     {"{", 123},    {"}", 125},      {"colon", 58},
    {"quote", 34}, {"less", 60}, {"greater", 62}, {"query", 63}, {"line", 124},
};

static_assert(std::size(kLowerKeys) == 47 && std::size(kUpperKeys) == 47);

// Caret left and right, backspace and hide.
constexpr KeyItem kCommonKeys[] = {{"Left", 27}, {"Right", 26}, {"Backspace", 8}, {"Hide", 1000}};

// The shift and caps keys of modes 0 to 3: a capital item is the lit look.
constexpr KeyItem kShiftCapsKeys[4][2] = {
    {{"shift", 1002}, {"cap", 1003}},
    {{"Shift", 1002}, {"cap", 1003}},
    {{"shift", 1002}, {"Cap", 1003}},
    {{"Shift", 1002}, {"Cap", 1003}},
};
}  // namespace

COnScreenKeyboard::COnScreenKeyboard(int id, CSkin* skin, int x, int y, int w, int h)
    : CButtonBar(id, x, y, w, h), m_keyboardSkin(skin) {
  SetSkin(skin);
  if (skin) {
    SetBackgroundImage(skin->GetImage("Keyboard"));
    DWORD key = 0;
    if (skin->GetItemColourKey("Keyboard", &key)) SetColourKey(static_cast<int>(key));
  }
  SetLayout(0);
}

COnScreenKeyboard::~COnScreenKeyboard() = default;

void COnScreenKeyboard::SetLayout(int mode) {
  ClearButtons();
  const bool lower = mode == 0 || mode == 3;
  for (const KeyItem& k : lower ? kLowerKeys : kUpperKeys) AddButton(k.name, k.code);
  for (const KeyItem& k : kCommonKeys) AddButton(k.name, k.code);
  if (mode < 0 || mode > 3) return;
  for (const KeyItem& k : kShiftCapsKeys[mode]) AddButton(k.name, k.code);
}
