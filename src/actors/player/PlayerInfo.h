// What anyone may know about a player, as the gateway tells it.
#pragma once

#include "actors/portraits/PortraitArgument.h"
#include "logic/explore/Region.h"
#include "net/messages/players/Appearance.h"

#include <optional>

namespace Tarvish {

struct PlayerInfoJson {
    struct ClanJson {
        std::string ClanId;
        std::string ClanName;

        SNAKE_FIELDS(ClanId, ClanName)
    };

    std::string EntityId;
    int Freq = 0;
    std::string Name;
    int Level = 0;
    ClanJson Clan;
    std::optional<RegionJson> Region;
    std::optional<RegionJson> ReturningRegion;
    Messages::PlayerDisplay Display;
    std::string PersonalRegionId;
    int PioneerGrade = 0;

    SNAKE_FIELDS(EntityId, Freq, Name, Level, Clan, Region, ReturningRegion, Display, PersonalRegionId, PioneerGrade)
};

class PlayerInfo {
public:
    /// Keeps the islands that the reply leaves out.
    void Set(const PlayerInfoJson& json);

    bool HasClan() const { return !ClanId.empty(); }
    std::string RegionName() const { return Region ? Region->Name : std::string(); }
    std::string ReturningRegionName() const { return ReturningRegion ? ReturningRegion->Name : std::string(); }
    bool IsMale() const;
    const PortraitArgument& GetPortraitArgument() const;

    // Texts in markup, such as "#0007 kHz". Only the online service gives frequencies: a character of a local server
    // has none, and shows its name alone.
    static bool HasFreq(int freq) { return freq > 0; }
    static std::string ToFreq(int freq, std::optional<int> freqSize = {});
    std::string GetFreq(std::optional<int> freqSize = {}) const { return ToFreq(Freq, freqSize); }
    std::string GetNameFreq(int freqSize, std::string_view freqHexCode = {}) const;

    /// Whether it has been filled from a reply.
    bool Valid = false;
    std::string EntityId;
    int Freq = 0;
    std::string Name;
    int Level = 0;
    std::string ClanId;
    std::string ClanName;
    std::string PersonalRegionId;
    int PioneerGrade = 0;
    std::optional<Tarvish::Region> Region;
    std::optional<Tarvish::Region> ReturningRegion;
    Messages::PlayerDisplay Display;

private:
    mutable std::optional<PortraitArgument> _portraitArgument;
};

} // namespace Tarvish
