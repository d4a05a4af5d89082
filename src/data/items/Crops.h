// The crops that a player can grow, and what each needs from its lowest level to its highest.
#pragma once

#include "core/text/Gettext.h"
#include "data/util/Formula.h"
#include "data/util/SingletonDict.h"

#include <optional>
#include <string>

namespace Tarvish::Yaml {

struct CropInfo {
    struct Range {
        float Min = 0;
        float Max = 0;
    };

    /// A crop may need no water or fertilizer, and then has no formula for it; one that does not read gives 0.
    std::optional<Formula> GrowsUntill;
    std::optional<Formula> RequiredWater;
    std::optional<Formula> RequiredFertilizer;
    Gettext Name;
    Gettext Description;
    std::string Icon;
    std::string ColorR;
    std::string ColorG;
    std::string ColorB;
    int MaxLevel = 0;
    SNAKE_FIELDS(Keyed("grows_until", GrowsUntill), RequiredWater, RequiredFertilizer, Name, Description, Icon, ColorR,
                 ColorG, ColorB, MaxLevel)

    /// From level 1 to the highest; none without a formula.
    std::optional<Range> TryGetGrowsUntillRange() const { return RangeOf(GrowsUntill); }
    std::optional<Range> TryGetRequiredWaterRange() const { return RangeOf(RequiredWater); }
    std::optional<Range> TryGetRequiredFertilizerRange() const { return RangeOf(RequiredFertilizer); }

private:
    std::optional<Range> RangeOf(const std::optional<Formula>& formula) const;
};

struct CropData : Util::SingletonDict<CropData, std::string, CropInfo> {};

} // namespace Tarvish::Yaml
