/*
 * Caches palettes by name and ties a costume model to its palettes in two steps: the model's path
 * is reduced to a representative name, which is then looked up in a clothes map read from a
 * content file. The entry found there lists a palette name for each colour channel, and that name
 * goes through the same cache. Palettes and map are static and are never dropped, so references
 * and pointers to them stay valid.
 */
#include "core/colors/ColorTableLoader.h"

#include "core/collections/Collections.h"
#include "core/colors/ColorExtensions.h"
#include "core/json/Json.h"

#include <filesystem>
#include <map>
#include <re2/re2.h>

namespace Tarvish::ColorTableLoader {
namespace {

constexpr std::string_view ColorTableClothesMapFileName = "ColorTable/color_table_clothes_map";

struct ClothesColorTableInfo {
    /// A model's representative name.
    std::string Keyword;
    /// By colour channel.
    std::vector<std::string> ColorTableNames;
    FIELDS(Keyword, ColorTableNames)
};

const std::vector<ClothesColorTableInfo>& ColorTableClothesMap() {
    using Entries = std::vector<ClothesColorTableInfo>;
    // A file that gives no result leaves an empty list, which is kept as well: there is no second
    // try.
    static const Entries entries = Json::ReadFromFile<Entries>(ColorTableClothesMapFileName).value_or(Entries());
    return entries;
}

const ColorTable* GetColorTablesByPath(std::string_view modelPath, int channel) {
    const std::string keyword = GetRepresentModelName(modelPath);
    for (const ClothesColorTableInfo& entry : ColorTableClothesMap()) {
        if (!Strings::EqualsIgnoreCase(entry.Keyword, keyword)) continue;
        // The first entry with the keyword decides: if it has no palette for the channel, later
        // ones are not tried.
        const std::string* tableName = Collections::TryGet(entry.ColorTableNames, channel);
        return tableName ? &Load(*tableName) : nullptr;
    }
    return nullptr;
}

} // namespace

const ColorTable& Load(std::string_view tableName) {
    static std::map<std::string, ColorTable> tables;
    // `try_emplace` builds the palette only when the name is new, and a `std::map` does not move
    // its elements as it grows, so callers may keep the reference.
    return tables.try_emplace(std::string(tableName), tableName).first->second;
}

Color GetRandom(std::string_view tableName) {
    return Load(tableName).GetRandom();
}

Color GetRandom(std::string_view tableName, int hashKey) {
    return Load(tableName).GetRandom(hashKey);
}

const std::vector<Color>& GetAll(std::string_view tableName) {
    return Load(tableName).GetAll();
}

std::optional<Color> TryGetDefaultColor(std::string_view key, std::optional<int> seed) {
    constexpr std::size_t RgbDigits = 6;
    if (key.empty()) return std::nullopt;
    if (key.starts_with('#')) {
        // The "#" takes one place, so "#12345", six characters long, is one digit short. Anything
        // after six digits, such as alpha, is ignored.
        if (key.size() <= RgbDigits) return std::nullopt;
        return Strings::ToColor(key.substr(1, RgbDigits));
    }
    const ColorTable& palette = Load(std::string(key) + ".raw");
    return seed ? palette.GetRandom(*seed) : palette.GetAll().front();
}

std::string GetRepresentModelName(std::string_view modelPath) {
    static const RE2 VariantMarks("^hq_?|[mf]_");
    static const RE2 Numbering(R"(_\d\d$)");
    // Backslashes become slashes first because `path` splits at them only on Windows.
    std::string name = std::filesystem::path(Strings::Replace(modelPath, "\\", "/")).stem();
    // Must be asked before the marks go: "hq_f_head_hair_03" becomes "head_hair_03", which no
    // longer contains "_head_", and its number would then stay.
    const bool isHeadwear = Strings::ContainsIgnoreCase(name, "_head_");
    RE2::GlobalReplace(&name, VariantMarks, "");
    if (isHeadwear) RE2::Replace(&name, Numbering, "");
    return name;
}

const std::vector<std::string>* FindClothTableNames(std::string_view partOfName) {
    for (const ClothesColorTableInfo& entry : ColorTableClothesMap()) {
        if (Strings::Contains(entry.Keyword, partOfName)) return &entry.ColorTableNames;
    }
    return nullptr;
}

Color GetRandomClothColor(std::string_view modelPath, int channel) {
    const ColorTable* table = GetColorTablesByPath(modelPath, channel);
    return table ? table->GetRandom() : ColorTable::Missing;
}

std::vector<Color> GetAllClothColor(std::string_view modelPath, int channel) {
    const ColorTable* table = GetColorTablesByPath(modelPath, channel);
    return table ? table->GetAll() : std::vector{ColorTable::Missing};
}

ItemColor GetRandomCostumePartColor(CostumeType part, std::string_view costumePath, bool isMale,
                                    std::span<const ItemColor> costumeColors) {
    switch (part) {
    case CostumeType::Skin: return ItemColor(GetRandom(SkinFile));
    case CostumeType::Hair: return ItemColor(GetRandom(HairFile));
    case CostumeType::Eye: return ItemColor(GetRandom(EyeFile));
    case CostumeType::Lip: return ItemColor(GetRandom(isMale ? LipMaleRandomFile : LipFemaleRandomFile));
    default: break;
    }
    const ItemColor given = Collections::Get(costumeColors, static_cast<int>(part));
    ItemColor colors(ToRequiredColorCount(part));
    for (int channel = 0; channel < colors.Count(); ++channel) {
        // A model's palettes come before the given colours, and each channel makes its own draw.
        if (!costumePath.empty()) {
            colors.SetColor(channel, GetRandomClothColor(costumePath, channel));
        } else if (given.HasValue()) {
            colors.SetColor(channel, given.GetColor(channel, true));
        }
    }
    return colors;
}

} // namespace Tarvish::ColorTableLoader
