// The marker that stands in a tribe's estate: it wears the owning tribe's emblem, runs a gauge while the estate is
// protected, and sounds the territory war's banners, with a flourish, when the estate changes hands or its protection
// ends.
#pragma once

#include "actors/structures/ArtifactComponent.h"
#include "core/maths/Point2.h"

#include <memory>
#include <string>

namespace Tarvish::Logic::Estate {
class EstateInfo;
}
namespace Tarvish::Logic::Timer {
class Timer;
}

namespace Tarvish {

class ApngTexture;
class MeshRenderer;

class Landowner : public ArtifactComponent {
public:
    NESTED_ENUM(State, None, Protected, War);
    /// As the local player sees the owner.
    NESTED_ENUM(Owner, None, Ally, Enemy);

    static constexpr const char* DrawContainerName = "drawing_board";
    static constexpr const char* OccupationEffect =
        "Particle/Prefabs/Tarvish_01/06_Structure/FX_Structure_Warphole_Occupation_01.prefab";

    /// The model's emblem surface, looked up once it is there; null for a model without one.
    MeshRenderer* DrawContainer();
    ApngTexture* DrawTexture() const { return _drawTexture.Get(); }
    State CurrentState() const { return _state; }
    Owner CurrentOwner() const { return _owner; }
    const std::shared_ptr<Logic::Estate::EstateInfo>& Estate() const { return _estateInfo; }
    const std::shared_ptr<Logic::Timer::Timer>& ProtectedTimer() const { return _protectedTimer; }

    void ResourcesLoadCompleted() override;
    void OnRemoved() override;

    /// Finds the estate under the marker's corners and shows what it says.
    void OnUpdateEstate();
    /// The side and the tribe that hold the estate (none for an estate of no tribe), and its protection.
    void SetState(Owner owner, State state, const std::string& ownerClanId);
    /// The tribe's cell of the emblem atlas; a negative one hides the emblem.
    void OnEmblem(Point2 cell);

private:
    void MakeComponent();
    void FlyFlagOnMap(const std::string& clanId);
    void OnUpdateEstateGrids() { OnUpdateEstate(); }
    void PlayProtectedTimer(float duration);
    void StopProtectedTimer();
    void PlayOccupationEffect();
    /// Another tribe's conquest is told with its name, once the tribe's record is known.
    void ShowConqueror(const std::string& clanId);

    Ref<MeshRenderer> _drawContainer;
    bool _drawContainerFlag = false;
    bool _eventFlag = false;
    std::shared_ptr<Logic::Timer::Timer> _protectedTimer;
    std::shared_ptr<Logic::Estate::EstateInfo> _estateInfo;
    State _state = State::None;
    Owner _owner = Owner::None;
    std::string _ownerClanId;
    Ref<ApngTexture> _drawTexture;
    /// The emblem's tribe, so that an answer about an earlier owner is not shown.
    std::string _emblemOwner;
};

} // namespace Tarvish
