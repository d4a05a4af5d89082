// The patterns that a structure's parts may wear, in the order that the pattern popup offers them.
// "Models/Prop/pattern/NAME.psd" is each one's picture.
#pragma once

#include <array>
#include <string_view>

namespace Tarvish::Yaml {

// The size is written out by hand and must change with the list: a name too many does not compile,
// while one too few leaves an empty view at the end. Names follow no strict pattern, as
// "leather_iguana", "leather_iguana_01" and "leather_xmas01" show, so take each one whole instead
// of building it from material and number. The views refer to string literals, which last as long
// as the program, so they may be kept without copying.
inline constexpr std::array<std::string_view, 47> PatternTextures{
    "fur_common_01",
    "fur_mammoth_01",
    "fur_megaloceros_snowy_01",
    "fur_sabertooth_tem_01",
    "fur_sabertooth_tem_02",
    "fur_skunkodus_01",
    "fur_skunkodus_02",
    "leather_allosaurus_01",
    "leather_amargasaurus",
    "leather_apatosaurus_01",
    "leather_apatosaurus_02",
    "leather_blue_01",
    "leather_bm_01",
    "leather_common_01",
    "leather_compsognathus_01",
    "leather_euoplocephalus_01",
    "leather_halloween_01",
    "leather_halloween_02",
    "leather_iguana",
    "leather_iguana_01",
    "leather_iguana_02",
    "leather_macrauchenia_01",
    "leather_pachycephalosaurus_01",
    "leather_parasaurolophus_01",
    "leather_phenacodus_01",
    "leather_pink_01",
    "leather_styracosaurus_deer_01",
    "leather_tarbosaurus_01",
    "leather_warehouse_common_01",
    "leather_xmas01",
    "leather_xmas02",
    "leather_yellow_01",
    "leather_zebraceratops_01",
    "stone_basalt_01",
    "stone_bm_01",
    "stone_common_01",
    "stone_granite_01",
    "stone_marble_01",
    "stone_obsidian_01",
    "woodplank_almond01",
    "woodplank_common_01",
    "woodplank_mahogany01",
    "woodplank_mangrove01",
    "woodplank_oak01",
    "woodplank_pinaceae01",
    "woodplank_pinaceae02",
    "woodplank_pinaceae03",
};

} // namespace Tarvish::Yaml
