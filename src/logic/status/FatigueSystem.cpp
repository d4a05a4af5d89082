/*
 * Collects fatigue from three sources: velocity records from the server, the player's abilities
 * and the local avatar's gauge. Each of their events leads to UpdateFatigue, which sums the rate
 * and refreshes the gauge with its thresholds. The level is derived separately, once a frame, from
 * that stored gauge, so FatigueLevelChanged can follow FatigueUpdated a little later.
 */
#include "logic/status/FatigueSystem.h"

#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/status/StatusEffectSystem.h"
#include "net/Connections.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(FatigueSystem);

namespace {

using Derived = Shared::Ability::Derived;

/// The body's resistances, which the unstable ground of each biome calls on.
const bool resistancesNamed = L10N::T::NameEnumerators({{Derived::HeatResistant, "더위 저항"},
                                                        {Derived::ColdResistant, "추위 저항"},
                                                        {Derived::HumidResistant, "습기 저항"},
                                                        {Derived::ScorchingSunResistant, "뙤약볕 저항"},
                                                        {Derived::GaleResistant, "강풍 저항"},
                                                        {Derived::SnowstormResistant, "눈보라 저항"},
                                                        {Derived::PoisonResistant, "독 저항"},
                                                        {Derived::VolcanicHeatResistant, "화산열 저항"}});

constexpr std::string_view FatigueGauge = "fatigue";
/// BeforeDanger begins this much of the ratio below Danger, but never below Warning.
constexpr float BeforeDangerMargin = 0.1f;

} // namespace

// The -1 is passed straight on to Fatigue::SetGauge, which then picks its own fallback threshold.
int FatigueSystem::DerivedAbility(Shared::Ability::Derived ability) {
    if (!StatisticsSystem::HasInstance()) return -1;
    const auto& abilities = StatisticsSystem::Instance()->Statistics().DerivedsAbilities;
    const auto found = abilities.find(ability);
    return found == abilities.end() ? -1 : static_cast<int>(found->second);
}

void FatigueSystem::OnAwake() {
    Connections::Frontend().On<Messages::FatigueVelocities>(this, &FatigueSystem::OnVelocities);
    StatisticsSystem::Instance()->StatisticsUpdated.Add(this, &FatigueSystem::UpdateFatigue);
    GameManager::Instance()->MainSceneLoaded.Add(this, &FatigueSystem::OnMainSceneLoaded);
}

void FatigueSystem::OnMainSceneLoaded() {
    // The server's appear record replaces the local avatar, so follow each one.
    if (PlayerManager::HasInstance())
        PlayerManager::Instance()->PlayerAppeared.Add(this, [this](PlayerBehavior* player) { Watch(player); });
    // The avatar may have appeared before this subscription. Watch ignores a null player.
    Watch(PlayerBehavior::LocalPlayer());
}

void FatigueSystem::Watch(CharacterBehavior* player) {
    auto* local = dynamic_cast<PlayerBehavior*>(player);
    if (!local || !local->IsLocalPlayer()) return;
    // Removing first keeps an avatar that is watched twice from being subscribed twice.
    local->SurvivalGaugeUpdated.Remove(this, &FatigueSystem::UpdateFatigue);
    local->SurvivalGaugeUpdated.Add(this, &FatigueSystem::UpdateFatigue);
    // The new avatar may already carry a gauge, so its first change event is not waited for.
    UpdateFatigue();
}

// Each record replaces the whole list of strains; a strain without a resistance entry gets 0.
void FatigueSystem::OnVelocities(const Messages::FatigueVelocities& record) {
    _fatigueVelocities.clear();
    for (const auto& [category, value] : record.Velocities) {
        const auto resistance = record.Resistances.find(category);
        _fatigueVelocities.push_back({.Category = category,
                                      .CategoryData = Yaml::FatigueCategoryYaml::Get(category),
                                      .Value = value,
                                      .Resistance = resistance != record.Resistances.end() ? resistance->second : 0});
    }
    _biomeFatigue = record.BiomeFatigue;
    const std::string effect = record.FatigueEffect.value_or("");
    // Raised only on a difference and after the new value is stored, so repeated records stay
    // silent and handlers read the new effect.
    if (_fatigueEffect.Value() != effect) {
        _fatigueEffect = effect;
        FatigueEffectChanged.Raise();
    }
    UpdateFatigue();
}

// Strains of 0.5 and 0.2, a status effect of -0.1 and a biome of 0.3 give a rate of 0.9. Without a
// local player or gauge the rate is still renewed, but the stored gauge stays as it was and
// FatigueUpdated is not raised.
void FatigueSystem::UpdateFatigue() {
    // The rate is the sum of what makes it up, whether or not the gauge has come yet.
    _fatigueVelocity = 0;
    for (const FatigueVelocity& velocity : _fatigueVelocities) _fatigueVelocity += velocity.Value;
    if (StatusEffectSystem::HasInstance())
        for (const Logic::StatusEffect& effect : StatusEffectSystem::Instance()->GetStatusEffects().List())
            _fatigueVelocity += effect.GetDetail(Shared::StatusEffect::EffectType::Survival, FatigueGauge);
    // A biome can only add to the rate; zero or negative values are left out.
    if (_biomeFatigue && _biomeFatigue->Velocity > 0) _fatigueVelocity += _biomeFatigue->Velocity;

    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return;
    const Gauge& gauge = player->GetGauge(std::string(FatigueGauge));
    if (gauge.IsNone()) return;
    _fatigue.SetGauge(gauge, DerivedAbility(Shared::Ability::Derived::FatigueCaution),
                      DerivedAbility(Shared::Ability::Derived::FatigueDanger));
    FatigueUpdated.Raise();
}

// Max has no entry in the four terms, so it is answered before indexing.
float FatigueSystem::GetFatigueLevelTerm(FatigueLevel level) const {
    return level == FatigueLevel::Max ? 1 : _fatigueLevelTerm[static_cast<int>(level)];
}

// Unlike Fatigue::GetState, this goes by ratios alone and no status effect plays a part.
FatigueSystem::FatigueLevel FatigueSystem::LevelOf(const Logic::Fatigue& fatigue, std::array<float, 4>& terms) {
    // Until the server has sent a fatigue gauge there is nothing to be tired of.
    if (!fatigue.HasGauge()) {
        terms = {0, 1, 1, 1};
        return FatigueLevel::Normal;
    }
    const float warning = fatigue.GetRatio(fatigue.Warning);
    const float danger = fatigue.GetRatio(fatigue.Danger);
    // With maximum 100, warning 60 and danger 90 the terms are 0, 0.6, 0.8 and 0.9, so a gauge at
    // 85 is BeforeDanger. With warning 85, BeforeDanger also begins at 0.85 and the Warning level
    // is passed over.
    terms = {0, Clamp01(warning), std::max(Clamp01(danger - BeforeDangerMargin), warning), Clamp01(danger)};
    const float ratio = Clamp01(fatigue.GetRatio(fatigue.Get()));
    // Climbs until the next term is not reached; stopping at 3 keeps the index inside the array.
    int level = 0;
    while (level < 3 && terms[level + 1] <= ratio) ++level;
    return static_cast<FatigueLevel>(level);
}

// The level starts as Max, which LevelOf does not return, so the first call raises the event even
// for Normal. The terms are refreshed even when the level stays the same.
void FatigueSystem::UpdateFatigueLevel() {
    const FatigueLevel level = LevelOf(_fatigue, _fatigueLevelTerm);
    if (level == _currentFatigueLevel) return;
    _currentFatigueLevel = level;
    FatigueLevelChanged.Raise(level);
}

} // namespace Tarvish
