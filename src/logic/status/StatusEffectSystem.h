// Keeps the status effects of every entity that the server reports. The local player's lists apply at once; other
// entities' wait for the delayed clock that moves them, so that effects change in step with what the player sees.
#pragma once

#include "app/GameSystem.h"
#include "logic/status/StatusEffects.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Tarvish {

namespace Network {
struct PacketHeader;
}

class StatusEffectSystem : public GameSystem<StatusEffectSystem> {
    COMPONENT(StatusEffectSystem, GameSystem)

public:
    using StatusEffects = Logic::StatusEffects;
    using StatusEffect = Logic::StatusEffect;

    /// The local player's, made empty when absent.
    StatusEffects& GetStatusEffects();
    /// Null for an entity without effects; creates nothing.
    StatusEffects* GetStatusEffects(const std::string& entityId);
    const StatusEffect* GetStatusEffect(std::string_view effectId, std::optional<int> level = {});
    /// The local player's effect that a shop commodity's first status-effect content grants; null without one.
    const StatusEffect* GetStatusEffectFromCommodity(const std::string& commodityId);
    const StatusEffect* GetStatusEffect(const std::string& entityId, std::string_view effectId,
                                        std::optional<int> level = {});
    void SetStatusEffects(const Messages::StatusEffects& record);
    /// Forgets them without notices, with whatever was still to come.
    void RemoveEffects(const std::string& entityId);

    Event<StatusEffects*> StatusEffectsUpdated;
    Event<const std::string&, const std::string&> StatusEffectAdded;
    Event<const std::string&, const std::string&> StatusEffectRemoved;

private:
    void OnAwake() override;
    void OnUpdate() override;
    void OnMainSceneLoaded();
    void OnRecord(const Messages::StatusEffects& record, const Network::PacketHeader& header);
    StatusEffects& SetFor(const std::string& entityId);

    std::map<std::string, std::unique_ptr<StatusEffects>> _effects;
    std::vector<std::pair<float, Messages::StatusEffects>> _pending;
};

} // namespace Tarvish
