// The screen that owns every passing notice: system messages, notifications and the news ticker. Reach it through
// UIManager::Alarm().
#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Color.h"
#include "net/messages/shop/RewardEffects.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/screens/alarms/AlarmRewardArgs.h"
#include "ui/screens/alarms/RewardEffectType.h"

#include <map>

namespace Tarvish {

class AlarmMessageQueue;
class AlarmNewsWidget;
class AlarmNotifyQueue;
class AlarmNotifyQueueBase;
class AlarmRewardQueue;
class AlarmWar;
class AlarmWarpRush;
class WarpAcceleratorEffects;
class EffectAlarmController;
class AlarmScrollNotifyQueue;
class PlayerBehavior;
class UIPanel;
struct PortraitArgument;

namespace Yaml {
struct WarpRushReward;
}

namespace Messages {
struct AlarmNotify;
struct RewardInfo;
struct NotificationAdded;
struct S02PVPKill;
} // namespace Messages

/// Major notifications show one at a time; minor ones stack up. One with the key of a shown one takes its place.
class AlarmGroup : public UIBase {
    COMPONENT(AlarmGroup, UIBase)

public:
    using RewardEffectType = Tarvish::RewardEffectType;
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

    void RewardAlarm(AlarmRewardArgs args, RewardEffectType type, float delay = 0) {
        RewardAlarm({}, std::move(args), type, delay);
    }
    void RewardAlarm(const std::string& key, AlarmRewardArgs args, RewardEffectType type, float delay = 0);
    void StopRewardAlarm(const std::string& key);
    /// While any key pauses them, no reward banner shows.
    void PauseRewardAlarm(const std::string& key, bool pause);
    /// Categories that reach one level within a second share one banner.
    void GatherSkillCategoryUpArgs(int level, AlarmRewardArgs args);

    /// The chat line that sums a reward up.
    static std::string MakeRewardedComment(const Messages::Rewarded& rewarded);
    static bool IsRewardPopupAllowed(const Messages::MissionCompletedEffect& effect);
    /// Whether a reward gives nothing that a popup would list.
    static bool IsEmptyReward(const Messages::RewardInfo& reward);
    /// With a bonus, the popup with it takes the place of the one without.
    static void ShowMissionRewardPopup(const Messages::Rewarded& rewarded, const Messages::Rewarded* bonus);
    /// The reward that a supply delivery's notice names: a level's first reward, or the supply reward at the
    /// notice's index; none when the tables hold no such reward.
    static const Yaml::WarpRushReward* SupplyRewardOf(const Messages::S02SupplyRewardsEffect& effect);

    /// What the notices do whether the screen is made or not: a reward, a visitor's coming and going, a failed or
    /// mended save, the server's notices and news. The screen is made when one of them shows something; on a PvP
    /// or warp-rush island, whose banners follow the game from the start, it is made at once.
    static void KeepDuties(const Owner& owner);

    /// For a developer: the notice of a kill on the PvP island, put into the game server's arrivals as though the
    /// server had sent it, so that it takes the whole way a real one takes.
    static void KillMsgTest();

    /// The stronghold's owner logic shows its banners through it.
    AlarmWar& War() const { return *_war; }
    /// The big effects of warp accelerators, which share the reward banners' lane.
    Tarvish::WarpAcceleratorEffects& WarpAcceleratorEffects() const { return *_warpAcceleratorEffects; }

private:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnScreenResized() override;

    void StatisticsSystem_Rewarded(const Messages::Rewarded& rewarded);
    void ShowRewardAlarm(const Messages::AnyRecord& effect);
    void ShowLevelUp(const Messages::LevelUpEffect& effect);
    void ShowCategoryLevelUp(const Messages::CategoryLevelUpRewardEffect& effect);
    void ShowTaming(const Messages::TamingCompletedEffect& effect);
    void ShowMissionCompleted(const Messages::MissionCompletedEffect& effect);
    void ShowRepair(const Messages::RepairEffect& effect);
    /// The reward kinds that the reward popup shows.
    void ShowRewardPopup(const Messages::AnyRecord& effect);
    void ShowPetLevelUp(const Messages::PetLevelUpEffect& effect);
    void FlushSkillCategoryUps();

    void OnPlayerAppeared(PlayerBehavior* player);
    void OnPlayerDisappeared(PlayerBehavior* player);
    static bool ShowsVisitor(const PlayerBehavior& player);
    void ShowVisitor(const PlayerBehavior& player, std::string_view format, std::string key);
    void OnKill(const Messages::S02PVPKill& kill);
    void OnAlarmNotify(const Messages::AlarmNotify& alarm);
    void OnIslandSaveFailed(const std::string& folder, std::error_code error, double retrySeconds);
    void OnIslandSavedAgain();
    void OnNotificationAdded(const Messages::NotificationAdded& news);

    Link<AlarmMessageQueue> _message;
    Link<AlarmNotifyQueue> _notifyMajor;
    Link<AlarmScrollNotifyQueue> _notifyMinor;
    Link<AlarmNewsWidget> _news;
    Link<AlarmRewardQueue> _rewardAlarms;
    Link<AlarmWar> _war;
    Link<AlarmWarpRush> _alarmWarpRush;
    Link<Tarvish::WarpAcceleratorEffects> _warpAcceleratorEffects;
    /// The level-ups' effects on the characters.
    Link<EffectAlarmController> _effectAlarm;
    /// What stays sharp when the rest of the interface is blurred.
    Link<UIPanel> _upperPanel;

    float _gatherSkillCategoryUpDuration = 1;
    /// By the level reached, in the order the levels came.
    std::vector<std::pair<int, std::vector<AlarmRewardArgs>>> _gatherSkillCategoryUpArgs;
    std::optional<double> _gatherSkillCategoryUpArgsStartAt;
    Messages::Rewarded _currentRewarded;
    Messages::Rewarded _prevRewarded;
};

} // namespace Tarvish
