#include "offline/net/Sessions.h"

#include "core/text/PlayerNames.h"
#include "core/values/Guid.h"
#include "net/messages/structures/Storage.h"
#include "offline/Limits.h"
#include "offline/net/MeasureRecord.h"
#include "offline/world/ItemFacts.h"

namespace Tarvish::Offline {
namespace {

constexpr size_t MaxIdleSessions = Limits::VisitorSessions - Limits::VisitorConnections;
constexpr size_t MaxIdleSessionsOfOneDevice = 4;

/// An item's colours become part of its wearer's look, which everybody is sent.
bool IsSoundItem(const Messages::Item& item) {
    const auto isShort = [](const std::string& color) { return color.size() <= Limits::IdLength; };
    return MeasureRecord(item) <= Limits::ItemSize && std::ranges::all_of(ColorsOf(item), isShort);
}

bool IsSoundBag(const std::vector<Messages::Item>& bag) {
    if (bag.size() > Limits::BagItems || !std::ranges::all_of(bag, IsSoundItem)) return false;
    size_t size = 0;
    for (const auto& item : bag) size += MeasureRecord(item);
    return size <= Limits::BagSize;
}

bool IsWithinLimits(const PlayerContext& visitor) {
    const Messages::Musics musics{visitor.Musics.value_or(OrderedMap<int, Messages::Music>())};
    return visitor.EntityId().size() <= Limits::IdLength && !visitor.AppearPlayer.Name.empty() &&
           MeasureRecord(visitor.AppearPlayer) <= Limits::Request && IsSoundBag(visitor.InventoryItems) &&
           visitor.EquippedItems.size() <= Limits::EquipmentSlots && musics._Musics.size() <= Limits::MusicSlots &&
           MeasureRecord(musics) <= Limits::MusicSize && visitor.Storage.size() <= Limits::StorageKeys &&
           MeasureRecord(Messages::Storage{visitor.Storage}) <= Limits::StorageSize;
}

void Complete(PlayerContext& visitor) {
    visitor.Initialize({});
    visitor.CompleteAppearance();

    auto& appearance = visitor.AppearPlayer;
    // Everybody on the island is shown the name: as the name page would have let it be made, whatever the record holds.
    appearance.Name = visitor.PlayerInfo->PlayerName = PlayerNames::Fit(visitor.PlayerInfo->PlayerName);
    if (!visitor.IsMale()) appearance.EntityType = PlayerContext::FemaleEntityType;
    // The bare body is the one of its figure, which the looks fall back to where it wears nothing.
    visitor.SetDefaultBody(visitor.IsMale());
    // A local island gives no titles, tribes or radio frequencies, lends no mounts, and shows every character: what a
    // record says of them would be shown to everybody as the island's own, a tribe's mark, the frequency by which the
    // chat tells a player apart from another of the same name, or a stranger walking unseen or riding the host's pet.
    appearance.Freq = 0;
    appearance.Title.TitleId.reset();
    appearance.Title._Title = "";
    appearance.Member = {.EntityId = visitor.EntityId(), .RoleId = -1};
    auto& display = appearance.Display;
    display.Invisible = false;
    display.BoardingOn = Shared::Display::BoardingOn::None;
    display.VehicleEntityId.clear();
    display.BoardingTime = {};
    appearance.IsAlive = true;
    appearance.RescueRequested = false;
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

PlayerContext* Sessions::KeptVisitor(const std::string& entityId) const {
    const auto found = std::ranges::find(_visitors, entityId, IdOf);
    return found != _visitors.end() ? found->Character.get() : nullptr;
}

const Session* Sessions::Register(PlayerContext visitor, const Endpoint& peer) {
    const auto id = visitor.EntityId();
    if (id.empty() || id == IdOf(_host)) return nullptr;
    Complete(visitor);
    if (!IsWithinLimits(visitor)) return nullptr;

    if (const auto earlier = std::ranges::find(_visitors, id, IdOf); earlier != _visitors.end()) {
        // A character stays the device's that brought it for as long as the island keeps it, connected or not: every
        // visitor sees its id, and another device that named it would be given back the pets that its owner put out,
        // and would lock the owner out while it played.
        if (earlier->Address != peer.Address) return nullptr;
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
