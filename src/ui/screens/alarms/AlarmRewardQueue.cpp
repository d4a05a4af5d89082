/*
 * Register files a request under its banner's group, sorted by due time, and enables the
 * component. Each update then starts at most one banner in a group whose slot in _currentAlarms is
 * free, and moves this node so that the banners keep clear of marked widgets. When a banner's node
 * goes off, its Disabled event leads to OnAlarmDisable, which frees the slot, lets the group's
 * other notices resume and switches the component off once nothing waits or shows. Init must run
 * before Register, as it sizes the queues.
 */
#include "ui/screens/alarms/AlarmRewardQueue.h"

#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "audio/SoundManager.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/combat/CombatSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "ui/framework/effects/blur/BlurController.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/alarms/AlarmRewardWidget.h"
#include "ui/screens/alarms/IMessageGroup.h"
#include "ui/screens/alarms/MessageClearance.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(AlarmRewardQueue, _effectOptionList, _maxLift);

namespace {

/// In units a second.
constexpr float LiftSpeed = 400;

// Finds the nearest AlarmGroup on the queue's own node or above it; null when there is none, which
// callers check for.
AlarmGroup* Hub(const Component& queue) {
    for (Node* node = queue.GetNode(); node; node = node->Parent()) {
        if (auto* hub = node->Get<AlarmGroup>()) return hub;
    }
    return nullptr;
}

} // namespace

void AlarmRewardQueue::Init() {
    int groups = 0;
    // Group numbers serve as indexes, so the highest one sets the size: banners in groups 0 and 2
    // give three queues, and queue 1 stays empty.
    for (const EffectOption& option : _effectOptionList) {
        if (option.Component) groups = std::max(groups, option.Component->Group() + 1);
    }
    _messageQueues.assign(groups, {});
    _currentAlarms.assign(groups, {});

    if (AlarmGroup* hub = Hub(*this))
        hub->GetVisibleController().Changed.Add(this, [this](bool) { UpdatePauseState(); });
    if (BlurController::HasInstance())
        BlurController::Instance()->BlurStateChanged.Add(this, [this](auto) { UpdatePauseState(); });
    UIBase::UIOpened.Add(this, &AlarmRewardQueue::UpdatePauseState);
    UIBase::UIClosed.Add(this, &AlarmRewardQueue::UpdatePauseState);
    TooltipBase::ModalOpened.Add(this, [this](auto&) { UpdatePauseState(); });
    TooltipBase::ModalClosed.Add(this, [this](auto&) { UpdatePauseState(); });
    // A blur, modal or hidden hub may already be there, and its event has then passed.
    UpdatePauseState();
}

void AlarmRewardQueue::OnStart() {
    for (const EffectOption& option : _effectOptionList) {
        if (!option.Component) continue;
        option.Component->Disabled.RemoveAll(this);
        option.Component->Disabled.Add(this, &AlarmRewardQueue::OnAlarmDisable);
        // A banner that was started before this ran holds a slot and must stay on.
        if (std::ranges::find(_currentAlarms, option.Component) == _currentAlarms.end())
            option.Component->GetNode()->SetActive(false);
    }
    // With nothing waiting there is no need for updates; AddToQueue enables the component again.
    if (std::ranges::all_of(_messageQueues, &std::vector<RewardStruct>::empty)) SetEnabled(false);
}

void AlarmRewardQueue::OnDisable() {
    // Frees the slots without hiding their banners, so that none blocks its group after the
    // component is enabled again.
    std::ranges::fill(_currentAlarms, Ref<AlarmRewardWidget>());
}

const AlarmRewardQueue::EffectOption* AlarmRewardQueue::Find(RewardEffectType type) const {
    const auto found = std::ranges::find(_effectOptionList, type, &EffectOption::Type);
    return found != _effectOptionList.end() ? &*found : nullptr;
}

void AlarmRewardQueue::Register(const std::string& key, AlarmRewardArgs args, RewardEffectType type, float delay) {
    // Comes before the checks, so a waiting banner with this key goes even if the new request is
    // dropped.
    RemoveQueue(key);
    const EffectOption* option = Find(type);
    if (!option || !option->Component || option->Component->Group() >= static_cast<int>(_messageQueues.size())) return;
    // The entry keeps a pointer into _effectOptionList, so that list must not change while banners
    // wait.
    AddToQueue({key, Time::Now() + delay, option, std::move(args)});
}

void AlarmRewardQueue::Stop(const std::string& key) {
    if (key.empty()) return;
    RemoveQueue(key);
    const auto current =
        std::ranges::find_if(_currentAlarms, [&](const auto& widget) { return widget && widget->Key() == key; });
    // Unless paused, the banner reports this through Disabled, just as when its time runs out, and
    // OnAlarmDisable frees the slot.
    if (current != _currentAlarms.end()) (*current)->GetNode()->SetActive(false);
}

void AlarmRewardQueue::Pause(const std::string& key, bool pause) {
    // Keys form a set, not a count: pausing twice with one key needs a single release.
    if (pause)
        _alarmPauseSet.insert(key);
    else
        _alarmPauseSet.erase(key);
    UpdatePauseState();
}

void AlarmRewardQueue::AddMessageGroup(int group, IMessageGroup& messages) {
    // The pointer is kept for good, so the message group has to outlive its use here.
    _externalGroups[group].push_back(&messages);
}

void AlarmRewardQueue::AddToQueue(RewardStruct reward) {
    auto& queue = _messageQueues[reward.Option->Component->Group()];
    // Goes in behind entries due at the same time, which keeps their order of arrival: with 10 and
    // 12 waiting, 11 lands between them and another 12 at the end.
    const auto later = std::ranges::find_if(queue, [&](const RewardStruct& waiting) { return waiting.At > reward.At; });
    queue.insert(later, std::move(reward));
    SetEnabled(true);
}

void AlarmRewardQueue::RemoveQueue(const std::string& key) {
    if (key.empty()) return;
    for (auto& queue : _messageQueues) {
        // One match a queue is enough, because Register removes a key before adding it. Empty keys
        // are exempt, so banners without a key can wait side by side.
        const auto found = std::ranges::find(queue, key, &RewardStruct::Key);
        if (found != queue.end()) queue.erase(found);
    }
}

void AlarmRewardQueue::OnUpdate() {
    // The blur may be made after this queue, and lift without telling it: look again while paused.
    if (_isAlarmPause) UpdatePauseState();
    if (UIManager::IsLoadingCurtain() || _isAlarmPause) return;
    // Banners start before the lift is worked out, so a new one is measured in the same frame.
    for (int group = 0; group < static_cast<int>(_messageQueues.size()); ++group) StartDueBanner(group);
    Lift(LiftClear(), false);
}

float AlarmRewardQueue::LiftClear() const {
    if (_maxLift <= 0) return 0;
    // The banners rise with this node, and what they keep clear of seems to sink as far.
    const auto unrisen = [this](const UIWidget& widget) {
        Bounds box = widget.CalculateBounds(GetNode());
        // Undoes the node's own lift. Otherwise a widget just cleared would look clear without any
        // lift, and the banners would sink back onto it.
        box.Min.y += _lift;
        box.Max.y += _lift;
        return box;
    };
    const auto overlaps = [](const Bounds& one, const Bounds& other) {
        return one.Max.x > other.Min.x && one.Min.x < other.Max.x && one.Max.y > other.Min.y && one.Min.y < other.Max.y;
    };
    float rise = 0, sink = 0;
    std::vector<Bounds> boxes;
    for (const Ref<AlarmRewardWidget>& banner : _currentAlarms) {
        const auto* own = banner && banner->GetNode()->IsActive() ? banner->GetNode()->Get<UIWidget>() : nullptr;
        if (!own) continue;
        const Bounds box = own->CalculateBounds(GetNode());
        boxes.push_back(box);
        for (const UIWidget* clear : MessageClearance::Shown()) {
            const Bounds around = unrisen(*clear);
            if (!overlaps(around, box)) continue;
            // A banner from 0 to 100 over a widget from -20 to 30 needs a rise of 30 or a sink of
            // 120. If a ceiling spans 110 to 150, the risen banner at 30 to 130 would meet it, so
            // with _maxLift at 80 the result is -80.
            rise = std::max(rise, around.Max.y - box.Min.y);
            sink = std::max(sink, box.Max.y - around.Min.y);
        }
    }
    rise = std::min(rise, _maxLift);
    // Risen into a ceiling, such as a target's card, they would cover it instead: they go under what they clear.
    for (const UIWidget* ceiling : MessageClearance::Shown(MessageClearance::Kind::Ceiling)) {
        const Bounds above = unrisen(*ceiling);
        for (Bounds box : boxes) {
            box.Min.y += rise;
            box.Max.y += rise;
            if (overlaps(above, box)) return -std::min(sink, _maxLift);
        }
    }
    return rise;
}

void AlarmRewardQueue::Lift(float target, bool atOnce) {
    Node& node = *GetNode();
    // Laid out anew, the node stands where it belongs, unrisen.
    if (node.LocalPosition() != _placed) _lift = 0;
    const Vector3 base = node.LocalPosition() - Vector3(0, _lift, 0);
    const float step = LiftSpeed * static_cast<float>(Time::Delta());
    // Takes the last step exactly, so the lift never swings past its target: at 0.02 seconds a
    // frame the step is 8, and a lift to 30 goes 8, 16, 24, 30.
    _lift = atOnce || std::abs(target - _lift) <= step ? target : _lift + std::copysign(step, target - _lift);
    _placed = base + Vector3(0, _lift, 0);
    node.SetLocalPosition(_placed);
}

void AlarmRewardQueue::StartDueBanner(int group) {
    auto& queue = _messageQueues[group];
    const double now = Time::Now();
    // The queue is sorted by due time, so if the front isn't due, nothing is.
    if (_currentAlarms[group] || queue.empty() || queue.front().At > now) return;

    auto chosen = queue.end();
    int best = -1;
    for (auto waiting = queue.begin(); waiting != queue.end() && waiting->At <= now; ++waiting) {
        // Strictly greater, so the earliest due wins a tie: priorities 1, 3, 3 pick the first 3.
        // Starting from -1 leaves out negative priorities.
        if (waiting->Option->Priority > best) {
            best = waiting->Option->Priority;
            chosen = waiting;
        }
    }
    // IsHeldBack comes last because it also pauses the group's notices, which should happen only
    // when a banner is ready to show.
    if (chosen == queue.end() || IsHeldBack(group)) return;

    // Taken out of the queue, and its slot filled, before Show: the reward's Action runs there and
    // may register more, which would invalidate the iterator.
    const RewardStruct reward = std::move(*chosen);
    queue.erase(chosen);
    _currentAlarms[group] = reward.Option->Component;
    Show(reward);
}

// Each is asked to start nothing new, so that the banner gets its turn once they are done.
bool AlarmRewardQueue::IsHeldBack(int group) const {
    bool isPlaying = false;
    const auto found = _externalGroups.find(group);
    if (found == _externalGroups.end()) return false;
    for (IMessageGroup* messages : found->second) {
        messages->PauseToNext();
        // No early exit, so every message group is asked to pause even when the first is still
        // playing.
        isPlaying |= messages->IsPlaying();
    }
    return isPlaying;
}

void AlarmRewardQueue::Show(const RewardStruct& reward) {
    const EffectOption& option = *reward.Option;
    option.Component->Set(reward.Key, reward.Args);
    const std::string_view sound = reward.Args.Sound.empty() ? std::string_view(option.Sound) : reward.Args.Sound;
    if (!sound.empty()) {
        const SoundSwitch level =
            StatisticsSystem::HasInstance() ? StatisticsSystem::Instance()->GetPlayerLevelSoundSwitch() : SoundSwitch{};
        SoundManager::PlayEvent(sound, SoundPosition{}, level);
    }
    PlayMotion(option.Motion);
    if (reward.Args.Action) reward.Args.Action();
}

void AlarmRewardQueue::PlayMotion(MotionType motion) const {
    // The banner is already up and its sound played; combat only leaves out the motion.
    if (motion == MotionType::None || !PlayerController::HasInstance() || CombatSystem::IsInCombat()) return;
    PlayerController::MotionUpdater().Motion(motion == MotionType::LevelUp ? "Avatar_Levelup" : "Craft_Success");
}

void AlarmRewardQueue::OnAlarmDisable(AlarmRewardWidget& widget) {
    const auto current = std::ranges::find(_currentAlarms, &widget, [](const auto& ref) { return ref.Get(); });
    if (current != _currentAlarms.end()) *current = {};
    for (int group = 0; group < static_cast<int>(_messageQueues.size()); ++group) {
        // A banner still waiting, even one not yet due, keeps its group's notices paused.
        if (!IsIdle(group)) continue;
        if (const auto found = _externalGroups.find(group); found != _externalGroups.end()) {
            for (IMessageGroup* messages : found->second) messages->Resume();
        }
    }
    bool allIdle = true;
    for (int group = 0; group < static_cast<int>(_messageQueues.size()); ++group) allIdle &= IsIdle(group);
    if (!allIdle) return;
    // At once, since no further update will ease the node back after the next line.
    Lift(0, true);
    SetEnabled(false);
}

bool AlarmRewardQueue::IsIdle(int group) const {
    return _messageQueues[group].empty() && !_currentAlarms[group];
}

void AlarmRewardQueue::UpdatePauseState() {
    const AlarmGroup* hub = Hub(*this);
    const bool isBlurred =
        BlurController::HasInstance() && BlurController::Instance()->State() != BlurController::Mask::None;
    // A blur counts only while no screen is current, which is why opening and closing screens also
    // leads here.
    const bool pause = (isBlurred && !UIBase::CurrentUI()) || (hub && !hub->IsVisible()) || TooltipBase::HasModal() ||
                       !_alarmPauseSet.empty();
    if (pause == _isAlarmPause) return;
    _isAlarmPause = pause;
    for (const auto& widget : _currentAlarms) {
        // Pausing hides the banner without raising Disabled, so it keeps its slot.
        if (widget) widget->Pause(pause);
    }
}

} // namespace Tarvish
