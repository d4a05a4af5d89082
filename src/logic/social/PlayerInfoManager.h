// The cache of what the gateway tells about other players, the search of players by name and frequency, and their
// online statuses, asked for in batches and kept for a minute.
#pragma once

#include "actors/player/PlayerConnected.h"
#include "core/caching/AsyncCachedDictionary.h"
#include "core/scene/Singleton.h"
#include "core/time/DelayedFunction.h"
#include "engine/base/OrderedMap.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class PlayerBehavior;
class PlayerInfo;
struct PlayerInfoJson;

/// One hit of the player search.
struct FoundPlayerInfo {
    std::string EntityId;
    int Freq = 0;
    std::string Name;
    SNAKE_FIELDS(EntityId, Freq, Name)
};

class PlayerInfoManager : public Singleton<PlayerInfoManager> {
    COMPONENT(PlayerInfoManager, Singleton)

public:
    /// Never null.
    using Info = std::shared_ptr<const PlayerInfo>;
    using Infos = Callback<void(const std::vector<Info>&)>;

    /// Seconds for which an online status is answered from memory.
    static constexpr double ConnectedCacheSeconds = 60;

    /// Not valid; the answer for every id of which nothing is known.
    static const Info& EmptyPlayer();
    /// Whether the profile of that id is asked of the gateway, and so an answer that is not valid means that it could
    /// not be had, rather than that there is nobody to ask.
    static bool IsAskedOfGateway(const std::string& entityId);

    PlayerInfoManager();

    /// Answers at once from the cache. Those who ask during a fetch share it.
    void RequestPlayerInfo(const std::string& entityId, Callback<void(const Info&)> callback);
    /// Always fetches again; the cached object is updated in place.
    void RequestNewPlayerInfo(const std::string& entityId, Callback<void(const Info&)> callback);
    /// Answers once, in the order of the ids; an empty list is answered at once, with no infos.
    void RequestPlayerInfos(const std::vector<std::string>& entityIds, Infos callback);
    void RequestNewPlayerInfos(const std::vector<std::string>& entityIds, Infos callback);
    /// Fetches again at once; whoever waited is answered by the new fetch.
    void RefreshPlayerInfos(const std::vector<std::string>& entityIds);
    /// Never fetches.
    const Info& GetCachedPlayerInfoOrEmpty(const std::string& entityId) const;
    /// The id whose answer is being handed out, while its callbacks run.
    const std::optional<std::string>& CurrentKey() const { return _currentKey; }

    /// Nothing without a callback or a name; a failed search answers none.
    void SearchPlayerInfos(const std::string& name, std::optional<std::string> freq,
                           Callback<void(const std::optional<std::vector<FoundPlayerInfo>>&)> callback);
    /// Asks within one frame become one request.
    void GetPlayerConnected(const std::string& entityId, Callback<void(const PlayerConnected&)> callback);

protected:
    void OnStart() override;

private:
    using Cache = AsyncCachedDictionary<std::string, Info>;
    using WaitingCallers = std::vector<std::pair<std::string, Callback<void(const PlayerConnected&)>>>;

    static void Fetch(const std::string& entityId, const Info& known, Cache::Reply reply);
    /// The gateway's answer, in the object kept for the player when there is one; empty for a failed fetch.
    static Info FromAnswer(const std::string& entityId, const Info& known, const std::optional<PlayerInfoJson>& json);
    /// What the island shows of a player is fresher than the gateway's.
    static void CopyFromAvatar(PlayerInfo& info, const PlayerBehavior& player, bool clanOnly);
    /// What the island shows of a player, for an island whose server keeps no profiles; empty for one not there.
    static Info FromFigure(const std::string& entityId);
    void RefreshFromAvatar(PlayerBehavior* player, bool clanOnly);
    void RequestConnected();
    void AnswerConnected(const std::optional<OrderedMap<std::string, PlayerConnected>>& statuses,
                         WaitingCallers callers);

    Cache _cachedDict{&Fetch};
    std::optional<std::string> _currentKey;
    std::vector<std::string> _requestConnectedIds;
    /// Those who asked for a status since the last request went out.
    WaitingCallers _itemCallbackList;
    std::map<std::string, std::pair<PlayerConnected, double>> _playerConnectedCache;
    DelayedFunction _requestConnected{{this, &PlayerInfoManager::RequestConnected}, NextFrame};
};

} // namespace Tarvish
