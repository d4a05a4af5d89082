// A collapsed person lying on the island, placed on a tile as natural objects are. When the server takes it off its
// tile, an exhausted person gets up, says thanks, walks off and is gone; a dead one simply goes.
#pragma once

#include "actors/naturals/NaturalPrefabObject.h"
#include "engine/reflect/Fields.h"

#include <array>

namespace Tarvish {

class HumanBehavior;

class RescueTarget : public NaturalPrefabObject {
    COMPONENT(RescueTarget, NaturalPrefabObject)
public:
    NESTED_ENUM(ActType, Exausted = 0, Dead = 1);
    struct ActPair {
        int EntityType = 0;
        ActType Act = ActType::Dead;

        FIELDS(EntityType, Act)
    };

    static constexpr float WalkSpeed = 180;
    static constexpr float WalkSeconds = 10;
    static constexpr float ThanksSeconds = 3;

    ActType GetActType() const { return _actType; }
    /// A repeatable number of its tile, which picks its pose, costume and way out.
    int TileKey() const;
    /// Lies still in one of the fallen poses.
    void FallDown(int randomKey);
    void OnRemoved(bool fastRemove) override;
    bool IsBeingRescued() const { return _rescued.IsRunning(); }

protected:
    void OnAwake() override;
    void OnSetEntity() override;
    void OnUpdateEntityId() override;

private:
    Routine CoRescued();
    void ShowMessage();

    std::vector<ActPair> _actTypes;
    ActType _actType = ActType::Dead;
    Ref<HumanBehavior> _humanBehavior;
    const std::array<const char*, 6> _fallDownMotions = {"Barehand_Die",  "Onehand_Die_A", "Onehand_Die_B",
                                                         "Onehand_Die_C", "Onehand_Die_D", "Onehand_Die_E"};
    RoutineHandle _rescued;
};

} // namespace Tarvish
