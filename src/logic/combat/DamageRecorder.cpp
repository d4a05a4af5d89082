/*
 * Counts the local player's hits into an array indexed by record type, then derives the damage per
 * second and the rates from it. Add feeds it one message at a time, and Start, which the
 * constructor also calls, resets both the start time and the counters.
 */
#include "logic/combat/DamageRecorder.h"

#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "net/messages/combat/Combat.h"

namespace Tarvish {

using Shared::Battle::DamageEffects;
using Type = DamageRecorder::DamageRecordType;

DamageRecorder::DamageRecorder() {
    Start();
}

void DamageRecorder::Start() {
    _combatStartTime = static_cast<float>(Time::Now());
    _targetDamageRecord.fill(0);
}

void DamageRecorder::Add(const Messages::Damaged& msg) {
    const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
    // Hits by others, and any hit while there is no local player, are ignored.
    if (!me || msg.AttackerId != me->EntityId) return;
    const auto count = [this](Type type, int amount = 1) { _targetDamageRecord[static_cast<int>(type)] += amount; };
    count(Type::Damage, msg.Damage.Value);
    // Misses count as attacks too, which the hit rate relies on; beyond that a hit enters at most
    // one of the counters below.
    count(Type::AttackCount);
    // Only a hit with that one effect counts as it.
    if (msg.Damage.Value < 1)
        count(Type::MissCount);
    else if (msg.Damage.Effects == DamageEffects::Blow)
        count(Type::BlowCount);
    else if (msg.Damage.Effects == DamageEffects::KnockBack)
        count(Type::FlinchCount);
    else if (msg.Damage.Effects == DamageEffects::Critical)
        count(Type::CriticalCount);
}

std::string DamageRecorder::GetResult() const {
    return DamageRecordToString(_targetDamageRecord, _combatStartTime);
}

std::string DamageRecorder::DamageRecordToString(const Record& record, float startTime) {
    const auto at = [&](Type type) { return record[static_cast<int>(type)]; };
    const double elapsed = Time::Now() - startTime;
    // A double, so that the rates are not cut to whole numbers: 20 attacks with 5 misses and 3
    // crits give 0.75 and 0.15.
    const double attacks = at(Type::AttackCount);
    const double dps = at(Type::Damage) / elapsed;
    const double hit = (attacks - at(Type::MissCount)) / attacks;
    const double crit = at(Type::CriticalCount) / attacks;
    return L10N::T::Format(
        "{0} damage / {1:0.0} sec\n{2} atk, {3} miss, {4} crit\nDPS: {5:0.0} / Hit: {6:P1} / Crit: {7:P1}",
        at(Type::Damage), elapsed, at(Type::AttackCount), at(Type::MissCount), at(Type::CriticalCount), dps, hit, crit);
}

} // namespace Tarvish
