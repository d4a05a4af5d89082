// The light that the ground of each biome, and the sky, throw on characters.
#pragma once

#include "core/scene/Singleton.h"
#include "core/shared/Region.h"
#include "engine/base/OrderedMap.h"
#include "engine/math/Color.h"

namespace Tarvish {

class AmbientLightingManager : public Singleton<AmbientLightingManager> {
    COMPONENT(AmbientLightingManager, Singleton)
public:
    struct ColorSet {
        /// The tile set that an override is for.
        std::string Name;
        OrderedMap<Shared::Region::Biome, Color> AmbientColors;
        /// Only the default set's counts.
        Color SkyAmbient;
        FIELDS(Name, AmbientColors, SkyAmbient)
    };

    ColorSet DefaultColorSet;
    std::vector<ColorSet> OverrideColorSets;
    /// The seconds that a character takes to get used to another biome's colour.
    float TransitionTime = 1;

    /// Clear for a biome that has none.
    Color GetAmbientColor(Shared::Region::Biome biome) const;
    /// Takes up the colours of the present island.
    void ApplyTileSet();

private:
    void OnStart() override;
    void OnUpdate() override;

    ColorSet _currentColorSet;
};

} // namespace Tarvish
