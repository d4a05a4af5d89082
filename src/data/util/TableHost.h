// The one seam through which the tables ask the running client about its session and its player. The defaults
// describe a process with neither, which reads the shipped tables; the client installs its own answers at start-up.
#pragma once

#include <optional>
#include <string>

namespace Tarvish::Yaml {

class TableHost {
public:
    virtual ~TableHost() = default;

    static TableHost& Current();
    /// The host must outlive its use; null puts the defaults back.
    static void Install(TableHost* host);

    /// False when the chosen server runs inside a client.
    virtual bool IsOnline() const { return false; }
    /// Without a trailing slash.
    virtual std::string GatewayUrl() const { return {}; }
    /// Told after every load in which all tables came in.
    virtual void NotifyYamlLoaded() {}

    /// Whether the shop's coins are the PC store's rather than the mobile stores'.
    virtual bool UsePCCoin() const { return false; }

    /// Whether the player has unlocked it; the client asks its recipe catalogue.
    virtual bool IsRecipeAvailable(const std::string& /*recipeId*/) const { return false; }
    virtual bool IsBlueprintAvailable(const std::string& /*blueprintId*/) const { return false; }

    /// The server time at which the player's status effect from that commodity ends; none when there is none.
    virtual std::optional<double> PackageEndTime(const std::string& /*commodityId*/) const { return std::nullopt; }
};

} // namespace Tarvish::Yaml
