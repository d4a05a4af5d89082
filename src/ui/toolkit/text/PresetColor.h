// The game's named colours, for code (PresetColor::UIYellow) and for texts ([c=UIYellow] or [c=ui_yellow]).
#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string_view>

// clang-format off
#define TARVISH_PRESET_COLORS(COLOR) \
    COLOR(UIYellow, 255, 216, 91, 255) \
    COLOR(UIDarkOrange, 226, 109, 51, 255) \
    COLOR(UISunglowYellow, 251, 193, 52, 255) \
    COLOR(UIGreen, 17, 114, 62, 255) \
    COLOR(UILightGreen, 50, 180, 70, 255) \
    COLOR(UITransparentForestGreen, 43, 178, 61, 195) \
    COLOR(UIRed, 158, 11, 15, 255) \
    COLOR(UILightRed, 228, 34, 34, 255) \
    COLOR(UIDarkRed, 134, 45, 45, 255) \
    COLOR(UIPaleRed, 255, 81, 81, 255) \
    COLOR(UIBlue, 51, 51, 255, 255) \
    COLOR(UISkyBlue, 43, 129, 201, 255) \
    COLOR(UIGrass, 149, 190, 60, 255) \
    COLOR(UIGray, 57, 57, 53, 255) \
    COLOR(UIDarkGray, 75, 75, 70, 255) \
    COLOR(UILightGray, 113, 113, 107, 255) \
    COLOR(UIMoreLightGray, 132, 132, 125, 255) \
    COLOR(UIWhite, 232, 229, 223, 255) \
    COLOR(UISilverGray, 189, 189, 189, 255) \
    COLOR(UILightSilverGray, 205, 205, 205, 255) \
    COLOR(UIWhiteAlpha20, 232, 229, 223, 51) \
    COLOR(UIBlack, 0, 0, 0, 255) \
    COLOR(UIBlackAlpha40, 0, 0, 0, 100) \
    COLOR(UIButtonNormal, 143, 143, 133, 255) \
    COLOR(UIPurple, 142, 28, 69, 255) \
    COLOR(UIBrown, 162, 145, 102, 255) \
    COLOR(UILightBrown, 216, 212, 202, 255) \
    COLOR(UIDarkBrown, 132, 124, 102, 255) \
    COLOR(UIDarkBrownGray, 75, 66, 43, 255) \
    COLOR(UIDeepDarkBrown, 30, 28, 22, 255) \
    COLOR(UIGrayBrown, 154, 150, 142, 255) \
    COLOR(UIRedBrown, 201, 173, 105, 255) \
    COLOR(UIMoreLightBrown, 124, 113, 88, 255) \
    COLOR(UINomad, 182, 177, 161, 255) \
    COLOR(UIZeus, 31, 28, 21, 255) \
    COLOR(UILightZeus, 39, 35, 25, 255) \
    COLOR(UILaser, 201, 173, 105, 255) \
    COLOR(UIFriendlyPink, 255, 122, 207, 255) \
    COLOR(UIBuff, 61, 163, 192, 255) \
    COLOR(UIDebuff, 211, 54, 41, 255) \
    COLOR(UIBeige, 255, 238, 182, 255) \
    COLOR(LoadingColor, 76, 68, 59, 255) \
    COLOR(TryConnectColor, 181, 33, 39, 255) \
    COLOR(ConnectingColor, 217, 121, 50, 255) \
    COLOR(ConnectedColor, 47, 174, 39, 255) \
    COLOR(ClanFlag, 241, 209, 90, 255) \
    COLOR(PlayerClanFlag, 70, 220, 30, 255) \
    COLOR(ClanTerritory, 255, 167, 0, 255) \
    COLOR(PlayerClanTerritory, 77, 233, 0, 255) \
    COLOR(EstateArea, 255, 167, 0, 255) \
    COLOR(PlayerEstateArea, 0, 176, 255, 255) \
    COLOR(EnemyEstateArea, 255, 0, 0, 255) \
    COLOR(QuestGray, 91, 91, 91, 255) \
    COLOR(PlayerClan, 102, 232, 56, 255) \
    COLOR(PlayerAlliance, 15, 217, 186, 255) \
    COLOR(PlayerHostile, 255, 34, 34, 255) \
    COLOR(PlayerParty, 92, 219, 255, 255) \
    COLOR(BrightTurquoise, 6, 221, 250, 255) \
    COLOR(Pumpkin, 255, 130, 34, 255) \
    COLOR(Harlequin, 52, 250, 6, 255) \
    COLOR(RazzleDazzleRose, 248, 41, 216, 255) \
    COLOR(BrightSun, 255, 233, 46, 255) \
    COLOR(SpringGreen, 0, 255, 174, 255) \
    COLOR(Aqua, 0, 255, 246, 255) \
    COLOR(WildStrawberry, 255, 61, 148, 255) \
    COLOR(Lima, 70, 231, 30, 255) \
    COLOR(Starship, 255, 228, 0, 255) \
    COLOR(Shakespeare, 32, 192, 255, 255) \
    COLOR(Cerise, 255, 42, 172, 255) \
    COLOR(UIPet, 122, 192, 34, 255) \
    COLOR(ProgressBarBlue, 59, 96, 123, 255) \
    COLOR(ExploreRed, 184, 46, 46, 255) \
    COLOR(ScannerGreen, 1, 248, 63, 255)
// clang-format on

namespace Tarvish::PresetColor {

#define TARVISH_DECLARE_COLOR(name, r, g, b, a) inline constexpr Color name{r / 255.f, g / 255.f, b / 255.f, a / 255.f};
TARVISH_PRESET_COLORS(TARVISH_DECLARE_COLOR)
#undef TARVISH_DECLARE_COLOR

/// By the colour's name or its snake-case form; letter case matters.
std::optional<Color> TryGet(std::string_view key);

} // namespace Tarvish::PresetColor
