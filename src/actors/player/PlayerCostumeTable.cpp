/*
 * Picks costume parts out of the loaded table: a random hair or beard for a new character, and the
 * body model for a gender, job and state of clothing. Bodies are found by composing a file name
 * and comparing it with the ends of the table's names.
 */
#include "actors/player/PlayerCostumeTable.h"

#include "core/collections/Collections.h"
#include "engine/base/Strings.h"

namespace Tarvish {
namespace {

std::string BodyFileName(int job, PlayerCostumeTable::ClothState clothState) {
    using enum PlayerCostumeTable::ClothState;
    switch (clothState) {
    // `at` throws for a job outside 0 to 7.
    case Normal: return Concat(PlayerCostumeTable::NormalBodyModels.at(job), ".fbx");
    case Torn: return Concat(PlayerCostumeTable::NormalBodyModels.at(job), "_torn.fbx");
    case Nothing: return "inner_basic.fbx";
    }
    throw std::invalid_argument("clothState");
}

} // namespace

PlayerCostumeTable::PreviewableDatum PlayerCostumeTable::GetRandom(Category type, bool isMale) const {
    const bool isOffered = type == Category::Hair || (type == Category::Beard && isMale);
    // The category is tested first, since GetDataArray throws for those it does not hold.
    if (!isOffered || GetDataArray(type, isMale).empty()) return {};
    return Collections::Random(GetDataArray(type, isMale));
}

const std::vector<PlayerCostumeTable::PreviewableDatum>& PlayerCostumeTable::GetDataArray(Category type,
                                                                                          bool isMale) const {
    if (type == Category::Beard) return MaleBeards;
    if (type == Category::Hair) return isMale ? MaleHairs : FemaleHairs;
    throw std::invalid_argument("type");
}

std::string PlayerCostumeTable::GetPlayerDefaultBodyModelAssetBundlePath(bool isMale, int job,
                                                                         ClothState clothState) const {
    // A man with job 2 and torn clothes gives "m_body_school_torn.fbx"; the first body whose name
    // ends so is taken.
    const std::string fileName = (isMale ? "m_" : "f_") + BodyFileName(job, clothState);
    for (const auto& body : isMale ? MaleBodies : FemaleBodies) {
        if (body.BaseName.ends_with(fileName)) return body.AssetBundlePathBase;
    }
    return {};
}

} // namespace Tarvish
