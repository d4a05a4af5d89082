// The player's agreement to the service's engagement programme: kept on the device, reported to the game server, and
// the welcome's word on whether its one-time reward was already sent.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"

namespace Tarvish {

class EngagementSystem : public GameSystem<EngagementSystem> {
    COMPONENT(EngagementSystem, GameSystem)

public:
    static constexpr const char* AgreedKey = "engagement_agreed";

    Event<bool> AgreedChanged;
    bool EngagementRewardSent = false;

    /// False while the server has switched the programme off.
    bool Agreed() const;
    /// Ignored while switched off, or when nothing changes.
    void SetAgreed(bool agreed);
    void UpdateEngagement() const;

private:
    void OnAwake() override;
};

} // namespace Tarvish
