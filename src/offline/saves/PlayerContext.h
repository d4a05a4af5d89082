// A saved character. A device that joins another sends its own as the same JSON.
#pragma once

#include "net/messages/items/Items.h"
#include "net/messages/players/Entities.h"
#include "offline/clusters/Account.h"

#include <filesystem>

namespace Tarvish::Offline {

struct PlayerContext {
    static constexpr uint16_t MaleEntityType = 1000;
    static constexpr uint16_t FemaleEntityType = 1001;
    static constexpr const char* Extension = ".player";

    int PlayerSlot = 0;
    Messages::AppearPlayer AppearPlayer;
    /// Present once the record has been initialised.
    std::optional<Logic::Clusters::PlayerInfo> PlayerInfo;
    std::vector<Messages::Item> InventoryItems;
    /// Item ids by slot name. An item that has left the bag is skipped.
    OrderedMap<std::string, std::string> EquippedItems;
    std::optional<OrderedMap<int, Messages::Music>> Musics;
    OrderedMap<std::string, Bytes> Storage;
    SNAKE_FIELDS(PlayerSlot, AppearPlayer, PlayerInfo, InventoryItems, EquippedItems, Musics, Storage)

    /// Empty for a visitor, who is never saved here.
    std::filesystem::path Path;

    static std::filesystem::path MakePath(int slot, const std::string& key);
    /// None, after logging, for a file that is missing or damaged.
    static std::optional<PlayerContext> Load(const std::filesystem::path& path);
    /// Not completed by Initialize.
    static std::optional<PlayerContext> FromJson(std::string_view json);

    /// Sets the path and completes the record; without a PlayerInfo it makes a new character.
    void Initialize(std::filesystem::path path);
    /// Why it could not be written, after logging; empty when it was.
    std::error_code Save() const;
    std::string ToJson() const;

    std::string EntityId() const { return PlayerInfo ? PlayerInfo->PlayerEntityId : ""; }
    bool IsMale() const { return AppearPlayer.EntityType == MaleEntityType; }
    /// Null when the bag holds no such item.
    Messages::Item* FindItem(const std::string& id);

    /// Writes the entity id into every part of the appearance, and adds the gauges that it lacks.
    void CompleteAppearance();
    /// The bare body and the underwear of that gender.
    void SetDefaultBody(bool isMale);
};

} // namespace Tarvish::Offline
