// A fully specified item that the gateway composes, for showing what the player does not own.
#pragma once

#include "core/text/Gettext.h"
#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Fields.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct PrototypePresetTag {
    std::string Id;
    int Level = 0;
    SNAKE_FIELDS(Id, Level)
};

struct PrototypePresetPerformance {
    std::string Id;
    Gettext Name;
    std::string Icon;
    OrderedMap<std::string, float> Nums;
    OrderedMap<std::string, std::string> Strs;
    SNAKE_FIELDS(Id, Name, Icon, Nums, Strs)
};

struct PrototypePresetRepair {
    std::string TagId;
    int RepairPerformance = 0;
    FIELDS(Keyed("tag", TagId), Keyed("perf", RepairPerformance))
};

struct PrototypePreset {
    std::string PrototypeId; ///< The id that was asked for.
    Gettext Name;
    Gettext Description;
    std::string Icon;
    int Level = 0;
    float MaxDurability = 0;
    int ModifiableCount = 0;
    int Size = 0;
    std::string ColorR;
    std::string ColorG;
    std::string ColorB;
    std::vector<PrototypePresetTag> Tags;
    std::vector<PrototypePresetPerformance> Performances;
    std::optional<PrototypePresetRepair> RepairRequirement;
    bool ImmuneToTime = false;
    bool TradeLocked = false;
    bool DumpLocked = false;
    std::vector<std::string> EmotionalMotions;
    std::string ExtClassName;
    std::vector<std::string> ExtClassArgs;
    SNAKE_FIELDS(Name, Description, Icon, Level, MaxDurability, ModifiableCount, Size, ColorR, ColorG, ColorB, Tags,
                 Keyed("performance", Performances), RepairRequirement, ImmuneToTime, TradeLocked, DumpLocked,
                 EmotionalMotions, ExtClassName, ExtClassArgs)

    /// Answers with nothing when the gateway has no such preset. An empty id is never answered.
    static void Request(const std::string& prototypeId, int level,
                        Callback<void(std::optional<PrototypePreset>)> response);
};

} // namespace Tarvish::Yaml
