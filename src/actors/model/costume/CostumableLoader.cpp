/*
 * Picks a table by entity type and, with the key, draws from it a costume for each part, a skin
 * colour and a piece of equipment, which it hands to the model on the same node.
 */
#include "actors/model/costume/CostumableLoader.h"

#include "actors/model/costume/CostumableModel.h"
#include "core/text/Strings.h"

namespace Tarvish {
namespace {

/// Without "_01.prefab", so that the costume can choose the hair that suits the headwear.
std::string HairBaseName(const std::string& path) {
    constexpr std::size_t VariantLength = std::string_view("_01.prefab").size();
    // Cut by length alone, whatever the digits are: "f_hair_bob_01.prefab" has 20 characters,
    // loses 10 and leaves "f_hair_bob". Other names pass unchanged.
    const bool hasVariant = path.size() > VariantLength && Strings::ToLower(path).ends_with(".prefab");
    return hasVariant ? path.substr(0, path.size() - VariantLength) : path;
}

} // namespace

DEFINE_COMPONENT(CostumableLoader, _costumePairs);

void CostumableLoader::LoadCostume(int entityType, int key) {
    // The key is noted before the search, so it counts as given even if no table or model is
    // found.
    if (std::exchange(_costumeKey, key) == key) return;
    // Pairs without a table are passed over, which the dereferences below rely on.
    const auto pair = std::ranges::find_if(
        _costumePairs, [entityType](const CostumePair& pair) { return pair.EntityType == entityType && pair.Table; });
    auto* model = GetNode()->Get<CostumableModel>();
    if (pair == _costumePairs.end() || !model) return;

    using enum CostumeType;
    for (const CostumeType type : {Body, Head, Hair, Beard}) {
        if (type == Beard && !model->IsMale()) continue;
        const auto costume = pair->Table->GetRandomCostume(key, type);
        model->ChangeCostume(type, type == Hair ? HairBaseName(costume.Path) : costume.Path);
        model->ChangeCostumeColor(type, ItemColor(costume.Colors));
    }
    model->ChangeCostumeColor(Skin, ItemColor(pair->Table->GetRandomSkinColor(key)));

    const auto equipment = pair->Table->GetRandomEquipment(key);
    model->ChangeEquipment(equipment.Path);
    model->ChangeEquipmentColor(ItemColor(equipment.Colors));
}

} // namespace Tarvish
