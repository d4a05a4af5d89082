/*
 * Keeps the ambient colours in force, which are the default set overlaid with those of the
 * override named after the island's tile set. They are merged at the start and after each
 * reconnect, and the sky's colour goes to the shader globals every frame.
 */
#include "world/environment/AmbientLightingManager.h"

#include "app/GameManager.h"
#include "core/collections/Collections.h"
#include "engine/render/shading/PropertyValues.h"
#include "world/terrain/TerrainMeta.h"

namespace Tarvish {

DEFINE_COMPONENT(AmbientLightingManager, DefaultColorSet, OverrideColorSets, TransitionTime);

void AmbientLightingManager::OnStart() {
    ApplyTileSet();
    GameManager::Instance()->PostReconnect.Add(this, &AmbientLightingManager::ApplyTileSet);
}

void AmbientLightingManager::OnUpdate() {
    static const PropertyId SkyAmbient = "_SkyAmbient";
    ShaderGlobals().SetColor(SkyAmbient, _currentColorSet.SkyAmbient);
}

Color AmbientLightingManager::GetAmbientColor(Shared::Region::Biome biome) const {
    return Collections::Get(_currentColorSet.AmbientColors, biome, Colors::Clear);
}

void AmbientLightingManager::ApplyTileSet() {
    // Starting from the defaults again drops whatever an earlier island's override had put in.
    _currentColorSet = DefaultColorSet;
    const auto own = std::ranges::find(OverrideColorSets, TerrainMeta::TileSet, &ColorSet::Name);
    if (own == OverrideColorSets.end()) return;
    for (const auto& [biome, color] : own->AmbientColors) {
        // A clear entry leaves the default colour standing, so an override need only fill in the
        // biomes that it changes.
        if (color != Colors::Clear) _currentColorSet.AmbientColors[biome] = color;
    }
}

} // namespace Tarvish
