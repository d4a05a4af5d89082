/*
 * Switches between the tab contents of one screen and keeps its tab bar, currencies and ranking
 * mark current. Init subscribes to the option and to the warp rush system, then fills in the
 * present state by hand. SelectTab is the one place that changes the selection, whether it comes
 * from a click, a link, the first opening or a rebuilt bar. The static initializers at the top
 * register names, icons, a badge and event hooks apart from any instance of the screen.
 */
#include "ui/screens/warprush/WarpRushGroup.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/season/Rankings.h"
#include "engine/scene/Node.h"
#include "logic/options/OptionSystem.h"
#include "logic/warprush/WarpRushSystem.h"
#include "net/Connections.h"
#include "ui/framework/controls/currency/CurrencyWidgetBase.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/framework/links/UriParser.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/alarms/AlarmRewardArgs.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(WarpRushGroup, _tabList, _contents, _currencyWidgets);

using L10N::T::_;
using Stone = Shared::Season2::ResourceType;

namespace {

constexpr float CraterNoticeSeconds = 1.8f;
constexpr float RewardAlarmDelay = 1;
constexpr double Day = 86400;

// The value itself is not used; its initializer registers the names that BuildTabBar reads back
// through GetName. The icons below work the same way.
const bool named = L10N::T::NameEnumerators({{WarpRushGroup::Tab::Lobby, "탐사대"},
                                             {WarpRushGroup::Tab::Reward, "워프 스톤 교환"},
                                             {WarpRushGroup::Tab::Ranking, "랭킹"}});
const bool hasIcons = IconMap::Register({{WarpRushGroup::Tab::Lobby, "icon_warprush_lobby"},
                                         {WarpRushGroup::Tab::Reward, "icon_warprush_exchange"},
                                         {WarpRushGroup::Tab::Ranking, "icon_warprush_ranking"}});

void TellOfRewardLevel(Stone stone, const Messages::S02RewardStatus& previous,
                       const Messages::S02RewardStatus& current) {
    // Silent when the level is unchanged or was 0 before: 0 to 3 raises nothing, 3 to 4 raises the
    // alarm.
    if (previous.Level == 0 || previous.Level == current.Level) return;
    if (AlarmGroup* alarms = UIManager::Alarm())
        alarms->RewardAlarm({.Main = L10N::T::Format("<em>{0}</em>", _("{0:lv:}", current.Level)),
                             .Sub = WarpRushSystem::GetBoxName(stone),
                             .Icon = {.Main = WarpRushSystem::GetResourceBoxIcon(stone)}},
                            RewardEffectType::WarpRushRewardReceived, RewardAlarmDelay);
}

// The lambda looks the system up on each call, and gives null while there is no instance.
const bool badge = ScreenHooks::AddBadge("WarpRushGroup", []() -> Notification* {
    return WarpRushSystem::HasInstance() ? &WarpRushSystem::Instance()->Badge : nullptr;
});

const bool hooked = ScreenHooks::Add("WarpRushGroup", [](const Owner& owner) {
    auto& rush = *WarpRushSystem::Instance();
    // Both handlers are registered under the hook's owner rather than under a WarpRushGroup, so
    // they do not need the screen to exist.
    rush.SurvivorRegionChanged.Add(&owner, [](Stone stone) {
        if (AlarmGroup* alarms = UIManager::Alarm())
            alarms->ShowNotify(_("{0} 크레이터 한 곳이 워프됐습니다.", WarpRushSystem::GetResourceName(stone)),
                               "act_warpback", false, CraterNoticeSeconds);
    });
    rush.RewardStatusChanged.Add(&owner, TellOfRewardLevel);
});

} // namespace

void WarpRushGroup::Init() {
    _tabList->Clicked.Add(this, &WarpRushGroup::OnClickTab);
    BuildTabBar();
    // The server may switch the rankings on or off while the game runs.
    OptionSystem::Instance()->AddOnChange<bool>(OptionSystem::WarpRushRankingKey, this, [this](bool) {
        BuildTabBar();
        // The rebuilt bar may have gained or lost the ranking tab, so the highlight is worked out
        // again. Nothing is reselected before a first tab has been chosen.
        if (_selectedTab >= 0) SelectTab(_selectedTab);
    });

    SetCurrencies();

    WarpRushSystem::Instance()->RewardedRankingUpdated.Add(this, &WarpRushGroup::RefreshNotification);
    // The event reports only later changes, so the mark's present state is read once here.
    RefreshNotification();
    OnOpenSucceed.Add(this, [this] {
        SetCurrencies();
        // What only the server knows is asked afresh each time the screen opens.
        WarpRushSystem::Instance()->RequestSupplyRewardStatus();
        WarpRushSystem::Instance()->RequestRewardedRanking();
    });
    SetChildrenActive(false);
}

void WarpRushGroup::SetCurrencies() {
    // The ticket's id is the tables', which may be read again in another language.
    const auto* constants = Yaml::Constants::Instance();
    // The widgets are addressed by position, so a shorter list is left untouched altogether.
    if (_currencyWidgets.size() < 3) return;
    _currencyWidgets[0]->SetWarpRushResource(Stone::BravoStone, true);
    _currencyWidgets[1]->SetWarpRushResource(Stone::AlphaStone, true);
    if (constants) _currencyWidgets[2]->SetVoucherType(constants->Season2.Voucher.Id);
}

void WarpRushGroup::BuildTabBar() {
    _tabList->BeginLoad();
    for (int index = 0; index < static_cast<int>(_contents.size()); ++index) {
        const auto tab = static_cast<Tab>(index);
        // Ranking is the last tab, so leaving it out does not shift the indices of Lobby and
        // Reward. A tab added after it would break the match between bar index and Tab value that
        // OnClickTab relies on.
        if (tab == Tab::Ranking && !OptionSystem::IsWarpRushRankingEnabled()) continue;
        _tabList->Add(IconMap::Get(tab), L10N::T::GetName(tab));
    }
    _tabList->EndLoad();
}

bool WarpRushGroup::TryOpen() {
    // Only the first opening falls back to the lobby; a tab chosen by DefaultUri or kept from last
    // time stays.
    if (_selectedTab == -1) SelectTab(0);
    return UIBase::TryOpen();
}

void WarpRushGroup::DefaultUri() {
    if (const auto name = UriParser::GetArgument("Tab")) {
        // The comparison ignores case, so "ranking" and "RANKING" both select index 2. A name that
        // matches no tab leaves the selection as it was, and the screen still opens.
        for (const Tab tab : {Tab::Lobby, Tab::Reward, Tab::Ranking}) {
            std::string lower(EnumName(tab));
            // Taking the character as unsigned char matters: std::tolower has undefined behaviour
            // for negative values other than EOF.
            std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
            std::string asked = *name;
            std::ranges::transform(asked, asked.begin(), [](unsigned char c) { return std::tolower(c); });
            if (asked == lower) SelectTab(static_cast<int>(tab));
        }
    }
    Open();
}

void WarpRushGroup::SelectTab(int index) {
    _selectedTab = index;
    // Without the ranking tab the bar's indices still match the first tabs.
    const bool onBar = index < _tabList->Count();
    // With only two tabs on the bar, index 2 highlights none (-1), while the loop below still
    // shows its content.
    _tabList->Select(onBar ? index : -1);
    for (int content = 0; content < static_cast<int>(_contents.size()); ++content)
        _contents[content]->SetActive(content == index);
}

void WarpRushGroup::OnClickTab(int index) {
    // A click on the tab already open does nothing.
    if (index != _selectedTab) SelectTab(index);
}

void WarpRushGroup::RefreshNotification() {
    _tabList->SetNotification(static_cast<int>(Tab::Ranking), WarpRushSystem::Instance()->Badge.On(),
                              NotificationType::Important);
}

SyncString WarpRushGroup::GetDateLimitSyncString(double until, std::string decorator) {
    // The delegate runs after this function has returned, so it holds its own copies of the end
    // time and the decorator.
    return SyncString(SyncString::UpdateDelegate{
        Forever(), [until, decorator = std::move(decorator)](std::string& text, float& period) {
            // Recomputed on each update from the predicted server time, so the text does not
            // depend on the device's clock.
            const double remaining = until - Connections::Frontend().GetPredictedServerTime();
            if (remaining <= 0) {
                text.clear();
                period = 0;
                return;
            }
            // 90000 seconds left is more than a day and uses "day"; 3600 seconds, or exactly
            // 86400, uses "min".
            const char* scope = remaining > Day ? "day" : "min";
            const std::string left = _("{0} 남음", TimedeltaFormatter::Format(remaining, 1, scope));
            text = L10N::T::Format(decorator, left);
            // The formatter derives the wait until the next update from the time remaining.
            period = TimedeltaFormatter::NextPeriod(remaining);
        }});
}

} // namespace Tarvish
