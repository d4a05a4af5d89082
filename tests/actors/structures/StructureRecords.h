// What the game server sends of a finished structure, for the tests of structures: a modular house with plank floors,
// wooden walls and pillars and a leaf roof, anything else in its blueprint's default look.
#pragma once

#include "actors/structures/Artifact.h"
#include "data/structures/Blueprints.h"
#include "net/messages/structures/Artifacts.h"

#include <optional>
#include <string>

namespace Tarvish::Testing {

inline constexpr uint16_t ModularHouse = 6001;

inline Messages::AppearArtifact AppearFinished(std::string id, uint16_t type, Point2 tile, Point2 size = {},
                                               std::optional<int> stories = {}, std::optional<int> floor = {}) {
    Messages::AppearArtifact record{
        .EntityId = id, .EntityType = type, .Tile = tile, .Size = size, .Floor = floor, .Stories = stories};
    record.Display.EntityId = id;
    record.States.EntityId = id;
    record.States.BuildingState = Shared::Building::BuildingState::Completed;
    if (type == ModularHouse) {
        record.Display.Parts = {
            {"tile", "tile_plank"}, {"pillar", "pillar_wood"}, {"wall", "wall_wood"}, {"roof", "roof_leaf"}};
    } else if (const auto blueprint = ArtifactBlueprint::OfEntityType(type)) {
        record.Display.Parts = {{"common", Yaml::BlueprintDict::GetOrEmpty(blueprint->Id).default_look}};
    }
    return record;
}

} // namespace Tarvish::Testing
