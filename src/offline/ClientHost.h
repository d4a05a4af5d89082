// The seam through which the local server and the cluster list reach the client around them. The defaults describe a
// process without one, such as a unit test; the client installs its own answers at start-up.
#pragma once

#include "core/shared/Player.h"
#include "core/shared/WaterDepth.h"
#include "offline/clusters/Cluster.h"

#include <filesystem>

namespace Tarvish::Messages {
struct PlayerDisplay;
}

namespace Tarvish::Offline {

class ClientHost {
public:
    using Cluster = Logic::Clusters::Cluster;

    virtual ~ClientHost() = default;

    static ClientHost& Current();
    /// The host must outlive its use; null puts the defaults back.
    static void Install(ClientHost* host);

    virtual std::string ClientVersion() const { return {}; }
    /// Gives a new character its hair, size and colours.
    virtual void FillRandomPlayerDisplayData(bool isMale, Shared::Player::Job job, Messages::PlayerDisplay& display) {}

    /// Makes this the connect cluster, notes that the player leaves to explore, and goes back to the title.
    virtual void JoinCluster(std::shared_ptr<Cluster> cluster) {}
    /// The island of another device that the player is on the way to, if any.
    virtual std::shared_ptr<Cluster> ConnectCluster() const { return nullptr; }
    virtual std::string ClusterKey() const { return {}; }
    virtual void SetCluster(const std::string& key, const std::string& gatewayUrl, ClusterMode mode) {}

    virtual std::string CountryLetterCode() const { return {}; }
    /// The player's serial number on the account platform.
    virtual std::string Vexid() const { return {}; }
    virtual std::vector<std::pair<std::string, std::string>> BuildSessionForm() const { return {}; }

    /// The island's save into `folder` failed for `error`, after working (or at the first try); it is tried again every
    /// `retrySeconds` until it works.
    virtual void SaveFailed(const std::filesystem::path& folder, std::error_code error, double retrySeconds) {}
    /// A save worked again after SaveFailed.
    virtual void SaveRecovered() {}

    /// The rules by which the client's terrain reads the water's depth from an island's maps, as the island's template
    /// sets them, so that what is built in water is held to the depth that the builder's grid shows.
    virtual Terrain::WaterDepth::Rules WaterDepthRules() const { return {}; }
};

} // namespace Tarvish::Offline
