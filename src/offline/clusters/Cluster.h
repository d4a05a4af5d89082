// One game world that the title screen offers, reached through its own web gateway.
#pragma once

#include "core/shared/ClusterMode.h"
#include "offline/clusters/Account.h"
#include "offline/clusters/Maintenance.h"

#include <functional>

namespace Tarvish::Logic::Clusters {

struct Cluster {
    /// Stands for an unknown key.
    static const Cluster Null;

    LocalizedNames Names;
    std::string GatewayUrlRoot;
    /// Shown while the player waits in the capacity queue; may be empty.
    std::string HardCap;
    /// The countries for which it is recommended.
    std::vector<std::string> Countries;
    std::string TimedTicketUrl;
    std::optional<Maintenance> Notice;
    SNAKE_FIELDS(Keyed("name", Names), GatewayUrlRoot, HardCap, Countries, TimedTicketUrl, Keyed("maintenance", Notice))

    bool IsRecommendable = false;
    ClusterMode Mode = ClusterMode::Online;
    /// For an island of another device: our character as JSON, to be sent as the field "player" of the session request.
    std::string LocalPlayer;

    /// A local server sets these, and lives as long as they do. The last two take an entity id, which is empty when an
    /// empty slot is confirmed, and give false after logging why they failed.
    std::function<Account()> OnRequestAccount;
    std::function<bool(const std::string&)> OnDeletePlayer;
    std::function<bool(const std::string&)> OnConfirm;

    std::string GetName(const std::string& locale) const { return ForLocale(Names, locale); }
    bool IsInMaintenance() const { return Notice && Notice->IsInMaintenance(); }
    std::string GetMaintenanceText(const std::string& locale, bool em) const {
        return Notice ? Notice->GetMaintenanceText(locale, em) : "";
    }
};

inline const Cluster Cluster::Null{};

/// By cluster key, in the order of the list.
using ClusterMap = OrderedMap<std::string, std::shared_ptr<Cluster>>;

} // namespace Tarvish::Logic::Clusters
