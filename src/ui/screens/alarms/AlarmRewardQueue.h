// Turns the hub's reward requests into banners: one a group at a time, by due time and priority, holding back while
// the group's other notices are on screen and hiding while a screen, a modal popup or a blur covers the game.
#pragma once

#include "audio/SoundTypes.h"
#include "engine/scene/Component.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/screens/alarms/AlarmRewardArgs.h"
#include "ui/screens/alarms/RewardEffectType.h"

#include <map>
#include <set>

namespace Tarvish {

class AlarmRewardWidget;
class IMessageGroup;

class AlarmRewardQueue : public Component, public IUIInitializable {
    COMPONENT(AlarmRewardQueue, Component)

public:
    NESTED_ENUM(MotionType, None, Success, LevelUp);

    /// How one kind of banner shows.
    struct EffectOption {
        RewardEffectType Type{};
        Ref<AlarmRewardWidget> Component;
        /// The highest due one goes first; below 0 it never does.
        int Priority = 0;
        SoundEventType Sound;
        MotionType Motion = MotionType::None;
        FIELDS(Type, Component, Priority, Sound, Motion)
    };

    /// Replaces a waiting banner with the same key. A kind without a banner is dropped.
    void Register(const std::string& key, AlarmRewardArgs args, RewardEffectType type, float delay);
    /// Takes the banners with the key off the queue and off the screen.
    void Stop(const std::string& key);
    /// Holds every banner while any key asks for it.
    void Pause(const std::string& key, bool pause);
    /// Its notices give way to the group's banners, which wait for them.
    void AddMessageGroup(int group, IMessageGroup& messages);

    void Init() override;
    bool IsPaused() const { return _isAlarmPause; }

private:
    struct RewardStruct {
        std::string Key;
        double At = 0;
        const EffectOption* Option = nullptr;
        AlarmRewardArgs Args;
    };

    void OnStart() override;
    /// After the notices that it waits for, so that one pushed before a banner has started when the banner looks.
    int UpdateOrder() const override { return 1; }
    void OnUpdate() override;
    void OnDisable() override;

    const EffectOption* Find(RewardEffectType type) const;
    void AddToQueue(RewardStruct reward);
    void RemoveQueue(const std::string& key);
    void StartDueBanner(int group);
    bool IsHeldBack(int group) const;
    void Show(const RewardStruct& reward);
    void PlayMotion(MotionType motion) const;
    void OnAlarmDisable(AlarmRewardWidget& widget);
    bool IsIdle(int group) const;
    void UpdatePauseState();
    /// How far the banners rise so that the one showing ends above the widgets marked to be kept clear, at most
    /// _maxLift.
    float LiftClear() const;
    /// Moves the banners towards that lift, or straight to it.
    void Lift(float target, bool atOnce);

    std::vector<EffectOption> _effectOptionList;
    /// How far the banners may rise to keep clear of what they would cover, in interface units; 0 never.
    float _maxLift = 0;
    /// How far they stand risen now, and where that left this node: a new layout of the node drops the lift.
    float _lift = 0;
    Vector3 _placed;

    std::map<int, std::vector<IMessageGroup*>> _externalGroups;
    std::vector<std::vector<RewardStruct>> _messageQueues;
    std::vector<Ref<AlarmRewardWidget>> _currentAlarms;
    bool _isAlarmPause = false;
    std::set<std::string> _alarmPauseSet;
};

} // namespace Tarvish
