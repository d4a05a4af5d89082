// One member of the party: who, whether they lead or have only been invited, and their life, stamina, tile and
// island as their last status told, or as their figure shows while it is in the local world.
#pragma once

#include "core/maths/Point2.h"
#include "engine/base/Event.h"
#include "engine/base/Owner.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>

namespace Tarvish {

class Gauge;
class PlayerBehavior;
class PlayerInfo;

namespace Messages {
struct PartierStatus;
}

} // namespace Tarvish

namespace Tarvish::Logic::Party {

class Member : public Owner {
public:
    using Info = std::shared_ptr<const PlayerInfo>;

    /// Asks the gateway who the member is.
    Member(std::string entityId, bool isLeader, bool isAccepted);

    Event<const Info&> PlayerInfoUpdated;

    void SetStatus(const Messages::PartierStatus& status);
    void SetPlayer(PlayerBehavior* player);
    PlayerBehavior* Player() const { return _player.Get(); }

    float Life() const;
    float Stamina() const;
    static float GetGaugeRatio(const Gauge& gauge);
    bool IsAlive() const { return Life() > 0; }
    bool IsOffline() const;
    bool IsLocalPlayer() const;

    std::string EntityId;
    std::string RegionId;
    bool IsLeader = false;
    bool IsAccepted = false;
    Point2 Tile;
    /// Absent until the gateway answers.
    Info PlayerInfo;
    std::string RegionName;

private:
    float _life = 0;
    float _stamina = 0;
    /// The status counts as online until then; 0 when it said offline.
    double _expiresAt = 0;
    Ref<PlayerBehavior> _player;
};

} // namespace Tarvish::Logic::Party
