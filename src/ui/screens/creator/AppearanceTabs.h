// The tabs of the appearance page: what each offers, and which value of the appearance it edits.
#pragma once

#include "engine/math/Color.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class EditPlayerDisplayProxy;
class Texture;

namespace AppearanceTabs {

enum class MainTab { Portrait, Display, Color };
enum class SubTab {
    Portarit,
    Pattern,
    BgColor,
    Hair,
    Beard,
    Voice,
    HairColor,
    SkinColor,
    Body1Color,
    Body2Color,
    Body3Color,
    EyeColor,
    LipColor
};

/// A sub-tab shows an icon, or the colour that it edits.
struct Look {
    std::string Label;
    std::string Icon;
    std::optional<Color> Swatch;
};

std::vector<SubTab> SubTabsOf(MainTab tab, bool isMale, bool canEditCostumeColor);
Look LookOf(SubTab tab, const EditPlayerDisplayProxy& display);
bool IsColor(SubTab tab);

int CountItems(SubTab tab, const EditPlayerDisplayProxy& display);
/// The items of a colour tab.
const std::vector<Color>& PaletteOf(SubTab tab, const EditPlayerDisplayProxy& display);
/// Of a pattern, a hair or a beard.
std::shared_ptr<Texture> PictureOf(SubTab tab, const EditPlayerDisplayProxy& display, int index);
/// The hair alone of a hair's or a beard's picture, to be tinted with the hair colour over it; none for a pattern.
std::shared_ptr<Texture> HairOf(SubTab tab, const EditPlayerDisplayProxy& display, int index);

/// Outside the items when the appearance has something that the tab does not offer.
int ChosenItem(SubTab tab, const EditPlayerDisplayProxy& display);
void ChooseItem(SubTab tab, EditPlayerDisplayProxy& display, int index);

} // namespace AppearanceTabs
} // namespace Tarvish
