// A player's characters on one cluster, as the title screen lists them.
#pragma once

#include "engine/reflect/Fields.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct AppearPlayer;
}

namespace Tarvish::Logic::Clusters {

struct PlayerInfo {
    int PlayerLevel = 0;
    double DisconnectedAt = 0;
    std::string PlayerName;
    std::string PlayerEntityId;
    /// When a pending deletion takes effect.
    std::optional<double> DeletesAt;
    SNAKE_FIELDS(PlayerLevel, DisconnectedAt, PlayerName, PlayerEntityId, DeletesAt)

    /// For a character of a local server: its saved appearance, from which its portrait and frequency are drawn.
    std::shared_ptr<const Messages::AppearPlayer> OfflineAppearance;

    bool IsSoftDeleted() const { return DeletesAt.has_value(); }
    std::string GetPlayerInfoText() const;
};

class Account {
public:
    /// An entity id, empty for an empty slot, and the slot's index.
    using Choice = std::pair<std::string, int>;

    /// In slot order.
    std::vector<PlayerInfo> Players;
    /// How many slots are shown, and how many of them can be used.
    int MaxPlayerSlotCount = 0;
    int PlayerSlotCount = 0;
    SNAKE_FIELDS(Players, MaxPlayerSlotCount, PlayerSlotCount)

    /// The most slots that a screen lists, a few pages of them: more than any account has, so that an absurd count
    /// cannot ask for a node for each. Every character is listed all the same.
    static constexpr int MostSlotsListed = 24;
    /// How many slots a screen lists: every character, then free and locked slots up to MostSlotsListed in all.
    static int SlotsListed(int characters, int usableSlots, int maxSlots);

    /// The last choice while it still stands, else the character that played last.
    Choice GetRecommendedPlayer();
    Choice ApplyRecommendedPlayer(Choice idToSlot);

    /// Null when there is no such character.
    const PlayerInfo* FindPlayer(const std::string& id) const;
    std::optional<std::string> GetPlayerInfoText(const std::string& id) const;

private:
    std::optional<Choice> _choice;
};

} // namespace Tarvish::Logic::Clusters
