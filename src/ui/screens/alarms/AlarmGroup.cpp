/*
 * Gathers the game's notices in one screen and hands each to its queue: short messages, major and
 * minor notices, news and rewards. KeepDuties subscribes to game systems and server messages on
 * behalf of an owner, so events can arrive before the screen is made, and its handlers look the
 * screen up when there is something to show. The handlers turn server texts, player names and
 * server times into what the widgets take, and mostly end in ShowNotify, which picks the major or
 * minor queue.
 */
#include "ui/screens/alarms/AlarmGroup.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "core/formatting/Format.h"
#include "core/scene/LayerHelper.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "engine/base/Time.h"
#include "logic/explore/Region.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/pvp/PvpIslandSystem.h"
#include "net/Connections.h"
#include "net/messages/progression/WarpRush.h"
#include "net/messages/social/Notifications.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/alarms/AlarmMessageQueue.h"
#include "ui/screens/alarms/AlarmNewsWidget.h"
#include "ui/screens/alarms/AlarmNotifyQueue.h"
#include "ui/screens/alarms/AlarmRewardQueue.h"
#include "ui/screens/alarms/AlarmScrollNotifyQueue.h"
#include "ui/screens/alarms/AlarmWar.h"
#include "ui/screens/alarms/AlarmWarpRush.h"
#include "ui/screens/alarms/SaveFailure.h"
#include "ui/screens/hud/effects/EffectAlarmController.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/warpaccelerator/WarpAcceleratorEffects.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/widgets/UIPanel.h"

namespace Tarvish {

DEFINE_COMPONENT(AlarmGroup, _message, _notifyMajor, _notifyMinor, _news, _rewardAlarms, _war, _alarmWarpRush,
                 _warpAcceleratorEffects, _effectAlarm, _upperPanel, _gatherSkillCategoryUpDuration);

namespace {

constexpr float VisitorSeconds = 5;
constexpr double DefaultNewsSeconds = 86400;
constexpr const char* KillTestVictim = "TestVictim";

/// The notices are made the first time one shows.
const bool hooked = ScreenHooks::Add("AlarmGroup", &AlarmGroup::KeepDuties);

} // namespace

void AlarmGroup::OnAwake() {
    // Switches these four on whatever state the template left them in; a missing one is passed
    // over.
    for (const Component* part : std::initializer_list<Component*>{_message, _notifyMajor, _notifyMinor, _news})
        UIExtension::Show(part, true);
}

void AlarmGroup::OnStart() {
    // The three widgets join the reward queue under the same group 0. Each has to be present,
    // since it is dereferenced here.
    _rewardAlarms->AddMessageGroup(0, *_message);
    _rewardAlarms->AddMessageGroup(0, *_alarmWarpRush);
    _rewardAlarms->AddMessageGroup(0, *_warpAcceleratorEffects);
    LayerHelper::SetLayer(_upperPanel->GetNode(), LayerHelper::UIOverLayer());
}

void AlarmGroup::KeepDuties(const Owner& owner) {
    // In these two kinds of region the screen is looked up right away, ahead of the first notice;
    // the result itself is not needed.
    if (GameManager::Region && (GameManager::Region->IsPvpIsland() || GameManager::Region->IsWarpRush())) {
        UIManager::FindScript<AlarmGroup>();
    }
    // A system that does not exist at this moment is passed over, and this call subscribes to
    // nothing of it.
    if (StatisticsSystem::HasInstance())
        ScreenHooks::Forward(owner, StatisticsSystem::Instance()->Rewarded, &AlarmGroup::StatisticsSystem_Rewarded);
    if (PvpIslandSystem::HasInstance())
        ScreenHooks::Forward(owner, PvpIslandSystem::Instance()->Kill, &AlarmGroup::OnKill);
    if (PlayerManager::HasInstance()) {
        // Only another player's coming and going shows, and only on a local island.
        const auto showVisitor = [](void (AlarmGroup::*show)(PlayerBehavior*)) {
            return [show](PlayerBehavior* player) {
                // The test comes before the look-up, so a player who would show nothing does not
                // cause the screen to be made.
                if (!player || !ShowsVisitor(*player)) return;
                if (AlarmGroup* alarms = UIManager::FindScript<AlarmGroup>()) (alarms->*show)(player);
            };
        };
        // Subscribed under the owner and not under a screen, which may not exist yet; the handler
        // looks one up for each event.
        PlayerManager::Instance()->PlayerAppeared.Add(&owner, showVisitor(&AlarmGroup::OnPlayerAppeared));
        PlayerManager::Instance()->PlayerDisappeared.Add(&owner, showVisitor(&AlarmGroup::OnPlayerDisappeared));
    }
    if (GameManager::HasInstance()) {
        ScreenHooks::Forward(owner, GameManager::Instance()->IslandSaveFailed, &AlarmGroup::OnIslandSaveFailed);
        ScreenHooks::Forward(owner, GameManager::Instance()->IslandSavedAgain, &AlarmGroup::OnIslandSavedAgain);
    }
    auto& server = Connections::Frontend();
    server.On<Messages::AlarmNotify>(&owner, [](const auto& alarm, const auto&) {
        if (AlarmGroup* alarms = UIManager::FindScript<AlarmGroup>()) alarms->OnAlarmNotify(alarm);
    });
    server.On<Messages::NotificationAdded>(&owner, [](const auto& news, const auto&) {
        if (AlarmGroup* alarms = UIManager::FindScript<AlarmGroup>()) alarms->OnNotificationAdded(news);
    });
    // News that was never shown has nothing to take down.
    server.On<Messages::NotificationCanceled>(&owner, [](const auto& news, const auto&) {
        if (AlarmGroup* alarms = UIManager::FindMade<AlarmGroup>()) alarms->_news->Remove(news.Id);
    });
}

void AlarmGroup::OnUpdate() {
    FlushSkillCategoryUps();
}

void AlarmGroup::OnScreenResized() {
    UIBase::OnScreenResized();
    // The minor queue works out its visible height again once the base class has dealt with the
    // new screen size.
    _notifyMinor->RefreshVisibleHeight();
}

void AlarmGroup::PushMessage(const std::string& key, const std::string& message, float duration) {
    _message->PushMessage(key, message, duration);
}

AlarmNotifyQueueBase& AlarmGroup::GetAlarmNotifyQueue(bool major) const {
    if (major) return *_notifyMajor;
    return *_notifyMinor;
}

void AlarmGroup::ShowNotify(std::string text, std::string icon, bool major, float duration, Callback<> viewMore,
                            std::string key, std::optional<Color> iconColor) {
    // Without a colour of its own, the icon is white on a major notice and beige on a minor one.
    GetAlarmNotifyQueue(major).ShowAlarm({.Key = std::move(key),
                                          .Text = std::move(text),
                                          .Icon = std::move(icon),
                                          .IconColor = iconColor.value_or(major ? Colors::White : PresetColor::UIBeige),
                                          .Duration = duration,
                                          .ViewmoreAction = std::move(viewMore)});
}

void AlarmGroup::ShowNotify(std::string text, const PortraitArgument& portrait, bool major, float duration,
                            Callback<> viewMore, std::string key) {
    // Icon and IconColor keep their defaults here, as the portrait identifies the notice instead.
    GetAlarmNotifyQueue(major).ShowAlarm({.Key = std::move(key),
                                          .Text = std::move(text),
                                          .Portrait = portrait,
                                          .Duration = duration,
                                          .ViewmoreAction = std::move(viewMore)});
}

bool AlarmGroup::HasNotify(const std::string& key, bool major) const {
    return GetAlarmNotifyQueue(major).HasAlarm(key);
}

void AlarmGroup::HideNotify(const std::string& key, bool major) {
    GetAlarmNotifyQueue(major).HideAlarm(key);
}

void AlarmGroup::RewardAlarm(const std::string& key, AlarmRewardArgs args, RewardEffectType type, float delay) {
    _rewardAlarms->Register(key, std::move(args), type, delay);
}

void AlarmGroup::StopRewardAlarm(const std::string& key) {
    _rewardAlarms->Stop(key);
}

void AlarmGroup::PauseRewardAlarm(const std::string& key, bool pause) {
    _rewardAlarms->Pause(key, pause);
}

void AlarmGroup::OnPlayerAppeared(PlayerBehavior* player) {
    // The key is the same whoever the player is, so HasNotify and HideNotify address arrivals as a
    // kind and not one by one. Departures have a key of their own.
    ShowVisitor(*player, "<em>{0} [icon=friends_add]</em>", "OfflinePlayerConnect");
}

void AlarmGroup::OnPlayerDisappeared(PlayerBehavior* player) {
    ShowVisitor(*player, "<weak>{0} [icon=icon_offline]</weak>", "OfflinePlayerDisconnect");
}

bool AlarmGroup::ShowsVisitor(const PlayerBehavior& player) {
    return GameManager::ClusterMode != ClusterMode::Online && !player.IsLocalPlayer();
}

void AlarmGroup::ShowVisitor(const PlayerBehavior& player, std::string_view format, std::string key) {
    // The same test as in KeepDuties, repeated so that the handlers hold to it whoever calls them.
    if (!ShowsVisitor(player)) return;
    // Brackets in a player's name would otherwise count as markup, like the icon tag in the
    // format.
    ShowNotify(Strings::Format(format, EscapeMarkup(player.PlayerName)), player.GetPortraitArgument(), false,
               VisitorSeconds, {}, std::move(key));
}

void AlarmGroup::OnKill(const Messages::S02PVPKill& kill) {
    // The two empty arguments leave out the view-more action and the key. The icon gets its own
    // pale red in place of the minor queue's beige.
    ShowNotify(L10N::T::_("[c=ui_pale_red]{0}[-]님을 처치했습니다.", EscapeMarkup(kill.VictimName)),
               "Icon_battle_emblem", false, NotifyDuration, {}, {}, PresetColor::UIPaleRed);
}

void AlarmGroup::KillMsgTest() {
    // Puts a kill with a fixed victim name on the frontend connection instead of calling OnKill
    // directly.
    Connections::Frontend().PushPacket(Messages::S02PVPKill{.VictimName = KillTestVictim});
}

void AlarmGroup::OnAlarmNotify(const Messages::AlarmNotify& alarm) {
    // A notice with no link has nothing more to show, so it offers no arrow to follow; nor does one that another
    // player's device sent on a visit, whose link may lead anywhere.
    const std::string link = GameManager::IsVisiting() ? "" : alarm.Uri.value_or("");
    Callback<> viewMore;
    // The link is captured by value, because the action may run long after this method has
    // returned. With an empty link the callback stays empty.
    if (!link.empty()) viewMore = {this, [link] { UIUtility::OpenUri({}, link); }};
    // A duration in the message wins over NotifyDuration. The name of the enum value serves as the
    // key, so notices of one kind share it.
    ShowNotify(GameManager::ServerWords(alarm.Text), alarm.Icon, false, alarm.Duration.value_or(NotifyDuration),
               std::move(viewMore), std::string(EnumName(alarm.Key)));
}

// A player who goes on building while nothing is kept loses it all at the next start, so this interrupts.
void AlarmGroup::OnIslandSaveFailed(const std::string& folder, std::error_code error, double retrySeconds) {
    UIManager::GetMessageBox()->Show(SaveFailure::Title(), SaveFailure::Describe(folder, error, retrySeconds));
}

void AlarmGroup::OnIslandSavedAgain() {
    // Unlike the failure, which opens a message box, this goes to the minor queue and leaves the
    // player undisturbed.
    ShowNotify(SaveFailure::SavedAgain(), "icon_check", false, NotifyDuration, {}, "IslandSavedAgain");
}

void AlarmGroup::OnNotificationAdded(const Messages::NotificationAdded& news) {
    // Read once, so that the start, the end and their defaults are all measured from the same
    // instant.
    const double now = Times::ServerNow();
    // Keeps the distance from the present: with the server's clock at 1000 and the local one at
    // 50, news that runs until 1060 ends at 110 locally. A time already past gives one before the
    // local present.
    const auto toLocal = [now](double serverTime) { return Time::Now() + (serverTime - now); };
    // News without a start begins now, and without an end it lasts 86400 seconds, one day from
    // now. The id is what a later cancellation uses to remove it.
    _news->Register(news.Id, GameManager::ServerWords(news.Text), toLocal(news.Since.value_or(now)),
                    toLocal(news.Until.value_or(now + DefaultNewsSeconds)), news.Period);
}

} // namespace Tarvish
