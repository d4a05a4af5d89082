// The cache of what the gateway tells about other players.
#pragma once

#include "core/caching/AsyncCachedDictionary.h"
#include "core/scene/Singleton.h"

#include <memory>
#include <string>

namespace Tarvish {

class PlayerInfo;

class PlayerInfoManager : public Singleton<PlayerInfoManager> {
    COMPONENT(PlayerInfoManager, Singleton)

public:
    /// Never null.
    using Info = std::shared_ptr<const PlayerInfo>;

    /// Not valid; the answer for every id of which nothing is known.
    static const Info& EmptyPlayer();

    PlayerInfoManager();

    /// Answers at once from the cache. Those who ask during a fetch share it.
    void RequestPlayerInfo(const std::string& entityId, Callback<void(const Info&)> callback);
    // TODO(social): refreshing, lists of ids, the search, online statuses, and keeping visible players' entries fresh

private:
    using Cache = AsyncCachedDictionary<std::string, Info>;

    static void Fetch(const std::string& entityId, const Info& known, Cache::Reply reply);

    Cache _cachedDict{&Fetch};
};

} // namespace Tarvish
