#include "logic/status/StatusEffectSystem.h"
#include "actors/pets/PetManager.h"

#include "logic/shop/ShopSystem.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "engine/base/Time.h"
#include "net/Connections.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(StatusEffectSystem);

void StatusEffectSystem::OnAwake() {
    Connections::Frontend().On<Messages::StatusEffects>(this, &StatusEffectSystem::OnRecord);
    // Screens and effects may ask for the system where no game runs; making a game manager there would start it,
    // and its start makes every system afresh under whoever subscribed to the old ones.
    if (!GameManager::HasInstance()) return;
    // A local island gives no status effects; an online server lists them on arrival.
    GameManager::Instance()->AddOnReady(this, [] {
        if (GameManager::ClusterMode == ClusterMode::Online) Connections::Frontend().Send(Messages::GetStatusEffects{});
    });
    GameManager::Instance()->MainSceneLoaded.Add(this, &StatusEffectSystem::OnMainSceneLoaded);
}

void StatusEffectSystem::OnMainSceneLoaded() {
    if (PlayerManager::HasInstance())
        PlayerManager::Instance()->PlayerDisappeared.Add(
            this, [this](PlayerBehavior* player) { RemoveEffects(player->EntityId); });
    if (ArtifactManager::HasInstance())
        ArtifactManager::Instance()->Removed.Add(this,
                                                 [this](Artifact* artifact) { RemoveEffects(artifact->EntityId); });
    if (AnimalManager::HasInstance())
        AnimalManager::Instance()->AnimalDisappeared.Add(
            this, [this](AnimalBehavior* animal) { RemoveEffects(animal->EntityId); });
    if (PetManager::HasInstance())
        PetManager::Instance()->PetDisappeared.Add(this,
                                                   [this](AnimalBehavior* animal) { RemoveEffects(animal->EntityId); });
}

StatusEffectSystem::StatusEffects& StatusEffectSystem::GetStatusEffects() {
    return SetFor(GameManager::PlayerId);
}

StatusEffectSystem::StatusEffects* StatusEffectSystem::GetStatusEffects(const std::string& entityId) {
    const auto found = _effects.find(entityId);
    return entityId.empty() || found == _effects.end() ? nullptr : found->second.get();
}

const StatusEffectSystem::StatusEffect* StatusEffectSystem::GetStatusEffect(std::string_view effectId,
                                                                            std::optional<int> level) {
    return GetStatusEffects().GetStatusEffect(effectId, level);
}

const StatusEffectSystem::StatusEffect*
StatusEffectSystem::GetStatusEffectFromCommodity(const std::string& commodityId) {
    auto* commodity = ShopSystem::Instance()->GetCommodity(commodityId);
    if (!commodity || commodity->Contents().StatusEffects.empty()) return nullptr;
    return GetStatusEffect(commodity->Contents().StatusEffects.front().status_effects_id);
}

const StatusEffectSystem::StatusEffect*
StatusEffectSystem::GetStatusEffect(const std::string& entityId, std::string_view effectId, std::optional<int> level) {
    StatusEffects* effects = GetStatusEffects(entityId);
    return effects ? effects->GetStatusEffect(effectId, level) : nullptr;
}

void StatusEffectSystem::SetStatusEffects(const Messages::StatusEffects& record) {
    SetFor(record.EntityId).SetStatusEffects(record.EntityId, record._StatusEffects);
}

void StatusEffectSystem::RemoveEffects(const std::string& entityId) {
    _effects.erase(entityId);
    std::erase_if(_pending, [&](const auto& entry) { return entry.second.EntityId == entityId; });
}

StatusEffectSystem::StatusEffects& StatusEffectSystem::SetFor(const std::string& entityId) {
    auto& slot = _effects[entityId];
    if (!slot) {
        slot = std::make_unique<StatusEffects>(entityId);
        slot->StatusEffectsUpdated.Add(this, [this](StatusEffects* set) { StatusEffectsUpdated.Raise(set); });
        slot->StatusEffectAdded.Add(
            this, [this](const std::string& entity, const std::string& id) { StatusEffectAdded.Raise(entity, id); });
        slot->StatusEffectRemoved.Add(
            this, [this](const std::string& entity, const std::string& id) { StatusEffectRemoved.Raise(entity, id); });
    }
    return *slot;
}

void StatusEffectSystem::OnRecord(const Messages::StatusEffects& record, const Network::PacketHeader& header) {
    // Before the avatar appears, the session's own id tells the local player's lists apart.
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    const std::string& localId = local ? local->EntityId : GameManager::PlayerId;
    if (record.EntityId == localId) {
        SetStatusEffects(record);
        return;
    }
    const double late = header.Time - Connections::Frontend().GetBufferedServerTime();
    _pending.emplace_back(static_cast<float>(Time::Now() + late), record);
}

void StatusEffectSystem::OnUpdate() {
    const float now = static_cast<float>(Time::Now());
    // Lists that fall due together apply in the order they came, so the newest of an entity's lists is what stays.
    // Each is taken out before it applies, since its handlers may forget an entity and with it what is still to come.
    const auto isDue = [now](const auto& entry) { return entry.first < now; };
    for (auto due = std::ranges::find_if(_pending, isDue); due != _pending.end();
         due = std::ranges::find_if(_pending, isDue)) {
        const Messages::StatusEffects record = std::move(due->second);
        _pending.erase(due);
        SetStatusEffects(record);
    }
}

} // namespace Tarvish
