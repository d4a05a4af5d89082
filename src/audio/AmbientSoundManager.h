// Keeps the loop playing that suits the ground under the player, and the sound of flowing water nearby.
#pragma once

#include "audio/SoundTypes.h"
#include "core/scene/Singleton.h"
#include "core/shared/Region.h"
#include "engine/base/OrderedMap.h"

namespace Tarvish {

class AmbientSoundManager : public Singleton<AmbientSoundManager> {
    COMPONENT(AmbientSoundManager, Singleton)
public:
    using Biome = Shared::Region::Biome;
    using AmbientSoundSet = OrderedMap<Biome, SoundEventType>;

    struct WaterSound {
        SoundEventType OceanSound, FlowSound;
        Biome FlowBiome = Biome::River;
        FIELDS(OceanSound, FlowSound, FlowBiome)
    };

    /// The loop follows within a moment, so that crossing a narrow strip does not switch it back and forth.
    void SetBiome(Biome biome) { _currentBiome = biome; }
    /// Starts, adjusts or stops the flowing water, by its distance from a client position.
    void SetFlowAudio(Vector3 position);
    /// Of the island's day, 0 to 23.
    static int GetCurrentHour();
    /// The squared distance from a world position to the nearest tile of the biome in a loaded chunk with a river,
    /// searched that many tiles around it; the largest float if there is none.
    static float MinSquaredDistance(int radius, Vector3 world, Biome biome);

private:
    void OnAwake() override;
    void OnUpdate() override;
    void RefreshAmbientSound();
    std::string_view GetAmbientSoundEvent(Biome biome) const;
    void SetAmbientParameter(int hour);
    void PlayFlowSound(float distance);
    void StopFlowSound();

    AmbientSoundSet _ambientSoundEvents;
    /// By the island's tile set; what one lacks comes from the default set.
    OrderedMap<std::string, AmbientSoundSet> _forOverrideTileSet;
    /// By the island's ocean type.
    OrderedMap<std::string, WaterSound> _waterSounds;
    float _fadeOutDuration = 2;
    float _checkBiomePeriod = 2;

    WaterSound _water;
    Biome _currentBiome = Biome::TemperateForest;
    std::string _currentAmbientSound;
    int _currentHour = -1;
    double _timeToCheckBiome = 0;
    std::uint32_t _ambientSoundId = 0;
    std::uint32_t _flowSoundId = 0;
};

} // namespace Tarvish
