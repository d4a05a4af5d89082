// The online test world: a scripted cluster of gateway, game server and chat server on loopback ports, that the real
// game logs in to through its title in cluster mode Online. What it knows, answers and pushes is a Fixture:
//
//     Online::OnlineWorld world(Online::Fixture::Named("rewards"));
//     world.ServeDuringFrames();                  // in a journey; a program calls Process() itself
//     Road::ReachOnlineIsland(player, world);
//
// Whatever it was not told to expect is an error that names the request; in frames it is logged, so it fails the
// journey.
#pragma once

#include "engine/base/Owner.h"
#include "engine/base/Strings.h"
#include "offline/world/Garden.h"
#include "support/online/Fixture.h"
#include "support/online/Gateway.h"
#include "support/online/RecordServer.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace Tarvish::Testing::Online {

class OnlineWorld : public Owner {
public:
    /// How the title lists it.
    static constexpr const char* ClusterName = "online-test";

    /// The gateway listens on that port, or on any free one. The environment's tamper (`Tamper::Variable`) applies
    /// from the start.
    explicit OnlineWorld(Fixture fixture, uint16_t gatewayPort = 0);
    /// With `HeardVariable` set, logs the names of every request that the world was sent: which of a fixture's keyed
    /// fields a journey's client sends at all.
    ~OnlineWorld();
    static constexpr const char* HeardVariable = "TARVISH_LIST_HEARD";

    std::string Url() const { return _gateway.Url(); }
    /// From now on one field of every request that the tamper names is changed before the world matches it, as a
    /// client that asks for the wrong thing sends it.
    void TamperWith(const Tamper& tamper);
    /// What the gateway's entry names, for a test that speaks to the game server itself.
    uint16_t FrontendPort() const { return _frontend.Port(); }
    /// For `--cluster`.
    std::string ClusterArgument() const { return Concat(ClusterName, "=", Url()); }
    const Fixture& Script() const { return _fixture; }

    /// Serves between frames from now on, and logs each error.
    void ServeDuringFrames();
    /// One turn of both servers.
    void Process();
    /// What went wrong since the last call.
    std::vector<std::string> TakeErrors();

    /// Sends a record at once, as a push of the game server or of the chat server.
    void Push(Messages::RecordView record) { _frontend.PushNow(record); }
    void PushChat(Messages::RecordView record) { _chat.PushNow(record); }
    /// The names of the records that the game server has handled, in order.
    const std::vector<std::string>& FrontendHeard() const { return _frontend.Heard(); }
    /// How many records of that name the game server has handled.
    long TimesHeard(std::string_view name) const { return std::ranges::count(FrontendHeard(), name); }
    /// The names of the records that the game server granted (answered or accepted, not refused), in order.
    const std::vector<std::string>& FrontendGranted() const { return _frontend.Granted(); }
    /// How many records of that name the game server has granted: what a journey waits for before it pushes what the
    /// server would send next.
    long TimesGranted(std::string_view name) const { return std::ranges::count(FrontendGranted(), name); }
    /// The game server's requests that no reply of the fixture granted, and that it refused: the name and the fields'
    /// JSON.
    const std::vector<std::string>& FrontendRefused() const { return _frontend.Refused(); }
    /// The names of the records that the chat server has handled, in order.
    const std::vector<std::string>& ChatHeard() const { return _chat.Heard(); }
    /// Closes the chat connection, as a chat server that goes away does.
    void DropChat() { _chat.Drop(); }
    /// Closes the game connection, as a game server does after it has told the player why.
    void DropGame() { _frontend.Drop(); }
    /// The gateway's requests so far, as "GET /knock".
    std::vector<std::string> GatewayHeard() const { return _gateway.Heard(); }
    /// The gateway's requests whose answer the client could not read, as "GET /cs/answer".
    std::vector<std::string> GatewayUnread() const { return _gateway.Unread(); }
    /// The gateway answers that path so from now on.
    void SetWeb(const std::string& path, JsonValue answer) { _gateway.SetWeb(path, std::move(answer)); }
    /// From now on the game server answers that request with these records, the first as its reply, before the
    /// fixture's replies: for a server whose answer changes with what the player did, such as a list.
    template <Messages::Record T>
    void Answer(std::string request, const T& reply) {
        Messages::AnyRecord record(T::CompiledType(), std::make_shared<const T>(reply));
        _frontend.Own(std::move(request), [record](const Messages::RecordView&) { return std::vector{record}; });
    }
    /// The same, with the records worked out from each request: the first is the reply, the others follow it.
    void Answer(std::string request, RecordServer::OwnAnswer answer) {
        _frontend.Own(std::move(request), std::move(answer));
    }
    /// The same on the chat server: for one that says back what it heard, as a chat server does.
    void AnswerChat(std::string request, RecordServer::OwnAnswer answer) {
        _chat.Own(std::move(request), std::move(answer));
    }
    bool IsPlayerReady() const { return _isReady; }
    /// A text of the fixtures as the world says it to the player who logged in, such as an item's name.
    std::string Say(std::string_view text) const;

private:
    void OwnTheLogin();
    /// The fixture's welcome, or that of the last arrival whose request has been heard.
    Messages::AnyRecord CurrentWelcome() const;
    /// As a game server does: the garden of every chunk that comes into the 3 x 3 window around the player, and the
    /// island's structures that come into the window or leave it.
    std::vector<Messages::AnyRecord> EnterChunks(Point2 center);
    void ShowStructures(Point2 center, std::vector<Messages::AnyRecord>& answers);
    /// Keeps what the server said of one of the island's structures, so that it shows it so again.
    void NoteSent(const Messages::RecordView& record);

    Offline::TerrainData _terrain;
    Offline::WorldContext _unchanged;
    Offline::Garden _garden{_terrain, _unchanged};
    std::unordered_set<Point2> _sentChunks;
    /// The island's structures wait for the player to be ready to see them, as its own do.
    bool _hasEntered = false;
    std::unordered_set<std::string> _shownStructures;
    /// Of each of the island's structures, by id, what was sent of it last: its appear record, then its changes.
    std::unordered_map<std::string, std::vector<Messages::AnyRecord>> _structureNow;
    Fixture _fixture;
    RecordServer _frontend;
    RecordServer _chat;
    Gateway _gateway;
    bool _isReady = false;
};

} // namespace Tarvish::Testing::Online
