// The archipelagos, the missions played on their islands, and what their unstable factors ask of a player.
#pragma once

#include "core/shared/Faction.h"
#include "core/shared/Region.h"
#include "core/text/Gettext.h"
#include "data/util/SingletonDict.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct ArchipelagoTemplate {
    bool Active = false;
    int Level = 0;
    Shared::Region::Biome Biome{};
    std::string FirstRegionTemplateId;
    // Keyed keeps the data's own name for the field, so the member can be renamed without touching
    // the table.
    SNAKE_FIELDS(Active, Level, Biome, Keyed("start_region_template_id", FirstRegionTemplateId))
};

struct ArchipelagoTemplateDict : Util::SingletonDict<ArchipelagoTemplateDict, std::string, ArchipelagoTemplate> {};

struct MissionTalk {
    Shared::Faction::Messenger Messenger{};
    Gettext Message;
    std::string Image;
    bool HidePortrait = false;
    SNAKE_FIELDS(Messenger, Message, Image, HidePortrait)
};

// A conversation whose talks stay in the order of the data, since they are held in a vector.
struct Dialogue {
    bool Blur = false;
    bool Remote = false;
    std::vector<MissionTalk> Talks;
    SNAKE_FIELDS(Blur, Remote, Talks)
};

// One entry of a mission's to-do list; its id is the key in the map, not a field here.
struct ToDoContents {
    int Point = 0;
    Gettext Subject;
    SNAKE_FIELDS(Point, Subject)
};

struct ArchipelagoMission {
    int ClearPoint = 0;
    Gettext Description;
    // Intro and Outro may be absent, so test each before reading it. An absent dialogue is
    // distinct from one with no talks.
    std::optional<Dialogue> Intro;
    std::optional<Dialogue> Outro;
    Gettext Title;
    OrderedMap<std::string, ToDoContents> ToDos;
    SNAKE_FIELDS(ClearPoint, Description, Intro, Outro, Title, Keyed("todo_list", ToDos))
};

/// By archipelago template id, then by island template id.
struct ArchipelagoMissionDict
    : Util::SingletonDict<ArchipelagoMissionDict, std::string, OrderedMap<std::string, ArchipelagoMission>> {};

// Resistance appears twice, once as a recommendation and once as a requirement, so take care which
// is read. Only the recommended values carry an explicit key with the recommend prefix.
struct Recommends {
    int CollectingPower = 0;
    int CombatPower = 0;
    int ResistanceLevel = 0;
    int RequiredResistanceLevel = 0;
    SNAKE_FIELDS(Keyed("recommend_collecting_power", CollectingPower), Keyed("recommend_combat_power", CombatPower),
                 Keyed("recommend_resistance_level", ResistanceLevel), RequiredResistanceLevel)
};

// Looked up by an integer, unlike the two dictionaries above, which take string ids.
struct UnstableFactorDict : Util::SingletonDict<UnstableFactorDict, int, Recommends> {};

} // namespace Tarvish::Yaml
