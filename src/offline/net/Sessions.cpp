#include "offline/net/Sessions.h"

#include "core/Guid.h"
#include "net/messages/Storage.h"
#include "offline/Limits.h"
#include "offline/net/MeasureRecord.h"

namespace Tarvish::Offline {
namespace {

constexpr size_t MaxIdleSessions = 32;
constexpr size_t MaxIdleSessionsOfOneDevice = 4;

bool IsWithinLimits(const PlayerContext& visitor) {
    size_t bagSize = 0;
    for (const auto& item : visitor.InventoryItems) bagSize += MeasureRecord(item);
    const Messages::Musics musics{visitor.Musics.value_or(OrderedMap<int, Messages::Music>())};

    return visitor.EntityId().size() <= Limits::IdLength && visitor.PlayerInfo->PlayerName.size() <= Limits::Request &&
           MeasureRecord(visitor.AppearPlayer) <= Limits::Request && bagSize <= Limits::BagSize &&
           visitor.EquippedItems.size() <= Limits::EquipmentSlots && MeasureRecord(musics) <= Limits::MusicSize &&
           MeasureRecord(Messages::Storage{visitor.Storage}) <= Limits::StorageSize;
}

void Complete(PlayerContext& visitor) {
    visitor.Initialize({});
    visitor.CompleteAppearance();

    auto& appearance = visitor.AppearPlayer;
    if (!visitor.IsMale()) appearance.EntityType = PlayerContext::FemaleEntityType;
    if (appearance.Display.DefaultBody.empty()) visitor.SetDefaultBody(visitor.IsMale());
    appearance.IsAlive = true;
    appearance.Musician.reset();
    // Where they stood on their own island means nothing here.
    appearance.Move.Movements.clear();
}

/// Takes the same time wherever the two differ.
bool IsSameToken(std::string_view given, std::string_view issued) {
    if (given.size() != issued.size()) return false;
    int difference = 0;
    for (size_t i = 0; i < issued.size(); ++i) difference |= given[i] ^ issued[i];
    return difference == 0;
}

std::string IdOf(const Session& session) {
    return session.Character->EntityId();
}

} // namespace

Sessions::Sessions(std::shared_ptr<PlayerContext> host, std::function<bool(const std::string&)> isConnected)
    : _host{std::move(host), NewGuid()}, _isConnected(std::move(isConnected)) {}

const Session* Sessions::Register(PlayerContext visitor, const Endpoint& peer) {
    const auto id = visitor.EntityId();
    if (id.empty() || id == IdOf(_host)) return nullptr;
    Complete(visitor);
    if (!IsWithinLimits(visitor)) return nullptr;

    if (const auto earlier = std::ranges::find(_visitors, id, IdOf); earlier != _visitors.end()) {
        if (earlier->Address != peer.Address && _isConnected(id)) return nullptr;
        _visitors.erase(earlier);
    }
    MakeRoomFor(peer.Address);
    return &_visitors.emplace_back(std::make_shared<PlayerContext>(std::move(visitor)), NewGuid(), peer.Address);
}

// The sessions in use are bounded by the connections. Of the others, a device first pushes out its own.
void Sessions::MakeRoomFor(const std::string& address) {
    const auto isIdle = [&](const Session& session) { return !_isConnected(IdOf(session)); };
    const auto isOwnAndIdle = [&](const Session& session) { return session.Address == address && isIdle(session); };
    const auto dropOldest = [&](size_t limit, const auto& matches) {
        if (std::cmp_greater_equal(std::ranges::count_if(_visitors, matches), limit))
            _visitors.erase(std::ranges::find_if(_visitors, matches));
    };
    dropOldest(MaxIdleSessionsOfOneDevice, isOwnAndIdle);
    dropOldest(MaxIdleSessions, isIdle);
}

const Session* Sessions::Authenticate(const std::string& entityId, const std::string& token) const {
    const auto visitor = std::ranges::find(_visitors, entityId, IdOf);
    const Session& session = visitor != _visitors.end() ? *visitor : _host;
    return IdOf(session) == entityId && IsSameToken(token, session.Token) ? &session : nullptr;
}

} // namespace Tarvish::Offline
