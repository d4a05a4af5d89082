/*
 * Turns each new accelerator state into panels, effects and a queue of timed notices.
 * OnUpdateWarpAccelerators passes the player's own accelerator to Set, which keeps the state
 * before it in _prev, so that Refresh can tell a change of status from a repeat of the same one.
 * Refresh rebuilds the panels and the queue; OnUpdate then delivers what is due and moves the
 * gauges between states. The widgets over the structures follow the whole list of accelerators,
 * not just the player's.
 */
#include "ui/screens/warpaccelerator/WarpAcceleratorInfoWidget.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "actors/structures/ArtifactManager.h"
#include "audio/SoundManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/pets/Animals.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/map/WarpAcceleratorSystem.h"
#include "net/Connections.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/playguide/NavigateGroup.h"
#include "ui/screens/warpaccelerator/WarpAcceleratorEffects.h"
#include "ui/screens/warpaccelerator/WarpAcceleratorOverWidget.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/SyncString.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(WarpAcceleratorInfoWidget, _overInfoWidget, _timeAlertObjects, _phaseTimerLabel, _remainAnimalLabel,
                 _minimapBorder, _waitTimerLabel);

using L10N::T::_;
using Status = Shared::Accelerator::AcceleratorStatus;
using Effect = WarpAcceleratorEffects::Kind;

namespace {

constexpr float NoticeSeconds = 3;
// Seconds left in a phase at which a newly arrived state turns on the alert.
constexpr double AlertSeconds = 10;
// Counted forward from the intermission's start, while CountdownBefore counts back from its end:
// from 100 to 130, the notice is due at 105 and the sound at 125.
constexpr double IntermissionNoticeAfter = 5;
constexpr double CountdownBefore = 5;
constexpr const char* CountdownSound = "ui_warpaccelerator_countdown";

// End is left out, so the minimap border and the widget over the structure go away while the
// closing notices are still to come.
bool IsActive(Status status) {
    return status == Status::Waiting || status == Status::Processing || status == Status::Intermission;
}

std::string Span(double seconds) {
    return TimedeltaFormatter::Format(seconds, 2, "sec");
}

void PlayEffect(Effect type, const Messages::WarpAccelerator& accelerator) {
    // Without the alarm group the effect is dropped, not kept for later.
    if (auto* alarms = UIManager::Alarm()) alarms->WarpAcceleratorEffects().Play(type, accelerator);
}

} // namespace

void WarpAcceleratorInfoWidget::OnAwake() {
    WarpAcceleratorPanel::OnAwake();
    // The pool needs its template before Init.
    _overInfoWidgets.BaseObject = _overInfoWidget->Get<WarpAcceleratorOverWidget>();
    _overInfoWidgets.Init();
    AnimalManager::Instance()->AnimalAppeared.Add(this, &WarpAcceleratorInfoWidget::OnAppearAnimal);
    WarpAcceleratorSystem::Instance()->WarpAcceleratorsUpdated.Add(
        this, &WarpAcceleratorInfoWidget::OnUpdateWarpAccelerators);
    // The event tells only of later updates, so what the system already knows is drawn here.
    OnUpdateWarpAccelerators();
}

void WarpAcceleratorInfoWidget::OnUpdateWarpAccelerators() {
    RefreshOverInfoWidgets();
    const auto mine = WarpAcceleratorSystem::Instance()->GetMyWarpAcceleratorInfo();
    Set(mine ? std::optional(mine->Warpaccelerator) : std::nullopt);
}

void WarpAcceleratorInfoWidget::Set(std::optional<Messages::WarpAccelerator> accelerator) {
    // Must be taken before _accelerator is replaced, as Refresh compares the two. An update with
    // the same status therefore leaves both sides equal and starts no effect again.
    _prev = _accelerator;
    _accelerator = std::move(accelerator);
    Refresh();
    // Run at once so that the gauges fit the new state without waiting for the next frame.
    OnUpdate();
}

void WarpAcceleratorInfoWidget::QueueAt(double serverTime, std::string text, std::string sound) {
    // The queue runs on engine time, so only the distance is carried over: at server time 100 and
    // engine time 20, a notice for 104 is due at 24.
    const double ahead = serverTime - Connections::Frontend().GetPredictedServerTime();
    // A state that arrives late shows only the notices still to come.
    if (ahead <= 0) return;
    _messages.push_back({Time::Now() + ahead, std::move(text), std::move(sound)});
}

void WarpAcceleratorInfoWidget::Refresh() {
    // Notices of the old state go first. Those tied to a point in time are queued again below, so
    // a repeated update neither doubles them nor keeps an outdated time.
    _messages.clear();
    if (!_accelerator) {
        _minimapBorder->GetNode()->SetActive(false);
        return Clear();
    }
    const auto& state = *_accelerator;
    _minimapBorder->GetNode()->SetActive(IsActive(state.Status));
    const std::optional<Status> previous = _prev ? std::optional(_prev->Status) : std::nullopt;
    const double until = state.StatusUntil.value_or(0);
    const auto* constants = Yaml::Constants::Instance();
    const float phaseTime = constants ? constants->WarpAccelerator.PhaseTime : 0;
    const int maxPhase = constants ? constants->WarpAccelerator.MaxPhase : 0;

    switch (state.Status) {
    case Status::Waiting:
        // The small offset is needed because QueueAt drops a time that is not ahead of the server
        // clock.
        if (previous != Status::Waiting)
            QueueAt(Connections::Frontend().GetPredictedServerTime() + 0.01,
                    _("몰려드는 동물들을 처치하고 워프 가속 활동을 진행하세요."));
        Clear();
        break;
    case Status::Processing: {
        // Also true when there was no state before, so a player who joins in the middle of a phase
        // sees the start effect.
        if (previous != Status::Processing) PlayEffect(Effect::Start, state);
        // Each share is the part of the phase already gone: with a phase time of 60, 0.5 gives a
        // notice 30 seconds before the end. If the constants are missing, the span is 0 and
        // nothing is queued.
        for (const float share : {0.5f, _processingStateRatio[1]}) {
            const double span = phaseTime * (1 - share);
            if (span > 0) QueueAt(until - span, _("{0} 안에 동물들을 모두 처치하세요.", Span(span)));
        }
        ShowPhaseWidget(true);
        ShowWaitWidget(false);
        _phaseLabel->SetText(std::to_string(state.CurrentPhase));
        _phaseTimerLabel->SetText(SyncString::RemainTimeColon(until));
        SetRemainAnimalCount(state.RemainAnimals);
        _waveView.Set(state.CurrentWave.value_or(0), state.CurrentMaxWave.value_or(0));
        // Sets the alert from the time left, in either direction, so a state with more than ten
        // seconds to go also turns off an alert from the phase before.
        if (state.StatusUntil)
            ShowTimeAlert(until - Connections::Frontend().GetPredictedServerTime() <= AlertSeconds, PresetColor::UIRed);
        break;
    }
    case Status::Intermission:
        // Only a phase seen running is announced as ended; a player who arrives during the
        // intermission gets no effect.
        if (previous == Status::Processing) PlayEffect(Effect::End, state);
        QueueAt(state.StatusSince.value_or(0) + IntermissionNoticeAfter, _("잠시 후 워프 가속기가 작동합니다."));
        // A sound without text, which ProcessMessageQueue plays without a notice.
        QueueAt(until - CountdownBefore, {}, CountdownSound);
        ShowPhaseWidget(false);
        ShowWaitWidget(true);
        _waitTimerLabel->SetText(SyncString::RemainTimeColon(until));
        SetRemainAnimalCount(std::nullopt);
        _waveView.Clear();
        break;
    case Status::End:
        if (previous != Status::End) {
            // CurrentPhase stands one past the last phase completed. With a maximum of 5, phase 6
            // gives the shine, 2 to 5 a plain finish, and 1 a failure, since no phase was
            // completed.
            const Effect effect = state.CurrentPhase > maxPhase ? Effect::FinishedWithShine
                                  : state.CurrentPhase >= 2     ? Effect::Finished
                                                                : Effect::Fail;
            PlayEffect(effect, state);
        }
        // A state that arrives 20 seconds before the end queues only the ten-second notice.
        for (const double before : {30.0, 10.0})
            QueueAt(until - before, _("{0} 뒤 워프 가속기가 사라집니다. 내용물을 확인하세요.", Span(before)));
        Clear();
        break;
    default: Clear(); break;
    }
    // Makes the next OnUpdate only record the stretch, so that it doesn't undo the alert set
    // above.
    _lastStretch.reset();
}

void WarpAcceleratorInfoWidget::ShowTimeAlert(bool alert, Color alertColor) {
    _timeAlertObjects->GetNode()->SetActive(alert);
    if (alert) {
        _timeAlertObjects->Play();
        _phaseTimerLabel->SetColor(alertColor);
    } else {
        // The tween is rewound as well as hidden, so the next alert starts from its beginning.
        _timeAlertObjects->ResetToBeginning();
        _phaseTimerLabel->SetColor(Colors::White);
    }
}

void WarpAcceleratorInfoWidget::Clear() {
    ClearPanels();
    SetRemainAnimalCount(std::nullopt);
}

void WarpAcceleratorInfoWidget::SetRemainAnimalCount(std::optional<int> count) {
    // The holder is switched, not just the label, so whatever else it contains goes with the
    // number. A count of 0 is still shown; only an absent one hides it.
    Node* holder = _remainAnimalLabel->GetNode()->Parent();
    holder->SetActive(count.has_value());
    if (count) _remainAnimalLabel->SetText(std::to_string(*count));
}

void WarpAcceleratorInfoWidget::OnUpdate() {
    ProcessMessageQueue();
    if (!_accelerator) return;
    switch (_accelerator->Status) {
    case Status::Waiting:
    case Status::Intermission: UpdateWaitGauge(*_accelerator); break;
    case Status::Processing: {
        // UpdateProcessingPhase moves the ring and returns the stretch it is in; only a change
        // between two frames touches the alert.
        const int stretch = UpdateProcessingPhase(*_accelerator);
        // The last stretch of a phase is told by the alert and the red timer, once as it begins.
        if (_lastStretch && *_lastStretch != stretch) ShowTimeAlert(stretch == 2, PresetColor::UILightRed);
        _lastStretch = stretch;
        break;
    }
    default: break;
    }
}

void WarpAcceleratorInfoWidget::OnLateUpdate() {
    // Hidden widgets of the pool are passed over, as they stand for no running accelerator.
    for (WarpAcceleratorOverWidget* widget : _overInfoWidgets)
        if (widget->GetNode()->IsActive()) widget->Tick();
}

void WarpAcceleratorInfoWidget::ProcessMessageQueue() {
    const double now = Time::Now();
    // Runs from the back, so erasing an entry moves only those already looked at and none is
    // skipped.
    for (int index = static_cast<int>(_messages.size()) - 1; index >= 0; --index) {
        if (_messages[index].At > now) continue;
        // A copy, because the entry is erased before its text and sound are used.
        const Message message = _messages[index];
        _messages.erase(_messages.begin() + index);
        if (!message.Text.empty()) UIManager::SystemMsg(MsgKey, message.Text, NoticeSeconds);
        if (!message.Sound.empty()) SoundManager::PlayEvent(message.Sound);
    }
}

void WarpAcceleratorInfoWidget::RefreshOverInfoWidgets() {
    _overInfoWidgets.BeginLoad();
    for (const auto& info : WarpAcceleratorSystem::Instance()->WarpAccelerators()) {
        if (!IsActive(info.Warpaccelerator.Status)) continue;
        Artifact* structure =
            ArtifactManager::HasInstance() ? ArtifactManager::Instance()->Find(info.EntityId) : nullptr;
        // Skipped before GetNext, so an accelerator whose structure isn't found takes no widget
        // from the pool.
        if (!structure) continue;
        WarpAcceleratorOverWidget* widget = _overInfoWidgets.GetNext();
        widget->GetNode()->SetActive(true);
        widget->Set(*structure, info.Warpaccelerator);
    }
    _overInfoWidgets.EndLoad();
}

void WarpAcceleratorInfoWidget::OnAppearAnimal(AnimalBehavior* animal) {
    // Guards are marked only while the player has an accelerator of their own; other animals and
    // roles are ignored.
    if (!animal || !_accelerator || animal->Role != AnimalManager::WarpGuardRole) return;
    auto* navigation = UIManager::FindScript<NavigateGroup>();
    if (!navigation) return;
    // The guards of the accelerator wear its violet.
    navigation->Point().SetTarget(Concat("WarpGuard_", animal->EntityId),
                                  {.Target = animal->GetNode(),
                                   .Icon = Yaml::AnimalYaml::GetPortrait(animal->EntityTypeId),
                                   .BorderColor = Color::FromRgb(0xAB7DFF),
                                   .ShowBg = true,
                                   .HideInScreen = true});
}

} // namespace Tarvish
