/*
 * Draws costumes, dyes and skin colours by hashing a key, so the same key and tables give the same
 * look again. Each public call shifts the key by the part's own offset. The part's set then picks
 * a costume by weight and draws its colours with that same shifted key.
 */
#include "actors/model/costume/CostumeTable.h"

#include "core/colors/ColorTableLoader.h"
#include "core/scene/QUtility.h"

namespace Tarvish {
namespace {

/// Added to the key, so that the parts are drawn apart from each other.
enum KeyOffset : unsigned { BodyKey, HeadKey, HairKey, BeardKey, EquipmentKey, SkinKey };

// The range is used as half open: if `max` itself came up, DrawColor would reach past the end of
// its palette.
int Draw(int min, int max, unsigned key) {
    return QUtility::GetRandomHashRange(min, max, static_cast<int>(key), 0);
}

Color DrawColor(const std::vector<Color>& palette, unsigned key) {
    return palette.at(Draw(0, static_cast<int>(palette.size()), key));
}

std::vector<Color> DrawColors(unsigned key, const std::string& path, const std::vector<std::string>& tables,
                              CostumeType type) {
    const auto paletteOf = [&](int channel) {
        // Channels without a table of their own fall through to the hair file for hair, and
        // otherwise to the cloth colours of the costume's path.
        if (channel < std::ssize(tables)) return ColorTableLoader::GetAll(tables[channel]);
        if (type == CostumeType::Hair) return ColorTableLoader::GetAll(ColorTableLoader::HairFile);
        return ColorTableLoader::GetAllClothColor(path, channel);
    };
    std::vector<Color> colors;
    for (int channel = 0; channel < ToRequiredColorCount(type); ++channel)
        colors.push_back(DrawColor(paletteOf(channel), key));
    return colors;
}

} // namespace

CostumeTable::Costume CostumeTable::CostumeSet::Pick(unsigned key, CostumeType type) const {
    // Starts at 1 because the draw leaves out its upper bound. Weights 0 and 2 give shares of 1
    // and 3, so the total is 5: a draw of 1 takes the first costume, 2 to 4 the second.
    int total = 1;
    for (const auto& candidate : Costumes) total += candidate.Weight + 1;

    int remaining = Draw(1, total, key);
    for (const auto& candidate : Costumes) {
        remaining -= candidate.Weight + 1;
        if (remaining > 0) continue;
        // An entry without a path can win its share too, which leaves the part bare.
        if (candidate.Path.empty()) break;
        return {candidate.Path, DrawColors(key, candidate.Path, candidate.ColorTables.value_or(ColorTables), type)};
    }
    return {};
}

CostumeTable::Costume CostumeTable::GetRandomCostume(int key, CostumeType type) const {
    switch (type) {
    case CostumeType::Body: return _body.Pick(key + BodyKey, type);
    case CostumeType::Head: return _head.Pick(key + HeadKey, type);
    case CostumeType::Hair: return _hair.Pick(key + HairKey, type);
    case CostumeType::Beard: return _beard.Pick(key + BeardKey, type);
    default: return {};
    }
}

CostumeTable::Costume CostumeTable::GetRandomEquipment(int key) const {
    return _equipment.Pick(key + EquipmentKey, CostumeType::Body);
}

Color CostumeTable::GetRandomSkinColor(int key) const {
    const std::string_view table = _skinColor.empty() ? ColorTableLoader::SkinFile : _skinColor;
    return DrawColor(ColorTableLoader::GetAll(table), key + SkinKey);
}

} // namespace Tarvish
