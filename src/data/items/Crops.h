// The crops that a player can grow, and what each needs from its lowest level to its highest.
#pragma once

#include "core/text/Gettext.h"
#include "data/util/Formula.h"
#include "data/util/SingletonDict.h"

#include <string>

namespace Tarvish::Yaml {

struct CropInfo {
    struct Range {
        float Min = 0;
        float Max = 0;
    };

    Formula GrowsUntill;
    Formula RequiredWater;
    Formula RequiredFertilizer;
    Gettext Name;
    Gettext Description;
    std::string Icon;
    std::string ColorR;
    std::string ColorG;
    std::string ColorB;
    int MaxLevel = 0;
    SNAKE_FIELDS(Required("grows_until", GrowsUntill), Required(RequiredWater), Required(RequiredFertilizer), Name,
                 Description, Icon, ColorR, ColorG, ColorB, MaxLevel)

    Range GetGrowsUntillRange() const { return RangeOf(GrowsUntill); }
    Range GetRequiredWaterRange() const { return RangeOf(RequiredWater); }
    Range GetRequiredFertilizerRange() const { return RangeOf(RequiredFertilizer); }

private:
    Range RangeOf(const Formula& formula) const;
};

struct CropData : Util::SingletonDict<CropData, std::string, CropInfo> {};

} // namespace Tarvish::Yaml
