/*
 * Turns the cluster document into the list that the title screen shows, and fetches and caches the
 * player's account on each cluster. Loading runs in a fixed order: read the document, settle the
 * review clusters, then put the joined island or the local servers in place of what was read, and
 * mark one entry as recommended. Accounts come either directly from a local server's callback or
 * over the web from the cluster's gateway, and both ways end in the same cache. That cache is kept
 * apart from the list, so loading again does not empty it.
 */
#include "offline/clusters/Clusters.h"

#include "core/json/Json.h"
#include "core/session/Host.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/Strings.h"
#include "core/web/Http.h"
#include "offline/ClientHost.h"
#include "offline/server/Servers.h"

namespace Tarvish::Logic::Clusters {
namespace {

using Offline::ClientHost;

// The layout of the document. It is read into this temporary first, so that a document that cannot
// be read leaves the current list untouched.
struct ClusterSet {
    OrderedMap<std::string, Cluster> Entries;
    std::optional<Maintenance> Notice;
    OrderedMap<std::string, Urls> Outlinks;
    OrderedMap<std::string, std::vector<std::string>> Links;
    std::string BrillanAuthUrl;
    std::string EngagementUrl;
    SNAKE_FIELDS(Keyed("clusters", Entries), Keyed("maintenance", Notice), Keyed("urls", Outlinks), Links,
                 BrillanAuthUrl, EngagementUrl)
};

// A build under review by a store is sent to a cluster of its own, which nobody else sees.
constexpr std::string_view PcReviewPrefix = "pc_review_";
constexpr std::string_view IosReviewPrefix = "ios_review_";

} // namespace

void Clusters::LoadFromJson(std::string_view json) {
    ReadDocument(json);
    // A build under review keeps its one online cluster: no local servers, no extra ones and no
    // recommendation mark.
    if (KeepOnlyReviewCluster()) return;

    auto& client = ClientHost::Current();
    // While the player is on the way to another device's island, that island is the whole list,
    // and the client is pointed at its gateway at once.
    if (const auto joined = client.ConnectCluster()) {
        const auto key = client.ClusterKey();
        _clusters = {{key, joined}};
        client.SetCluster(key, joined->GatewayUrlRoot, joined->Mode);
    } else {
        ReplaceByLocalServers();
        AddExtraClusters();
    }
    Recommend();
}

void Clusters::ReadDocument(std::string_view json) {
    auto document = Json::Read<ClusterSet>(json);
    if (!document) return;

    _clusters.clear();
    for (const auto& [key, cluster] : document->Entries) _clusters[key] = std::make_shared<Cluster>(cluster);
    _urls = std::move(document->Outlinks);
    _linkKeysByLocale = std::move(document->Links);
    _maintenance = std::move(document->Notice);
    BrillanAuthUrl = document->BrillanAuthUrl;
    EngagementUrl = document->EngagementUrl;
}

// Client version 1.2.3 looks for the key pc_review_1.2.3. Returns true only when that cluster
// exists and the client uses the PC interface.
bool Clusters::KeepOnlyReviewCluster() {
    const auto own = _clusters.find(std::string(PcReviewPrefix) + ClientHost::Current().ClientVersion());
    if (Host::Current().UsePCUI() && own != _clusters.end()) {
        // The new map copies the entry before the assignment drops the old map, to which the
        // iterator belongs.
        _clusters = ClusterMap{*own};
        return true;
    }

    const auto other = std::find_if(_clusters.begin(), _clusters.end(), [](const auto& entry) {
        return Strings::Contains(entry.first, PcReviewPrefix) || Strings::Contains(entry.first, IosReviewPrefix);
    });
    if (other != _clusters.end()) _clusters.erase(other);
    return false;
}

void Clusters::ReplaceByLocalServers() {
    // The servers are made from the clusters just read, so this has to happen before the list is
    // cleared.
    const auto servers = Offline::Servers::GetServers(_clusters);
    _clusters.clear();
    for (const auto& server : servers) _clusters[server->Key() + "_offline"] = server->MakeCluster();
}

void Clusters::AddExtraClusters() {
    for (const auto& [name, gateway] : Extra) {
        // An extra cluster whose name equals a key already listed replaces that entry.
        _clusters[name] =
            std::make_shared<Cluster>(Cluster{.Names = {{FallbackLocale, name}}, .GatewayUrlRoot = gateway});
    }
}

// The first cluster in list order that names the player's country wins; without a match the first
// of the list is taken, whatever its countries.
void Clusters::Recommend() {
    const auto country = ClientHost::Current().CountryLetterCode();
    const auto isOurs = [&](const std::string& code) { return Strings::EqualsIgnoreCase(code, country); };
    for (const auto& [key, cluster] : _clusters) {
        if (std::ranges::none_of(cluster->Countries, isOurs)) continue;
        cluster->IsRecommendable = true;
        return;
    }
    if (!_clusters.empty()) _clusters.front().second->IsRecommendable = true;
}

void Clusters::ForceSetCluster(const std::string& gateway) {
    const Cluster custom{.Names = {{FallbackLocale, "custom"}}, .GatewayUrlRoot = gateway};
    _clusters = {{"custom", std::make_shared<Cluster>(custom)}};
}

std::vector<std::string> Clusters::GetClusterKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, cluster] : _clusters) keys.push_back(key);
    return keys;
}

const Cluster& Clusters::GetCluster(const std::string& clusterKey) const {
    const auto found = _clusters.find(clusterKey);
    return found != _clusters.end() ? *found->second : Cluster::Null;
}

std::string Clusters::GetRecommendableCluster() const {
    for (const auto& [key, cluster] : _clusters) {
        if (cluster->IsRecommendable) return key;
    }
    // Reached when nothing is marked, as after ForceSetCluster or with a review cluster, which
    // both bypass Recommend.
    return _clusters.empty() ? "" : _clusters.front().first;
}

void Clusters::GetOrRequestAccounts(const std::string& clusterKey, AccountCallback callback, bool forceUpdate) {
    // A failed request is cached as null, which does not count as cached here, so the next call
    // asks again.
    if (const auto cached = GetAccount(clusterKey); cached && !forceUpdate) return callback(cached);

    // Holds its own copies of the key and the callback, because a web reply may come after this
    // call has returned. A null account is stored too and replaces an earlier one, after which
    // GetPlayerCount gives -1.
    const auto store = [this, clusterKey, callback](std::shared_ptr<Account> account) {
        _accounts[clusterKey] = account;
        callback(account);
    };
    const Cluster& cluster = GetCluster(clusterKey);
    // A local server answers on the spot: the callback has run before this function returns.
    if (cluster.OnRequestAccount)
        store(std::make_shared<Account>(cluster.OnRequestAccount()));
    else
        RequestAccounts(cluster.GatewayUrlRoot, {this, store});
}

void Clusters::RequestAccounts(const std::string& gatewayUrl, AccountCallback callback) {
    if (!HttpClient::IsWebAddress(gatewayUrl)) return callback(nullptr);

    // The asker is noted when the request is built and compared with the current player when the
    // reply comes. After a switch nothing is called, so the cache does not receive one player's
    // characters under another.
    const auto onReply = [callback, gatewayUrl, asker = ClientHost::Current().Vexid()](const std::string* body,
                                                                                       const auto&) {
        if (ClientHost::Current().Vexid() != asker) return;
        const auto account = body ? Json::Read<Account>(*body) : std::nullopt;
        // Only a body that came but could not be parsed is reported here; without a body the
        // caller just gets null.
        if (body && !account) Http::CouldNotRead("POST", gatewayUrl + "/accounts");
        callback(account ? std::make_shared<Account>(*account) : nullptr);
    };
    // The title, the shop and the coin transfer wait for it: a gateway that stalls or trickles is given up within the
    // bound of its small answers, and the caller told none.
    Http::Request(
        gatewayUrl + "/accounts", {Forever(), onReply},
        Http::SmallAnswer({.DisableCache = true, .Fields = ClientHost::Current().BuildSessionForm(), .Method = "POST"},
                          true));
}

std::shared_ptr<Account> Clusters::GetAccount(const std::string& clusterKey) const {
    const auto found = _accounts.find(clusterKey);
    return found != _accounts.end() ? found->second : nullptr;
}

// 0 means a cached account without characters, which differs from having no account at all.
int Clusters::GetPlayerCount(const std::string& clusterKey) const {
    const auto account = GetAccount(clusterKey);
    return account ? static_cast<int>(account->Players.size()) : -1;
}

std::vector<Urls> Clusters::GetOutlinks() const {
    const auto& locale = LocalizeSystem::Locale();
    // Without this, an unset locale would fall back to the English links.
    if (locale.empty()) return {};

    std::vector<Urls> links;
    for (const auto& key : ForLocale(_linkKeysByLocale, locale)) {
        // A key without an entry among the urls is skipped; the others keep the order of the
        // locale's list.
        if (const auto found = _urls.find(key); found != _urls.end()) links.push_back(found->second);
    }
    return links;
}

std::string Clusters::GetMaintenanceText(const std::string& locale) const {
    return _maintenance ? _maintenance->GetMaintenanceText(locale, true) : "";
}

} // namespace Tarvish::Logic::Clusters
