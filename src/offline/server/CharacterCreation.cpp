/*
 * Fills in a slot's placeholder from the creation form and writes the island and the character to
 * disk. Create does its work on copies and hands the results back only after both saves have
 * succeeded, so a refusal at any step leaves the caller's records as they were. The character's
 * file matters beyond its content, since IsCreated takes its existence as proof of a character.
 */
#include "offline/server/CharacterCreation.h"

#include "core/json/Json.h"
#include "core/text/Strings.h"
#include "data/constants/Constants.h"
#include "engine/base/Random.h"
#include "net/ModelInfo.h"
#include "offline/Limits.h"
#include "offline/net/MeasureRecord.h"
#include "offline/saves/PlayerContext.h"
#include "offline/saves/SaveFile.h"
#include "offline/saves/WorldContext.h"
#include "offline/world/Cheats.h"

namespace Tarvish::Offline::CharacterCreation {
namespace {

/// In the order of Shared::Player::Job.
constexpr std::array JobClothes{"clothes_engineer", "clothes_officeworker", "clothes_student",    "clothes_farmer",
                                "clothes_waiter",   "clothes_soldier",      "clothes_homeworker", "clothes_jobless"};

std::optional<std::string> ChooseIsland(std::string_view wanted) {
    const auto* constants = Yaml::Constants::Instance();
    if (!constants || constants->PersonalRegion.RegionTemplateIds.empty()) return std::nullopt;

    const auto& candidates = constants->PersonalRegion.RegionTemplateIds;
    const auto& drawn = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    // The region asked for counts only if it is among the candidates; an empty or unknown one gets
    // the drawn template.
    return std::ranges::count(candidates, wanted) > 0 ? std::string(wanted) : drawn;
}

void UpdateAppearPlayer(const FormFields& form, PlayerContext& player) {
    const bool isMale = FieldOf(form, "gender") == "male";
    auto& appearance = player.AppearPlayer;
    appearance.EntityType = isMale ? PlayerContext::MaleEntityType : PlayerContext::FemaleEntityType;
    appearance.Name = player.PlayerInfo->PlayerName = FieldOf(form, "name");
    appearance.Level = player.PlayerInfo->PlayerLevel;
    // Model info that cannot be read falls back to a default ModelInfo instead of failing the
    // creation.
    Json::Read<ModelInfo>(FieldOf(form, "model_info")).value_or(ModelInfo()).ApplyTo(appearance.Display);
    player.SetDefaultBody(isMale);
}

void GiveStartingClothes(int job, PlayerContext& player) {
    // A job outside the list takes the nearest end: -1 gives the engineer's clothes, 99 those of
    // the jobless.
    auto clothes = Cheats::MakeItem(JobClothes[std::clamp<int>(job, 0, JobClothes.size() - 1)], 1);
    if (!clothes) return;

    if (const auto& colors = player.AppearPlayer.Display.BodyColor; colors && colors->size() >= 3)
        std::tie(clothes->ColorR, clothes->ColorG, clothes->ColorB) =
            std::tie((*colors)[0], (*colors)[1], (*colors)[2]);
    // The id is taken before the item is moved into the inventory on the next line.
    player.EquippedItems["body"] = clothes->Id;
    player.InventoryItems.push_back(std::move(*clothes));
}

} // namespace

bool IsCreated(const PlayerContext& player) {
    return player.AppearPlayer.EntityType != 0 || SaveFile::Exists(player.Path);
}

Outcome Create(const FormFields& form, WorldContext& world, PlayerContext& player) {
    // The name page leaves the rules of its help to the server, as everybody on the island is shown the name.
    if (const auto fault = PlayerNames::FaultOf(FieldOf(form, "name")); fault != PlayerNames::Fault::None)
        return {.Kind = Result::BadName, .Name = fault};
    PlayerContext created = player;
    UpdateAppearPlayer(form, created);
    if (MeasureRecord(created.AppearPlayer) > Limits::Request) return {Result::BadForm};
    GiveStartingClothes(Strings::ToInt(FieldOf(form, "job")), created);

    // An island that outlived its character keeps its terrain, on which its structures stand.
    WorldContext island = world;
    if (!island.TerrainId) island.TerrainId = ChooseIsland(FieldOf(form, "region"));

    // Asked before the island is saved, as afterwards its own new file would be found.
    const bool hadFile = SaveFile::Exists(world.Path);
    // The island goes first, so that a character's file is not left behind without its island when
    // this save fails. If the character's save fails instead, the island's file is removed, but
    // only if it was not there before.
    if (const auto error = island.Save()) return {Result::NotSaved, error, world.Path.parent_path()};
    if (const auto error = created.Save()) {
        std::error_code ignored;
        if (!hadFile) std::filesystem::remove(world.Path, ignored);
        return {Result::NotSaved, error, player.Path.parent_path()};
    }
    world.TerrainId = island.TerrainId;
    player = std::move(created);
    return {Result::Created};
}

} // namespace Tarvish::Offline::CharacterCreation
