// A gateway on loopback that tells about a few sample players, so that screens that ask the gateway who a player is
// show real rows: their names, levels, tribes, portraits and whether they are online.
#pragma once

#include <string>

namespace Tarvish::Gallery {

/// Points the game at the sample gateway, started once, for as long as it lives; the tables are loaded from files
/// again after it.
class SamplePlayers {
public:
    SamplePlayers();
    ~SamplePlayers();
    SamplePlayers(const SamplePlayers&) = delete;

    /// Runs frames until the players' answers have arrived, and the tables' when a load of them is under way.
    static void Await();

private:
    std::string _gatewayUrl;
};

} // namespace Tarvish::Gallery
