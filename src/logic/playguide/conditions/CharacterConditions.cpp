/*
 * Interrupts the guide when something happens to the local character or near it.
 * FindAnimalCondition polls from Process, while the others add a handler on registering, compare
 * what the event brings with Param or constructor arguments, and remove the handler on
 * unregistering. Kills, death and gauges go through LocalCharacterCondition, which holds the
 * character and leaves the choice of event to Subscribe. The remaining conditions listen to
 * singleton systems.
 */
#include "logic/playguide/conditions/CharacterConditions.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/text/Strings.h"
#include "core/values/Gauge.h"
#include "engine/base/Time.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/playguide/Util.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/status/StatusEffectSystem.h"
#include "net/messages/shop/RewardEffects.h"

#include <algorithm>

namespace Tarvish::Logic::PlayGuide {

void FindAnimalCondition::OnRegister() {
    _typeId = Strings::TryInt(Param).value_or(0);
}

void FindAnimalCondition::Process() {
    // Limits the world search to once a second. The time is stored before searching, so a search
    // that finds nothing also waits its second.
    if (Time::Now() - _prevTime < 1) return;
    _prevTime = Time::Now();
    if (Util::CheckNearAnimal(_typeId)) Interrupt();
}

void LocalCharacterCondition::OnRegister() {
    // Without a local player at this moment nothing is subscribed, and OnUnregister then has
    // nothing to remove.
    _character = PlayerBehavior::LocalPlayer();
    if (_character) Subscribe(*_character);
}

void LocalCharacterCondition::OnUnregister() {
    // The base does not know which event a subclass chose, so it clears all four that the
    // subclasses use. A subclass that listens to another event must have it added here.
    if (_character) {
        _character->KilledAnimal.RemoveAll(this);
        _character->KilledPlayer.RemoveAll(this);
        _character->Died.RemoveAll(this);
        _character->SurvivalGaugeUpdated.RemoveAll(this);
    }
    _character = nullptr;
}

void KillAnimalCondition::Subscribe(CharacterBehavior& character) {
    character.KilledAnimal.Add(this, &KillAnimalCondition::OnKilled);
}

void KillAnimalCondition::OnKilled(AnimalBehavior* animal) {
    // The id is compared as text, not as a number: Param "12" matches type 12, "012" does not.
    if (animal && (Param.empty() || Strings::EqualsIgnoreCase(std::to_string(animal->EntityTypeId), Param)))
        Interrupt();
}

void KillPlayerCondition::Subscribe(CharacterBehavior& character) {
    character.KilledPlayer.Add(this, [this](PlayerBehavior*) { Interrupt(); });
}

void PlayerDeadCondition::Subscribe(CharacterBehavior& character) {
    character.Died.Add(this, [this](CharacterBehavior*, bool) { Interrupt(); });
}

GaugeCondition::GaugeCondition(float ratio, int value, std::string_view direction)
    : _baseRatio(ratio), _baseValue(value), _high(Strings::EqualsIgnoreCase(direction, "high")) {}

void GaugeCondition::Subscribe(CharacterBehavior& character) {
    character.SurvivalGaugeUpdated.Add(this, &GaugeCondition::OnUpdated);
}

void GaugeCondition::OnUpdated(CharacterBehavior* character) {
    if (!character) return;
    const Gauge& gauge = character->GetGauge(Param);
    const float max = gauge.Max();
    // Guards the division below, and also skips the test against the plain value.
    if (max <= 0) return;
    const float value = gauge.Get();
    // With ratio 0.3 and a direction other than "high", 25 of 100 passes because 0.3 >= 0.25.
    // Returning here keeps one update from interrupting twice when the value threshold holds too.
    if (_baseRatio >= 0 && Holds(_baseRatio, value / max)) {
        Interrupt();
        return;
    }
    if (_baseValue >= 0 && Holds(static_cast<float>(_baseValue), value)) Interrupt();
}

StatusEffectCondition::StatusEffectCondition(std::string_view ids) {
    // Leaves the list unset, which OnAdded reads as any effect.
    if (ids.empty()) return;
    _effectIds.emplace();
    for (const std::string& id : Strings::Split(ids, '|')) _effectIds->emplace_back(Strings::Trim(id));
}

void StatusEffectCondition::OnRegister() {
    StatusEffectSystem::Instance()->StatusEffectAdded.Add(this, &StatusEffectCondition::OnAdded);
}

// Unregistering allows for a system that no longer exists, whereas registering relies on it being
// there.
void StatusEffectCondition::OnUnregister() {
    if (StatusEffectSystem::HasInstance()) StatusEffectSystem::Instance()->StatusEffectAdded.RemoveAll(this);
}

void StatusEffectCondition::OnAdded(const std::string& entityId, const std::string& effectId) {
    if (entityId != GameManager::PlayerId) return;
    const bool listed =
        !_effectIds || _effectIds->empty() || std::ranges::any_of(*_effectIds, [&](const std::string& id) {
            return Strings::EqualsIgnoreCase(id, effectId);
        });
    if (listed) Interrupt();
}

void TamingSucceedCondition::OnRegister() {
    StatisticsSystem::Instance()->Rewarded.Add(this, &TamingSucceedCondition::OnRewarded);
}

void TamingSucceedCondition::OnUnregister() {
    if (StatisticsSystem::HasInstance()) StatisticsSystem::Instance()->Rewarded.RemoveAll(this);
}

void TamingSucceedCondition::OnRewarded(const Messages::Rewarded& rewarded) {
    if (rewarded.Effect && rewarded.Effect.As<Messages::TamingCompletedEffect>()) Interrupt();
}

void PetDeadCondition::OnRegister() {
    PlayGuideSystem::Instance()->ExternalEventOccured.Add(this, &PetDeadCondition::OnEvent);
}

void PetDeadCondition::OnUnregister() {
    if (PlayGuideSystem::HasInstance()) PlayGuideSystem::Instance()->ExternalEventOccured.RemoveAll(this);
}

void PetDeadCondition::OnEvent(const std::string& type, const std::string& parameter) {
    // Both words must match exactly, case included, unlike the text comparisons elsewhere in these
    // conditions.
    if (type == "pet" && parameter == "dead") Interrupt();
}

} // namespace Tarvish::Logic::PlayGuide
