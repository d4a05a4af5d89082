// A structure's seats: shows players at its nodes "Attachment_Player..." while their positions stay where they are.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class PlayerBehavior;

class PlayerAttachedProp : public Component {
    COMPONENT(PlayerAttachedProp, Component)

public:
    /// Seats the player on the nearest seat, if there is room.
    void Attach(PlayerBehavior& player);
    /// `snapToExit` moves the local player to the node "Attachment_Exit".
    void Detach(PlayerBehavior& player, bool snapToExit);
    bool Holds(const PlayerBehavior& player) const;

private:
    struct AttachedPlayer {
        Ref<PlayerBehavior> Player;
        Ref<Node> Seat;
        Vector3 AttachedAt;
        Vector3 RestorePosition;
        Quaternion RestoreRotation;

        bool IsStillSeated() const;
        void RestoreMesh() const;
    };

    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    /// After the players' own root motion.
    int UpdateOrder() const override { return 5; }
    void Release(int index);
    void Loop(const std::string& animation);

    std::string _attachedAnimName;
    std::string _detachedAnimName;
    int _maxPlayerCount = 1;
    int _minPlayerCountToPlayAnim = 1;

    std::vector<AttachedPlayer> _players;
};

} // namespace Tarvish
