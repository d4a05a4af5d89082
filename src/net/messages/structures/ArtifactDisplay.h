// The records of the look of a placed structure.
#pragma once

#include "core/shared/Building.h"
#include "engine/base/HeapOptional.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// What a mannequin shows: the head and body it wears and their colours.
struct MannequinDisplayInfo {
    std::optional<std::string> Head;
    std::optional<std::string> Body;
    std::optional<std::vector<std::string>> HeadColor;
    std::optional<std::vector<std::string>> BodyColor;
    NESTED_RECORD(Head, Body, HeadColor, BodyColor)
};

/// The look of a structure. The client sends it back to change the textures.
struct ArtifactDisplay {
    std::string EntityId;
    Shared::Building::Condition Condition{};
    std::optional<std::string> Color;
    OrderedMap<std::string, std::string> Parts;
    OrderedMap<std::string, std::string> Textures;
    OrderedMap<std::string, std::pair<std::string, std::string>> Decorations;
    OrderedMap<int, std::pair<std::string, std::string>> AddOns;
    HeapOptional<std::string> Crop;
    HeapOptional<std::vector<uint16_t>> PetEntityTypes;
    HeapOptional<std::string> Effect;
    std::optional<float> Yaw;
    HeapOptional<std::string> IndoorColor;
    HeapOptional<std::pair<std::string, double>> Music;
    HeapOptional<std::vector<std::pair<std::string, double>>> Animations;
    HeapOptional<MannequinDisplayInfo> MannequinInfo;
    RECORD(2433, EntityId, Condition, Color, Parts, Textures, Decorations, AddOns, Crop, PetEntityTypes, Effect, Yaw,
           IndoorColor, Music, Animations, MannequinInfo)
    SENT_BY_LOCAL_SERVER
};

} // namespace Tarvish::Messages
