// The palettes by name, and those that belong to each colour channel of a costume model.
#pragma once

#include "core/colors/ColorTable.h"
#include "core/shared/CostumeType.h"
#include "core/values/ItemColor.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish::ColorTableLoader {

inline constexpr std::string_view ClothFile = "color_create.raw";
inline constexpr std::string_view SkinFile = "color_skin.raw";
inline constexpr std::string_view HairFile = "color_hair.raw";
inline constexpr std::string_view EyeFile = "color_eyes.raw";
inline constexpr std::string_view LipMaleFile = "color_lips_male.raw";
inline constexpr std::string_view LipFemaleFile = "color_lips_female.raw";
inline constexpr std::string_view LipMaleRandomFile = "color_lips_male_random.raw";
inline constexpr std::string_view LipFemaleRandomFile = "color_lips_female_random.raw";
inline constexpr std::string_view PortraitBg = "color_portrait_bg.raw";

/// Read on first use and kept.
const ColorTable& Load(std::string_view tableName);

Color GetRandom(std::string_view tableName);
Color GetRandom(std::string_view tableName, int hashKey);
const std::vector<Color>& GetAll(std::string_view tableName);

/// The colour that a key of the data tables stands for: "#RRGGBB", or a palette's name without its ending, which gives
/// the seed's pick or else the first colour. None for an empty key or too few digits.
std::optional<Color> TryGetDefaultColor(std::string_view key, std::optional<int> seed = std::nullopt);

/// The name that a model's variants share: "Body/m_shirt_07.fbx" gives "shirt_07", "hq_f_head_hair_03" "head_hair".
std::string GetRepresentModelName(std::string_view modelPath);

/// The palettes, by colour channel, of the first model whose name contains that; null when there is none.
const std::vector<std::string>* FindClothTableNames(std::string_view partOfName);

// From the palette of one colour channel of a model; magenta when it has none.
Color GetRandomClothColor(std::string_view modelPath, int channel);
std::vector<Color> GetAllClothColor(std::string_view modelPath, int channel);

/// Skin, hair, eyes and lips draw from their own palettes and clothes from their model's. A part without a model keeps
/// what `costumeColors`, which is indexed by the kind of part, has for it.
ItemColor GetRandomCostumePartColor(CostumeType part, std::string_view costumePath, bool isMale,
                                    std::span<const ItemColor> costumeColors = {});

} // namespace Tarvish::ColorTableLoader
