#include "logic/social/PlayerInfoManager.h"

#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "core/web/Http.h"
#include "engine/base/Strings.h"

namespace Tarvish {
namespace {

/// The id of a character who has not been created yet.
constexpr std::string_view PlaceholderId = "1000";

} // namespace

DEFINE_COMPONENT(PlayerInfoManager);

const PlayerInfoManager::Info& PlayerInfoManager::EmptyPlayer() {
    static const Info empty = std::make_shared<PlayerInfo>();
    return empty;
}

PlayerInfoManager::PlayerInfoManager() {
    _cachedDict.EmptyValue = EmptyPlayer();
    // Without a gateway there is nobody to ask; the answer is not kept, so that one asked later is.
    _cachedDict.OnPreRequest = [](const std::string& entityId) {
        return entityId == PlaceholderId || GameManager::GatewayUrl.empty() ? std::optional(EmptyPlayer())
                                                                            : std::nullopt;
    };
}

void PlayerInfoManager::RequestPlayerInfo(const std::string& entityId, Callback<void(const Info&)> callback) {
    _cachedDict.Request(entityId, std::move(callback));
}

void PlayerInfoManager::Fetch(const std::string& entityId, const Info&, Cache::Reply reply) {
    const auto answered = [entityId, reply](std::optional<PlayerInfoJson> json) {
        if (!json || json->EntityId.empty()) return reply(entityId, EmptyPlayer());
        const auto info = std::make_shared<PlayerInfo>();
        info->Set(*json);
        reply(entityId, info);
    };
    Http::RequestYml<PlayerInfoJson>(Concat(GameManager::GatewayUrl, "/players/", HttpClient::Escape(entityId)),
                                     {Forever(), answered});
}

} // namespace Tarvish
