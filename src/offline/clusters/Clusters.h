// The list of worlds that the title screen offers, with the player's account on each and the screen's links.
#pragma once

#include "engine/base/Callback.h"
#include "offline/clusters/Cluster.h"

namespace Tarvish::Logic::Clusters {

/// A link of the title screen.
struct Urls {
    LocalizedNames Titles;
    std::string IconKey;
    std::string UrlLink;
    FIELDS(Keyed("titles", Titles), Keyed("icon", IconKey), Keyed("url", UrlLink))

    std::string GetTitle(const std::string& locale) const { return ForLocale(Titles, locale); }
};

class Clusters : public Owner {
public:
    /// Null when the account could not be had.
    using AccountCallback = Callback<void(std::shared_ptr<Account>)>;

    /// This build offers local servers in place of the online service.
    static constexpr bool Offline = true;
    static constexpr const char* ResourceName = "offline/clusters";

    /// Online clusters listed after the local servers, by name and gateway address: those of the command line.
    static inline std::vector<std::pair<std::string, std::string>> Extra;

    /// The account platform's authentication address.
    std::string BrillanAuthUrl;
    std::string EngagementUrl;

    /// Reads the document, then replaces its clusters by the local servers or by the island that is being joined.
    void LoadFromJson(std::string_view json);
    /// Leaves one online cluster, "custom".
    void ForceSetCluster(const std::string& gateway);

    int Count() const { return static_cast<int>(_clusters.size()); }
    std::vector<std::string> GetClusterKeys() const;
    /// Valid until the list is loaded again.
    const Cluster& GetCluster(const std::string& clusterKey) const;
    /// Its key; empty for an empty list.
    std::string GetRecommendableCluster() const;

    void GetOrRequestAccounts(const std::string& clusterKey, AccountCallback callback, bool forceUpdate = false);
    /// The callback is dropped when the player has switched accounts meanwhile.
    static void RequestAccounts(const std::string& gatewayUrl, AccountCallback callback);
    /// The cached account, or null.
    std::shared_ptr<Account> GetAccount(const std::string& clusterKey) const;
    /// -1 without a cached account.
    int GetPlayerCount(const std::string& clusterKey) const;
    /// Forgets the accounts; the clusters stay.
    void Clear() { _accounts.clear(); }

    /// For the current text locale.
    std::vector<Urls> GetOutlinks() const;
    bool IsInMaintenance() const { return _maintenance && _maintenance->IsInMaintenance(); }
    std::string GetMaintenanceText(const std::string& locale) const;

private:
    void ReadDocument(std::string_view json);
    bool KeepOnlyReviewCluster();
    void ReplaceByLocalServers();
    void AddExtraClusters();
    void Recommend();

    ClusterMap _clusters;
    OrderedMap<std::string, Urls> _urls;
    OrderedMap<std::string, std::vector<std::string>> _linkKeysByLocale;
    std::optional<Maintenance> _maintenance;
    OrderedMap<std::string, std::shared_ptr<Account>> _accounts;
};

} // namespace Tarvish::Logic::Clusters
