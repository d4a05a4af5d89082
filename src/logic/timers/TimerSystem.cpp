/*
 * Holds the list of running timers and checks it against the clock at each update. Timers enter
 * through Register, whether started locally or by the server's StartTimer. Server messages and the
 * local player's mishaps merely call Stop on them; the next update takes stopped timers off the
 * list and reports those of the local player that have a subject. Stopping raises handlers that
 * may register other timers, so loops that stop timers walk a copy of the list.
 */
#include "logic/timers/TimerSystem.h"

#include "actors/ObjectManager.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "logic/combat/CombatSystem.h"
#include "net/Connections.h"
#include "net/messages/interaction/Timers.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(TimerSystem);

namespace {

using Logic::Timer::Shares;

constexpr std::string_view WarpholeSubject = "occupy_cargo_warphole";
constexpr std::string_view WarpholeIcon = "act_occupy_warphole";

void PlayOnLocalPlayer(std::string motion, MotionRequest request) {
    if (PlayerController::HasInstance()) PlayerController::MotionUpdater().Motion(std::move(motion), request);
}

} // namespace

void TimerSystem::OnAwake() {
    auto& frontend = Connections::Frontend();
    frontend.On<Messages::StartTimer>(this, &TimerSystem::OnStartTimer);
    frontend.On<Messages::TimerEnded>(
        this, [this](const Messages::TimerEnded& record) { Stop(record.EntityId, record.Subject); });
    frontend.On<Messages::Canceled>(this, [this](const Messages::Canceled&) {
        // The server's cancel stops all of the local player's timers, whatever their Condition
        // allows.
        for (const TimerPtr& timer : std::vector(_timers))
            if (IsLocalPlayers(*timer)) timer->Stop(true);
    });
    GameManager::Instance()->MainSceneLoaded.Add(this, &TimerSystem::OnMainSceneLoaded);
}

void TimerSystem::OnMainSceneLoaded() {
    if (PlayerController::HasInstance())
        PlayerController::Instance()->MoveStarted.Add(this,
                                                      [this] { StopLocalPlayerTimer(InterruptCondition::MoveStart); });
    // The local avatar is replaced by every appear record of the server, so follow whichever is the present one.
    auto watch = [this](PlayerBehavior* player) {
        if (!player || !player->IsLocalPlayer()) return;
        player->TakenDamage.Add(this, [this] { StopLocalPlayerTimer(InterruptCondition::TakeDamage); });
        player->Died.Add(this, [this] { StopLocalPlayerTimer(InterruptCondition::Dead); });
    };
    if (PlayerManager::HasInstance()) PlayerManager::Instance()->PlayerAppeared.Add(this, watch);
    // An avatar that is already there is watched directly, without waiting for its next
    // appearance.
    watch(PlayerBehavior::LocalPlayer());
    if (GameManager::ClusterMode == ClusterMode::Online)
        CombatSystem::Instance()->DamagedProcesser().ControllLost.Add(
            this, [this] { StopLocalPlayerTimer(InterruptCondition::Blow); });
}

void TimerSystem::Register(const TimerPtr& timer) {
    if (!timer) return;
    // Timers without a subject run side by side: they neither stop others nor are stopped by a
    // newcomer.
    if (!timer->Subject) {
        _timers.push_back(timer);
        return;
    }
    for (const TimerPtr& other : std::vector(_timers)) {
        // Already listed: adding it again would make the update handle it twice.
        if (other == timer) return;
        if (other->EntityId == timer->EntityId && other->Subject) other->Stop(true);
    }
    _timers.push_back(timer);
}

TimerSystem::TimerPtr TimerSystem::FindTimer(std::string_view entityId, std::string_view subject) const {
    if (entityId.empty() && subject.empty()) return nullptr;
    const auto found = std::ranges::find_if(_timers, [&](const TimerPtr& timer) {
        return timer->EntityId == entityId && timer->Subject.value_or("") == subject;
    });
    return found == _timers.end() ? nullptr : *found;
}

bool TimerSystem::Stop(std::string_view entityId, std::string_view subject) {
    // The shared pointer keeps the timer alive while its handlers run.
    const TimerPtr timer = FindTimer(entityId, subject);
    if (!timer) return false;
    timer->Stop(true);
    return true;
}

void TimerSystem::StopLocalPlayerTimer(InterruptCondition condition) {
    for (const TimerPtr& timer : std::vector(_timers))
        if (IsLocalPlayers(*timer) && Shares(timer->Condition, condition)) timer->Stop(true);
}

bool TimerSystem::HasTimerExceptPostProcess() const {
    return std::ranges::any_of(_timers,
                               [](const TimerPtr& timer) { return timer->Subject.value_or("") != PostProcessSubject; });
}

TimerSystem::TimerPtr TimerSystem::SetGaugeAndPlayMotion(float duration, std::string icon, std::string motion,
                                                         std::string subject, std::string equip) {
    auto timer = std::make_shared<Timer>(std::move(subject), duration, 0.0f, InterruptCondition::All);
    // Without a gauge only the icon is skipped; the timer is registered and the motion plays all
    // the same.
    if (auto* gauge = Timer::Play<IconProgressGauge>(timer)) gauge->AddIcon(icon);
    PlayOnLocalPlayer(std::move(motion), {.Time = duration, .ForceTransition = true, .Equip = std::move(equip)});
    return timer;
}

TimerSystem::TimerPtr TimerSystem::SetGaugeAndPlayMotion(float duration, const ItemIcon& icon, std::string motion,
                                                         std::string subject, std::string equip) {
    auto timer = std::make_shared<Timer>(std::move(subject), duration, 0.0f, InterruptCondition::All);
    if (auto* gauge = Timer::Play<IconProgressGauge>(timer)) gauge->AddIcon(icon);
    PlayOnLocalPlayer(std::move(motion), {.Time = duration, .ForceTransition = true, .Equip = std::move(equip)});
    return timer;
}

void TimerSystem::OnStartTimer(const Messages::StartTimer& record) {
    Node* object = ObjectManager::FindObject(record.EntityId);
    // Timers of objects not present on this client are dropped.
    if (!object) return;
    const float total = record.Time + record.AdditionalTime;
    // Time 4, AdditionalTime 1 and Current 2 give 2 / 5 = 0.4: the gauge opens at 40% with 3
    // seconds to go. A total of 0 is kept out of the division.
    const float ratio = total > 0 ? record.Current / total : 0;
    auto timer = std::make_shared<Timer>(record.EntityId, record.Subject, total, ratio, InterruptCondition::All);
    const bool warphole = record.Subject == WarpholeSubject;
    if (auto* gauge = Timer::Play<IconProgressGauge>(timer)) {
        gauge->AddIcon(std::string(warphole ? WarpholeIcon : ItemIcon::Unknown));
        gauge->SetTarget(object);
    }
    if (warphole) PlayOnLocalPlayer("Occupy_Try", {.Time = total, .ForceTransition = true});
}

bool TimerSystem::IsLocalPlayers(const Timer& timer) {
    return timer.EntityId == GameManager::PlayerId;
}

void TimerSystem::OnUpdate() {
    const float now = Timer::Now();
    const float previous = std::exchange(_previousTime, now);
    // Backwards, so that erasing the present entry shifts only those already visited.
    for (std::size_t i = _timers.size(); i-- > 0;) {
        // One erase can remove several entries: if a timer without a subject is listed at both 2
        // and 3 of four, handling 3 leaves two entries, and 2 is past the end.
        if (i >= _timers.size()) continue;
        // A copy rather than a reference, because handlers may grow the list and the erase below
        // drops its entry.
        const TimerPtr timer = _timers[i];
        if (!timer->IsStop) {
            // True for one update only: going from 9.9 to 10.0 reports a start at 10.0, and the
            // next update, with previous at 10.0, does not. A timer that joins partway through,
            // begun before the previous update, is not announced.
            if (previous < timer->Since && timer->Since <= now && IsLocalPlayers(*timer) && timer->Subject)
                StartSubjectProgress.Raise(*timer->Subject);
            if (now > timer->Until || (timer->InterruptAt > 0 && now > timer->InterruptAt)) timer->Stop(true);
        }
        // Asked again after Stop, since a handler of Finished may have restarted the timer; it
        // then stays listed. This also catches timers stopped elsewhere since the last update.
        if (!timer->IsStop) continue;
        std::erase(_timers, timer);
        if (!IsLocalPlayers(*timer) || !timer->Subject) continue;
        if (!timer->IsInterrupt && timer->Subject == WarpholeSubject) PlayOnLocalPlayer("Occupy_Success", {});
        // Comes after the erase, so handlers no longer find the timer in the list. The flag is
        // true when it stopped before Until.
        FinishedSubjectProgress.Raise(*timer->Subject, timer->IsInterrupt);
    }
}

} // namespace Tarvish
