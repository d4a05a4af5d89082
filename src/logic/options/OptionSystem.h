// The switches, limits and periods that the game server sets for the client, by dotted key. Each of the three types
// has its own keys, and a key that the server has not sent keeps the default of its first reader.
#pragma once

#include "app/GameSystem.h"
#include "core/values/ObservableOptions.h"

#include <cstdint>
#include <string_view>
#include <tuple>

namespace Tarvish {

namespace Messages {
struct Welcome;
}

class OptionSystem : public GameSystem<OptionSystem> {
    COMPONENT(OptionSystem, GameSystem)

public:
    static constexpr std::string_view ShopEnabledKey = "cashshop.ui_enabled";
    static constexpr std::string_view CoinTransferEnabledKey = "cashshop.coin_transfer_enabled";
    static constexpr std::string_view WebEventEnabeldKey = "quest.web_ui_enabled";
    static constexpr std::string_view WarpRushShutdownKey = "shutdown.s02_warp_rush";
    static constexpr std::string_view EngagementShutdownKey = "shutdown.engagement.disable";
    static constexpr std::string_view WarpRushRankingKey = "ranking.feature.season2.enabled";
    static constexpr std::string_view S02WaitingQueueMin = "season2.waiting_queue_entree_min";
    static constexpr std::string_view MarketUIEnableKey = "market.ui_enabled";
    static constexpr std::string_view MarketSearchLimitKey = "market.search.limit";
    static constexpr std::string_view PartyEnabledKey = "party.ui_enabled";

    static bool GetBool(std::string_view key, bool defaultValue = false);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
    static double GetDouble(std::string_view key, double defaultValue = 0);

    /// `T` is `bool`, `std::int64_t` or `double`. A key's first value is not announced: read it when subscribing.
    template <class T, class Subscriber, class Handler>
    void AddOnChange(std::string_view key, Subscriber* owner, Handler handler) {
        Store<T>().AddOnChange(key, owner, handler);
    }

    /// Takes any of the three option records.
    template <class Option>
    void SetValue(const Option& option) {
        Store<decltype(option.Value)>().Set(option.Key, option.Value);
    }

    static bool IsShopEnabled() { return GetBool(ShopEnabledKey); }
    static bool IsTestCommoditiesOpened() { return GetBool("cashshop.open_test_commodities"); }
    static bool IsMarketEnabled() { return GetBool(MarketUIEnableKey); }
    static int GetMarketSearchLimit() { return GetInt(MarketSearchLimitKey, 50); }
    static bool IsWebEventEnabled() { return GetBool(WebEventEnabeldKey); }

    static bool IsWarpRushShutdown() { return GetBool(WarpRushShutdownKey); }
    static bool IsWarpRushRankingEnabled() { return GetBool(WarpRushRankingKey); }
    /// With fewer players in the queue, no countdown to departure is shown.
    static int GetS02WaitingQueueMin() { return GetInt(S02WaitingQueueMin); }
    static int GetWarpRushEntryCount() { return GetInt("season2.entree_limit"); }

    static bool IsShutdownEngagement() { return GetBool(EngagementShutdownKey); }
    static bool IsShutdownPersonalRegionsChannel() { return GetBool("shutdown.personal_regions.join_channel"); }
    static bool IsShutdownTechSupport() { return GetBool("shutdown.tech_support.request_tech_support.disable"); }
    static bool IsShutdownTechSupportEstimate() { return GetBool("shutdown.tech_support.request_estimate.disable"); }
    static bool IsShutdownResetReformSlot() { return GetBool("shutdown.tech_support.reset_reform_slot.disable"); }

    /// In hours ahead of UTC.
    static double GetTimezoneOffset() { return GetDouble("time.tz_offset"); }
    static std::int64_t GetClanBattleCycleRepeat() { return GetLong("clan_battle.repeat_cycle"); }
    static bool GetBattlePvPEnabled() { return GetBool("battle.pvp_enabled"); }

    // In seconds.
    static int GetAllySuggestionCoolTime() { return GetInt("ally.suggestion_cooltime"); }
    static int GetAllySuggestionExpireTime() { return GetInt("ally.suggestion_expire_time"); }
    static int GetAllyLockedAfterBreak() { return GetInt("ally.locked_after_break"); }
    /// In hours.
    static int GetInventoryAccessRefreshPeriod() { return GetInt("inventory_access_refresh_period"); }

private:
    static int GetInt(std::string_view key, int defaultValue = 0) {
        return static_cast<int>(GetLong(key, defaultValue));
    }

    template <class T>
    ObservableOptions<T>& Store() {
        return std::get<ObservableOptions<T>>(_stores);
    }

    void OnAwake() override;
    void OnWelcome(const Messages::Welcome& welcome);
    void RefreshMenus();

    std::tuple<ObservableOptions<bool>, ObservableOptions<std::int64_t>, ObservableOptions<double>> _stores;
};

} // namespace Tarvish
