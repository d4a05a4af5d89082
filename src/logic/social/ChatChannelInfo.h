// The player's view settings per chat channel and per room: hidden from the one-line chat and the all-channel view,
// when it was last read, and a room's own name. Kept as one JSON value in the player's server storage.
#pragma once

#include "core/shared/Chat.h"
#include "engine/base/Bytes.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Owner.h"
#include "engine/reflect/Fields.h"
#include "logic/social/ChatFilterType.h"

#include <optional>
#include <string>

namespace Tarvish::Logic::Social {

class Conversation;

class ChatChannelInfo : public Owner {
public:
    static constexpr auto StorageKey = "ChatChannelInfo";

    struct ChannelInfo {
        bool Hidden = false;
        /// Server seconds.
        double ReadAt = 0;
        std::optional<std::string> CustomName;

        FIELDS(Hidden, ReadAt, CustomName)
    };
    using Infos = OrderedMap<std::string, ChannelInfo>;

    bool IsHidden(Shared::Chat::ChannelType type) const;
    bool IsHidden(ChatFilterType filter) const;
    bool IsHidden(const Conversation& conversation) const;
    /// Returns the new state.
    bool ToggleHide(Shared::Chat::ChannelType type);
    bool ToggleHide(ChatFilterType filter);
    bool ToggleHide(const Conversation& conversation);
    static bool IsHideable(Shared::Chat::ChannelType type);

    double GetReadAt(const std::string& id) const;
    void SetReadAt(const std::string& id, double readAt);
    std::optional<std::string> GetCustomName(const std::string& id) const;
    void SetCustomName(const std::string& id, std::optional<std::string> name);
    ChannelInfo& GetOrAdd(const std::string& id) { return _channelInfos[id]; }

    /// The storage map of a welcome: a missing or unreadable value leaves nothing set.
    void LoadStorage(const OrderedMap<std::string, Bytes>& storage);
    /// Drops the entries of rooms that are gone, and sends the rest once the session is ready; only after a change.
    template <class Rooms>
    void SaveStorage(const Rooms& rooms) {
        if (!_changed) return;
        for (auto entry = _channelInfos.begin(); entry != _channelInfos.end();) {
            if (!rooms.contains(entry->first) && !IsChannelName(entry->first))
                entry = _channelInfos.erase(entry);
            else
                ++entry;
        }
        Save();
    }

    const Infos& Entries() const { return _channelInfos; }
    bool Changed() const { return _changed; }
    /// A channel type's name, whatever its case, or its number.
    static bool IsChannelName(std::string_view id);

private:
    bool IsHidden(const std::string& id) const;
    bool ToggleHide(const std::string& id);
    void Save();
    void SendStorage();

    Infos _channelInfos;
    bool _changed = false;
};

} // namespace Tarvish::Logic::Social
