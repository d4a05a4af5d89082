// The screen that owns every passing notice: system messages, notifications and the news ticker. Reach it through
// UIManager::Alarm().
#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Color.h"
#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class AlarmMessageQueue;
class AlarmNewsWidget;
class AlarmNotifyQueue;
class AlarmNotifyQueueBase;
class AlarmScrollNotifyQueue;
class PlayerBehavior;
class UIPanel;
struct PortraitArgument;

namespace Messages {
struct AlarmNotify;
struct NotificationAdded;
} // namespace Messages

/// Major notifications show one at a time; minor ones stack up. One with the key of a shown one takes its place.
class AlarmGroup : public UIBase {
    COMPONENT(AlarmGroup, UIBase)

public:
    static constexpr float NotifyDuration = 1.8f;

    void PushMessage(const std::string& key, const std::string& message, float duration);

    /// The text is markup: pass what other players wrote through EscapeMarkup. A tap runs `viewMore`.
    void ShowNotify(std::string text, std::string icon, bool major, float duration = NotifyDuration,
                    Callback<> viewMore = {}, std::string key = {}, std::optional<Color> iconColor = {});
    void ShowNotify(std::string text, const PortraitArgument& portrait, bool major, float duration = NotifyDuration,
                    Callback<> viewMore = {}, std::string key = {});
    bool HasNotify(const std::string& key, bool major) const;
    void HideNotify(const std::string& key, bool major);
    AlarmNotifyQueueBase& GetAlarmNotifyQueue(bool major) const;

    // TODO(reward alarms): RewardEffectType, RewardAlarm, StopRewardAlarm and PauseRewardAlarm; and
    // GatherSkillCategoryUpArgs, which merges the categories that reach one level within a second into one banner
    // TODO(territory war): War()
    // TODO(warp accelerator): WarpAcceleratorEffects()

private:
    void OnAwake() override;
    void OnStart() override;
    void OnScreenResized() override;

    void OnPlayerAppeared(PlayerBehavior* player);
    void OnPlayerDisappeared(PlayerBehavior* player);
    void ShowVisitor(const PlayerBehavior& player, std::string_view format, std::string key);
    void OnAlarmNotify(const Messages::AlarmNotify& alarm);
    void OnNotificationAdded(const Messages::NotificationAdded& news);

    Link<AlarmMessageQueue> _message;
    Link<AlarmNotifyQueue> _notifyMajor;
    Link<AlarmScrollNotifyQueue> _notifyMinor;
    Link<AlarmNewsWidget> _news;
    /// What stays sharp when the rest of the interface is blurred.
    Link<UIPanel> _upperPanel;
};

} // namespace Tarvish
