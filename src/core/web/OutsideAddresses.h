// Every address beyond the player's own network. All are empty unless "addresses.json" in the data folder fills them,
// so the game contacts nobody on its own. Addresses of sites have no slash at the end.
#pragma once

#include "engine/reflect/Fields.h"

#include <string>

namespace Tarvish {

struct OutsideAddresses {
    std::string PublisherSite;
    /// Serves the prologue's movie.
    std::string ContentHost;
    /// What the local server names as the home of the asset bundles' index, and of the bundles.
    std::string AssetBundleIndexHost;
    std::string AssetBundleContentHost;
    std::string NoticeHost;
    std::string NoticeClientId;
    /// "{0}" stands for the client's version.
    std::string ClusterListUrlFormat;
    /// The crash-report service, as "https://PUBLIC_KEY:SECRET_KEY@HOST/PROJECT_ID".
    std::string CrashReportDsn;
    /// Receives the client's analytics events, each posted as a small JSON object.
    std::string AnalyticsUrl;
    std::string ServerStatusWebhook;
    std::string StoreReviewUrl;
    /// Serves the web map of a region under "/" and its id.
    std::string MapsSite;

    FIELDS(PublisherSite, ContentHost, AssetBundleIndexHost, AssetBundleContentHost, NoticeHost, NoticeClientId,
           ClusterListUrlFormat, CrashReportDsn, AnalyticsUrl, ServerStatusWebhook, StoreReviewUrl, MapsSite)

    /// Read afresh on every call; none of them is needed often.
    static OutsideAddresses Current();
};

} // namespace Tarvish
