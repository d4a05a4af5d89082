/*
 * Puts the player's character to sleep after a stretch without activity, and wakes it on a press
 * or when something starts or stops keeping it awake. Events hooked up at the start add and remove
 * reasons in a set of flags, and the update counts time only while that set is empty. Falling
 * asleep and waking both go through one pair of methods, which tell the player controller and,
 * online, the server.
 */
#include "logic/playguide/SleepChecker.h"

#include "actors/control/PlayerController.h"
#include "app/GameManager.h"
#include "engine/base/Time.h"
#include "logic/combat/CombatSystem.h"
#include "logic/input/InputSystem.h"
#include "logic/input/InputTouch.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/timers/TimerSystem.h"
#include "net/Connections.h"
#include "net/messages/interaction/StatusEffects.h"
#include "render/camera/AccelerationChecker.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/events/EventCamera.h"

namespace Tarvish {

DEFINE_COMPONENT(SleepChecker, _sleepCheckTime);

namespace {
constexpr std::string_view AwayEffect = "away_from_keyboard";
} // namespace

void SleepChecker::OnStart() {
    // Leaves before any handler is added, so nothing here runs on events during the prologue.
    if (GameManager::IsPrologueMode) {
        GetNode()->Destroy();
        return;
    }
    if (PlayerController::HasInstance()) {
        PlayerController::Instance()->MoveStarted.Add(this, [this] { StopTimer(WhyCannotSleep::Move); });
        PlayerController::Instance()->MoveEnded.Add(this, [this] { ResumeTimer(WhyCannotSleep::Move); });
    }
    if (AccelerationChecker::HasInstance()) {
        AccelerationChecker::Instance()->BrokenEquilibrium.Add(this,
                                                               [this] { StopTimer(WhyCannotSleep::Acceleraction); });
        AccelerationChecker::Instance()->ComebackEquilibrium.Add(
            this, [this] { ResumeTimer(WhyCannotSleep::Acceleraction); });
    }
    UIBase::UIOpened.Add(this, [this] { StopTimer(WhyCannotSleep::UIOpen); });
    UIBase::UIClosed.Add(this, &SleepChecker::OnUIClosed);
    TimerSystem& timers = *TimerSystem::Instance();
    timers.StartSubjectProgress.Add(this, [this] { StopTimer(WhyCannotSleep::DoSomething); });
    timers.FinishedSubjectProgress.Add(this, [this] { ResumeTimer(WhyCannotSleep::DoSomething); });
    CombatSystem::Instance()->ChangedCombatMode.Add(this, [this](bool fighting) {
        fighting ? StopTimer(WhyCannotSleep::Battle) : ResumeTimer(WhyCannotSleep::Battle);
    });
    // The command can be null, so its events are hooked up only if it exists at this moment.
    if (const auto& command = Logic::PlayGuide::PlayGuideSystem::Instance()->Command) {
        command->GuideOfKBegin.Add(this, [this] { StopTimer(WhyCannotSleep::GuideOfK); });
        command->GuideOfKEnd.Add(this, [this] { ResumeTimer(WhyCannotSleep::GuideOfK); });
    }
    UIManager::OnLoadingCurtainHidden({this, [this] { ResumeTimer(WhyCannotSleep::Loading); }});
    EventCamera::Pressed.Add(this, &SleepChecker::OnPressed);
}

void SleepChecker::StopTimer(WhyCannotSleep reason) {
    if (_isSleep) Wake();
    _sleepTimer = 0;
    // Reasons are flags, not counts: two stops for the same reason are undone by a single resume.
    _whyCannotSleep |= reason;
}

// Ending one reason leaves the others in force: with Move and Battle set, the end of the fight
// still leaves Move blocking. The wait starts again from zero each time.
void SleepChecker::ResumeTimer(WhyCannotSleep reason) {
    if (_isSleep) Wake();
    _sleepTimer = 0;
    _whyCannotSleep &= ~reason;
}

void SleepChecker::OnUIClosed() {
    // Closing one of two stacked screens leaves the other open, and changes nothing.
    if (UIBase::HasOpenedUI()) return;
    ResumeTimer(WhyCannotSleep::UIOpen);
}

void SleepChecker::OnPressed(Node*, bool) {
    if (!IsActiveAndEnabled()) return;
    if (_isSleep) {
        // The press that wakes the character is spent on that: it neither walks nor picks.
        EventCamera::TakePress();
        Wake();
    }
    // Wake leaves the timer alone, so each caller must zero it; otherwise the next update could
    // find the wait already over and put the character straight back to sleep.
    _sleepTimer = 0;
}

void SleepChecker::OnUpdate() {
    if (_isSleep || _whyCannotSleep != WhyCannotSleep::None) return;
    // A held finger only pauses the count; it was the press that set it back to zero.
    if (InputSystem::HasInstance() && InputSystem::Instance()->Touch->TouchCount() > 0) return;
    // The test comes before the addition, so sleep begins one update after the limit is reached:
    // with a limit of 10, a step from 9.9 to 10.1 returns, and the next update sleeps.
    if (_sleepTimer < _sleepCheckTime) {
        _sleepTimer += Time::Delta();
        return;
    }
    Sleep();
}

void SleepChecker::SendAway(bool away) {
    // An online server shows the others that the player is away; the local server keeps no status effects.
    if (GameManager::ClusterMode == ClusterMode::Online)
        Connections::Frontend().Send(Messages::ToggleStatusEffect{.Id = std::string(AwayEffect), .Toggle = away});
}

void SleepChecker::Sleep() {
    _isSleep = true;
    if (PlayerController::HasInstance()) PlayerController::Instance()->Sleep(true);
    SendAway(true);
}

void SleepChecker::Wake() {
    // Cleared before the calls below, so a stop or resume raised during them would not wake the
    // character a second time.
    _isSleep = false;
    if (PlayerController::HasInstance()) PlayerController::Instance()->Sleep(false);
    SendAway(false);
}

} // namespace Tarvish
