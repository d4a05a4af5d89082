// The train as the player sees it: roof covers over the sections where the player is not, which lift from the section
// the player walks into; the end walls that stand between the camera and the player (or the passenger on the card),
// seen through; the rain on the train once it has left the tunnel; and the lightning on its windows.
#pragma once

#include "core/scene/Singleton.h"
#include "prologue/scenery/ThunderMaterials.h"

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
    /// Whether that end wall of a car, or seat back, is drawn see-through, or on its way to it.
    bool IsSeenThrough(const Node& wall) const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void PlaceCovers();
    /// An end wall whose far side the player stands just beyond, which would hide them from the camera, fades; so does
    /// one before the passenger whose card is open, and any seat back between the camera and either.
    void ClearWallsBeforePlayer();

    float _trainLength = 3700;
    Link<Node> _bokehEffect;
    std::vector<Link<Renderer>> _thunderMeshes;
    std::string _rainDropsMaterial;

    std::array<Ref<Node>, CoverCount> _covers;
    /// Lifted from the player's section, though it may still be fading.
    std::array<bool, CoverCount> _lifted{};
    /// What may stand between the camera and whom it looks at.
    struct Screen {
        Ref<Node> Drawn;
        bool IsSeatBack = false;
        /// Fading, or faded, to let the player be seen.
        bool SeenThrough = false;
    };
    std::vector<Screen> _screens;
    ThunderMaterials _thunder;
    std::shared_ptr<Material> _rainDrops;
    bool _rainDropsInitialized = false;
    float _speed = 1;
    float _speed2 = 1;
    bool _raining = false;
};

} // namespace Tarvish
