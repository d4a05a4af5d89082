/*
 * Holds the server's damage records until their time comes, then plays them on the victim and
 * tells listeners. Add aims the attacker's shot at once and queues the record; Update, called
 * regularly, plays what is due and gives control back when the reaction clip is over. A hit on the
 * local player may start a blow or a knock-back, and both end in LoseControl, which sets the
 * deadline that Update later clears.
 */
#include "logic/combat/DamagedProcesser.h"

#include "actors/animation/PlayerAnimationClipManager.h"
#include "actors/animation/PlayerAnimationCondition.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "logic/combat/DamageableEntities.h"
#include "net/Connections.h"

namespace Tarvish::Logic::Combat {
namespace {

constexpr std::string_view BlowClip = "Barehand_DamageBlow";

std::string LocalPlayerId() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    return player ? player->EntityId : std::string();
}

} // namespace

void DamagedProcesser::Add(const Messages::Damaged& damaged) {
    if (const DamageableEntity::Ptr attacker = _entities.Get(damaged.AttackerId); IsPresent(attacker))
        attacker->SetPreDamaged(damaged);
    _list.push_back(damaged);
}

void DamagedProcesser::Update() {
    if (!_list.empty()) {
        const Network::Connection& connection = Connections::Frontend();
        const double predicted = connection.GetPredictedServerTime();
        const double buffered = connection.GetBufferedServerTime();
        const std::string me = LocalPlayerId();
        for (auto it = _list.begin(); it != _list.end();) {
            const bool own = !me.empty() && it->AttackerId == me;
            if (it->EventAt < (own ? predicted : buffered)) {
                // Taken out of the list before it is played, because handlers run inside Play. The
                // iterator already stands on the next record, and a list keeps it valid if a
                // handler adds more.
                const Messages::Damaged due = std::move(*it);
                it = _list.erase(it);
                Play(due);
            } else {
                ++it;
            }
        }
    }
    if (_controllLostUntil && Time::Now() >= *_controllLostUntil) _controllLostUntil.reset();
}

// Both entities are looked up again, since either may have gone while the record waited. The event
// is raised even when the victim is no longer there.
void DamagedProcesser::Play(const Messages::Damaged& damaged) {
    const DamageableEntity::Ptr attacker = _entities.Get(damaged.AttackerId);
    const DamageableEntity::Ptr victim = _entities.Get(damaged.VictimId);
    if (IsPresent(victim)) victim->OnTakeDamage(damaged.Damage, attacker);
    const std::string me = LocalPlayerId();
    if (!me.empty() && damaged.VictimId == me) {
        using enum Shared::Battle::DamageEffects;
        // A hit that carries both effects plays as a blow only.
        if (HasFlag(damaged.Damage.Effects, Blow))
            this->Blow(attacker);
        else if (HasFlag(damaged.Damage.Effects, KnockBack))
            this->KnockBack(damaged.Damage.Direction);
    }
    Damaged.Raise(damaged);
}

void DamagedProcesser::Blow(const DamageableEntity::Ptr& attacker) {
    // A reaction under way is neither restarted nor prolonged by further hits.
    if (_controllLostUntil) return;
    // LoseControl reads the clip's length without a test, so a missing clip has to end the
    // reaction here.
    if (!PlayerAnimationClipManager::Instance()->GetPlayerAnimationClipInfo(BlowClip)) return;
    if (IsPresent(attacker) && PlayerController::HasInstance())
        PlayerController::Instance()->RotateToPosition(attacker->GetCurrentPosition(), true);
    LoseControl(std::string(BlowClip));
}

// Joins a prefix for the weapon and a letter for the side: Left with TWOHAND gives
// "Twohand_Damage_E". Frameworks not named below use the one-handed clips.
std::string DamagedProcesser::KnockBackClip(Shared::Battle::DamageDirection direction, int weaponFramework) {
    using enum Shared::Battle::DamageDirection;
    std::string_view suffix;
    switch (direction) {
    case Front: suffix = "S"; break;
    case Back: suffix = "N"; break;
    case Left: suffix = "E"; break;
    case Right: suffix = "W"; break;
    default: return {};
    }
    std::string_view prefix = "Onehand_Damage";
    const auto framework = static_cast<WeaponFramework>(weaponFramework);
    if (framework == WeaponFramework::LANCE || framework == WeaponFramework::TWOHAND)
        prefix = "Twohand_Damage";
    else if (framework == WeaponFramework::CHAINSAW)
        prefix = "Chainsaw_Damage";
    return std::string(prefix) + "_" + std::string(suffix);
}

void DamagedProcesser::KnockBack(Shared::Battle::DamageDirection direction) {
    if (_controllLostUntil) return;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return;
    const std::string clip = KnockBackClip(direction, static_cast<int>(player->CurrentWeaponFramework()));
    if (clip.empty() || !PlayerAnimationClipManager::Instance()->GetPlayerAnimationClipInfo(clip)) return;
    LoseControl(clip);
}

// The clip must exist. At time 120.0 a clip of 1.5 seconds sets the deadline to 121.5, and it is
// set before the event so that handlers already find it in ControllLostUntil.
void DamagedProcesser::LoseControl(const std::string& clipName) {
    const PlayerAnimationClipInfo* clip = PlayerAnimationClipManager::Instance()->GetPlayerAnimationClipInfo(clipName);
    _controllLostUntil = static_cast<float>(Time::Now() + clip->Length);
    if (PlayerController::HasInstance()) {
        PlayerController::Instance()->StopMove();
        PlayerController::MotionUpdater().Motion(clipName, {.Time = 0, .PlaybackRate = 1});
    }
    ControllLost.Raise(*_controllLostUntil);
}

} // namespace Tarvish::Logic::Combat
