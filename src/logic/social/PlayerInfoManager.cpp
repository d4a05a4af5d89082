/*
 * Answers questions about players from memory, from the figures on the island or from the gateway.
 * Profile requests go through _cachedDict, whose hooks, set in the constructor, answer on the spot
 * or leave the id to Fetch, and tell which answers are worth keeping. FromAnswer and
 * RefreshFromAvatar write into the kept object, so whoever holds an Info sees later changes.
 * Online statuses take another path: GetPlayerConnected gathers ids and callbacks,
 * RequestConnected sends them as one query, and AnswerConnected fills the status cache and calls
 * back.
 */
#include "logic/social/PlayerInfoManager.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerInfo.h"
#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "core/text/Strings.h"
#include "core/web/Http.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"

namespace Tarvish {
namespace {

/// The id of a character who has not been created yet.
constexpr std::string_view PlaceholderId = "1000";

struct FoundPlayersJson {
    std::vector<FoundPlayerInfo> Players;
    SNAKE_FIELDS(Players)
};

/// The gateway's answers are small documents; a stalling gateway must not hold a screen.
Http::Options GatewayAnswer() {
    return Http::SmallAnswer({}, false);
}

std::string Trimmed(const std::string& text) {
    return std::string(Strings::Trim(text));
}

} // namespace

DEFINE_COMPONENT(PlayerInfoManager);

// One object stands for "nothing known" and is recognised by its pointer, not its fields; another
// PlayerInfo with the same contents would pass for an answer. It is shared by all unknown ids, so
// nothing may be written into it.
const PlayerInfoManager::Info& PlayerInfoManager::EmptyPlayer() {
    static const Info empty = std::make_shared<PlayerInfo>();
    return empty;
}

bool PlayerInfoManager::IsAskedOfGateway(const std::string& entityId) {
    return entityId != PlaceholderId && GameManager::ClusterMode == ClusterMode::Online &&
           !GameManager::GatewayUrl.empty();
}

PlayerInfoManager::PlayerInfoManager() {
    _cachedDict.EmptyValue = EmptyPlayer();
    // Without a gateway there is nobody to ask; the answer is not kept, so that one asked later is. Nor is the figure's
    // on a local island, which changes as its player does.
    _cachedDict.OnPreRequest = [](const std::string& entityId) -> std::optional<Info> {
        // Has to come before the gateway test, which is false outside Online mode and would turn a
        // figure standing on the island into an empty answer.
        if (GameManager::ClusterMode != ClusterMode::Online && entityId != PlaceholderId) return FromFigure(entityId);
        if (!IsAskedOfGateway(entityId)) return EmptyPlayer();
        // There is no ready answer, which leaves the id to Fetch.
        return std::nullopt;
    };
    // A failed fetch is not kept for the session: the player is asked for again next time.
    _cachedDict.IsAnswer = [](const Info& info) { return info != EmptyPlayer(); };
    // CurrentKey is set here and reset in two places: in Fetch once the reply has been handed out,
    // and in the request methods once Request returns.
    _cachedDict.OnPostRequest = [this](const std::string& entityId, Info&) { _currentKey = entityId; };
}

void PlayerInfoManager::OnStart() {
    Singleton::OnStart();
    // Without a PlayerManager at this point nothing is subscribed, and kept infos then change
    // through gateway answers alone.
    if (!PlayerManager::HasInstance()) return;
    PlayerManager& players = *PlayerManager::Instance();
    players.PlayerAppeared.Add(this, [this](PlayerBehavior* player) { RefreshFromAvatar(player, false); });
    players.DisplayUpdated.Add(this, [this](PlayerBehavior* player) { RefreshFromAvatar(player, false); });
    // A clan change copies the clan fields alone, while the two events above bring display and
    // level too.
    players.PlayerClanChanged.Add(this, [this](PlayerBehavior* player) { RefreshFromAvatar(player, true); });
}

void PlayerInfoManager::RequestPlayerInfo(const std::string& entityId, Callback<void(const Info&)> callback) {
    _cachedDict.Request(entityId, std::move(callback));
    // An answer given inside Request does not pass through the end of Fetch, so the key is reset
    // here as well.
    _currentKey.reset();
}

void PlayerInfoManager::RequestNewPlayerInfo(const std::string& entityId, Callback<void(const Info&)> callback) {
    _cachedDict.Request(entityId, std::move(callback), true);
    _currentKey.reset();
}

void PlayerInfoManager::RequestPlayerInfos(const std::vector<std::string>& entityIds, Infos callback) {
    if (entityIds.empty()) return callback({});
    _cachedDict.Request(entityIds, std::move(callback));
    _currentKey.reset();
}

void PlayerInfoManager::RequestNewPlayerInfos(const std::vector<std::string>& entityIds, Infos callback) {
    if (entityIds.empty()) return callback({});
    _cachedDict.Request(entityIds, std::move(callback), true);
    _currentKey.reset();
}

void PlayerInfoManager::RefreshPlayerInfos(const std::vector<std::string>& entityIds) {
    // Empty ids and the placeholder have no profile behind them and are left out of the refresh.
    std::vector<std::string> valid;
    for (const std::string& id : entityIds)
        if (!id.empty() && id != PlaceholderId) valid.push_back(id);
    _cachedDict.Refresh(valid);
    _currentKey.reset();
}

const PlayerInfoManager::Info& PlayerInfoManager::GetCachedPlayerInfoOrEmpty(const std::string& entityId) const {
    const Info* kept = _cachedDict.TryGetCachedValue(entityId);
    // Both an id that is not kept and a kept null pointer give EmptyPlayer, which upholds the
    // promise that an Info is not null.
    return kept && *kept ? *kept : EmptyPlayer();
}

// Static and bound to no owner, so the answer can arrive after the manager is gone. That is why
// the instance is looked up again before its key is reset.
void PlayerInfoManager::Fetch(const std::string& entityId, const Info& known, Cache::Reply reply) {
    const auto answered = [entityId, known, reply](std::optional<PlayerInfoJson> json) {
        reply(entityId, FromAnswer(entityId, known, json));
        // The key is told only while its answer is handed out.
        if (HasInstance()) Instance()->_currentKey.reset();
    };
    Http::RequestYml<PlayerInfoJson>(Concat(GameManager::GatewayUrl, "/players/", HttpClient::Escape(entityId)),
                                     {Forever(), answered}, GatewayAnswer());
}

PlayerInfoManager::Info PlayerInfoManager::FromAnswer(const std::string& entityId, const Info& known,
                                                      const std::optional<PlayerInfoJson>& json) {
    // A failed request and an answer without an id are treated alike: EmptyPlayer is what IsAnswer
    // refuses to keep, so the next request fetches again.
    if (!json || json->EntityId.empty()) return EmptyPlayer();
    // Whoever holds the kept object sees the update.
    auto info =
        known && known != EmptyPlayer() ? std::const_pointer_cast<PlayerInfo>(known) : std::make_shared<PlayerInfo>();
    // The gateway's data goes in first and the figure's over it. If the gateway says level 10 and
    // the figure on the island has 12, the result is 12; the other order would bring back the
    // older value.
    info->Set(*json);
    if (PlayerManager::HasInstance())
        if (const PlayerBehavior* player = PlayerManager::Instance()->GetPlayerIncludeLocalPlayer(entityId))
            CopyFromAvatar(*info, *player, false);
    return info;
}

void PlayerInfoManager::CopyFromAvatar(PlayerInfo& info, const PlayerBehavior& player, bool clanOnly) {
    if (!clanOnly) {
        info.Display = player.Display;
        info.Level = player.Level;
    }
    info.ClanId = player.Clan.ClanId;
    info.ClanName = player.Clan.ClanName;
}

// A local server keeps no profiles, and its gateway has none to give: a player on its island is known by the figure
// that stands there, and one elsewhere not at all.
PlayerInfoManager::Info PlayerInfoManager::FromFigure(const std::string& entityId) {
    const PlayerBehavior* figure =
        PlayerManager::HasInstance() ? PlayerManager::Instance()->GetPlayerIncludeLocalPlayer(entityId) : nullptr;
    if (!figure) return EmptyPlayer();
    auto info = std::make_shared<PlayerInfo>();
    // Set by hand, since no gateway answer fills this object.
    info->Valid = true;
    info->EntityId = entityId;
    info->Name = figure->PlayerName;
    info->Freq = figure->Freq;
    // Where the player stands is this island, under the name that its screens give it.
    if (GameManager::Region) {
        info->Region = *GameManager::Region;
        info->Region->Name = GameManager::Region->ShownName();
    }
    CopyFromAvatar(*info, *figure, false);
    return info;
}

void PlayerInfoManager::RefreshFromAvatar(PlayerBehavior* player, bool clanOnly) {
    if (!player) return;
    const Info* kept = _cachedDict.TryGetCachedValue(player->EntityId);
    // Updates what is already kept and adds nothing. EmptyPlayer is passed over because writing
    // this player's clan into it would show that clan for all unknown ids.
    if (!kept || !*kept || *kept == EmptyPlayer()) return;
    CopyFromAvatar(*std::const_pointer_cast<PlayerInfo>(*kept), *player, clanOnly);
}

void PlayerInfoManager::SearchPlayerInfos(const std::string& name, std::optional<std::string> freq,
                                          Callback<void(const std::optional<std::vector<FoundPlayerInfo>>&)> callback) {
    if (!callback || name.empty()) return;
    // Both values are trimmed and escaped, so " Ann " is sent as "Ann". Without a frequency the
    // parameter stays in the address with an empty value.
    const std::string url = Concat(GameManager::GatewayUrl, "/players?name=", HttpClient::Escape(Trimmed(name)),
                                   "&freq=", freq ? HttpClient::Escape(Trimmed(*freq)) : std::string());
    Http::RequestYml<FoundPlayersJson>(url,
                                       {this,
                                        [callback](std::optional<FoundPlayersJson> found) {
                                            // Callers can tell a failed search, which gives
                                            // nullopt, from one that found nobody, which gives an
                                            // empty list.
                                            callback(found ? std::optional(std::move(found->Players)) : std::nullopt);
                                        }},
                                       GatewayAnswer());
}

void PlayerInfoManager::GetPlayerConnected(const std::string& entityId,
                                           Callback<void(const PlayerConnected&)> callback) {
    if (!callback) return;
    if (entityId.empty()) return callback(PlayerConnected{});
    if (entityId == GameManager::PlayerId) return callback(PlayerConnected{.Online = true});
    // A status is used for less than 60 seconds: one received at 100 still serves at 159, and at
    // 160 the id is queued for a new request.
    if (const auto kept = _playerConnectedCache.find(entityId);
        kept != _playerConnectedCache.end() && Time::Real() - kept->second.second < ConnectedCacheSeconds)
        return callback(kept->second.first);
    _requestConnectedIds.push_back(entityId);
    _itemCallbackList.emplace_back(entityId, std::move(callback));
    // The call waits for the next frame, so ids queued until then travel in the same query.
    _requestConnected.Call(this);
}

void PlayerInfoManager::RequestConnected() {
    std::string query;
    // The list is emptied as it is taken, so ids asked for from now on gather for the next
    // request. For ids a and b the query becomes "entity_id=a&entity_id=b".
    for (const std::string& id : std::exchange(_requestConnectedIds, {})) {
        if (id.empty()) continue;
        query += Concat(query.empty() ? "" : "&", "entity_id=", HttpClient::Escape(id));
    }
    if (query.empty()) return;
    // Each answer goes to those who asked for it: one asked during an earlier request is not in that request's answer,
    // and would read as offline.
    auto callers = std::make_shared<WaitingCallers>(std::exchange(_itemCallbackList, {}));
    // The callers sit behind a shared pointer because the lambda's own captures are const: the
    // list can still be moved out through the pointer.
    Http::RequestYml<OrderedMap<std::string, PlayerConnected>>(
        Concat(GameManager::GatewayUrl, "/online_statuses?", query),
        {this,
         [this, callers](std::optional<OrderedMap<std::string, PlayerConnected>> statuses) {
             AnswerConnected(statuses, std::move(*callers));
         }},
        GatewayAnswer());
}

void PlayerInfoManager::AnswerConnected(const std::optional<OrderedMap<std::string, PlayerConnected>>& statuses,
                                        WaitingCallers callers) {
    const double now = Time::Real();
    // The cache is filled before the callbacks run, so one that asks again for an answered id is
    // served from memory. Ids missing from the answer are not stored and will be asked for again.
    if (statuses)
        for (const auto& [id, status] : *statuses) _playerConnectedCache.insert_or_assign(id, std::pair(status, now));
    for (const auto& [id, callback] : callers) {
        // Without statuses this is just an iterator of the right type; the test of statuses on the
        // next line keeps it from being compared. A failed request and an id missing from the
        // answer both give a default PlayerConnected, so each caller hears back.
        const auto found = statuses ? statuses->find(id) : decltype(statuses->find(id)){};
        callback(statuses && found != statuses->end() ? found->second : PlayerConnected{});
    }
}

} // namespace Tarvish
