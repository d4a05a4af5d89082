// The train as the player sees it: roof covers over the sections where the player is not, which lift from the section
// the player walks into; the rain on the train once it has left the tunnel; and the lightning on its windows.
#pragma once

#include "core/scene/Singleton.h"

#include <array>
#include <memory>
#include <vector>

namespace Tarvish {

class Material;
class Renderer;

class PrologueTrainManager : public Singleton<PrologueTrainManager> {
    COMPONENT(PrologueTrainManager, Singleton)
public:
    static constexpr int CoverCount = 7;

    /// Where cover i sits along the train: cabins and aisles of the cars by turns.
    static float CoverPlace(int index, float trainLength) { return static_cast<float>(index / 2) * trainLength; }

    /// The player is in the section: its cover lifts.
    void SetTrainShow(int section);
    /// The player has left it: its cover comes back.
    void SetTrainCover(int section);
    void BeginRaining();
    void ActivateRaining(bool on);
    void SetThunderMeshIntensity(float intensity);
    void InitThunderMaterials();
    bool IsRaining() const { return _raining; }
    bool IsCovered(int section) const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void PlaceCovers();

    float _trainLength = 3700;
    Link<Node> _bokehEffect;
    std::vector<Link<Renderer>> _thunderMeshes;
    std::string _rainDropsMaterial;

    std::array<Ref<Node>, CoverCount> _covers;
    /// Lifted from the player's section, though it may still be fading.
    std::array<bool, CoverCount> _lifted{};
    std::vector<std::shared_ptr<Material>> _thunderMaterials;
    std::shared_ptr<Material> _rainDrops;
    bool _rainDropsInitialized = false;
    float _speed = 1;
    float _speed2 = 1;
    bool _raining = false;
};

} // namespace Tarvish
