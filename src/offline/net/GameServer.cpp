#include "offline/net/GameServer.h"

#include "engine/base/Time.h"
#include "net/messages/session/Clock.h"
#include "net/messages/session/Replies.h"
#include "net/messages/session/Session.h"
#include "offline/ClientHost.h"
#include "offline/net/PeerLimit.h"
#include "offline/player/Player.h"
#include "offline/saves/SaveFile.h"

#include <algorithm>
#include <chrono>

namespace Tarvish::Offline {
namespace {

using Network::PacketHeader;

constexpr int Backlog = 10;
/// The options of a welcome, the only ones that a local server sets.
constexpr std::string_view MarketShown = "market.ui_enabled", MarketSearchLimit = "market.search.limit";

template <class Option>
std::vector<Option> LocalServersOptions(const std::vector<Option>& options) {
    std::vector<Option> kept;
    std::ranges::copy_if(options, std::back_inserter(kept), [](const Option& option) {
        return option.Key == MarketShown || option.Key == MarketSearchLimit;
    });
    return kept;
}
constexpr PeerLimit Limit{.ForHost = 16, .ForEachVisitor = 4, .ForAllVisitors = Limits::VisitorConnections};

} // namespace

GameServer::GameServer(Context slot, ClusterMode mode, const Endpoint& local)
    : _slot(std::move(slot)), _listener(local, Backlog),
      _sessions(_slot.Player, std::bind_front(&GameServer::IsConnected, this)),
      _world(*_slot.World, mode, _slot.Player) {
    // Done now, so that a growing table costs no frame later.
    _slot.World->Artifacts.reserve(Limits::Structures);
    _slot.World->ArtifactAddOns.reserve(Limits::Structures);

    _world.Changed.Add(this, [this] { _worldChanged = _worldEverChanged = true; });
    _world.KeptVisitor = [this](const std::string& entityId) { return _sessions.KeptVisitor(entityId); };
    _world.PlayerDisappeared.Add(this, [this](const Player& player) { _hostChanged |= player.IsLocalPlayer(); });
}

GameServer::~GameServer() {
    _world.Stop();
    // The client is leaving the island and has nowhere left to show a failure.
    EndSave(false);
    BeginSave(true);
    EndSave(false);
    // The visitors' notice that the island closes must still reach them when the program ends right after.
    TcpSocket::FinishClosing(Limits::SecondsToSeeOff);
}

const Session* GameServer::Register(PlayerContext visitor, const Endpoint& peer) {
    // Leaving, it would take that structure off everybody's screen.
    if (_world.Artifacts().Get(visitor.EntityId())) return nullptr;
    return _sessions.Register(std::move(visitor), peer);
}

void GameServer::Process() {
    TcpSocket::FinishClosing();
    AcceptWaiting();
    for (auto& login : _logins) {
        Connection& connection = *login.Link;
        connection.Process();
        connection.Flush();
    }
    std::erase_if(_logins, [now = Time::Real()](const Login& login) {
        return !login.Link || !login.Link->Connected() || now > login.Deadline;
    });
    _world.Process();
    if (IsSaving()) return;
    EndSave();
    if (Time::Real() >= _nextSave) BeginSave();
}

void GameServer::AcceptWaiting() {
    for (int i = 0; i < Backlog; ++i) {
        auto socket = _listener.Accept();
        if (!socket) return;

        std::vector<Endpoint> peers;
        for (const auto& login : _logins) peers.push_back(login.Link->Peer());
        for (const auto& player : _world.Players()) peers.push_back(player->Peer());
        if (Limit.Admits(socket->Remote(), peers)) BeginLogin(std::move(*socket));
    }
}

void GameServer::BeginLogin(TcpSocket socket) {
    auto& link =
        *_logins.emplace_back(std::make_unique<Connection>(std::move(socket)), Time::Real() + AuthTimeLimit).Link;
    link.Recv<Messages::GetClock>(this, [&link](const Messages::GetClock& request, const PacketHeader& header) {
        link.Send(Messages::Clock{.ClientTime = request.Time, .ServerTime = Time::Unix()}, header.Seq);
    });
    link.Recv<Messages::Auth>(this, [this, &link](const Messages::Auth& auth, const PacketHeader& header) {
        Authenticate(link, auth, header.Seq);
    });
    link.Recv<Messages::Ready>(this,
                               [this, &link](const auto&, const PacketHeader& header) { Enter(link, header.Seq); });
}

GameServer::Login* GameServer::FindLogin(const Connection& connection) {
    const auto found = std::ranges::find(_logins, &connection, [](const Login& login) { return login.Link.get(); });
    return found != _logins.end() ? &*found : nullptr;
}

void GameServer::Authenticate(Connection& connection, const Messages::Auth& auth, uint32_t seq) {
    Login* login = FindLogin(connection);
    const Session* session = _sessions.Authenticate(auth.EntityId, auth.SessionToken);
    if (!login || !session) return connection.Close();
    // Until the host's character is made the island is a stand-in, and a change to it would take the slot.
    const bool isSettled = _hostEverEntered || SaveFile::Exists(_slot.Player->Path);
    if (session->Character != _slot.Player && !isSettled) return connection.Close();

    if (!login->Character) login->Deadline = Time::Real() + ReadyTimeLimit;
    login->Character = session->Character;
    connection.Send(MakeWelcome(*session->Character), seq);
}

Messages::Welcome GameServer::MakeWelcome(const PlayerContext& character) const {
    return {
        .UserId = character.EntityId(),
        .Name = character.PlayerInfo->PlayerName,
        .Region = {.Id = World::RegionId,
                   .TerrainId = World::RegionId,
                   .TemplateId = _world.Terrain().Info.RegionTemplate,
                   .Role = Shared::Region::Role::Rural},
        .Storage = {character.Storage},
        .Options = {.Bool = {{std::string(MarketShown), true}},
                    .Int = {{std::string(MarketSearchLimit), MarketManager::SearchLimit}}},
    };
}

Messages::Welcome GameServer::AsLocalServers(const Messages::Welcome& welcome) {
    return {.UserId = welcome.UserId,
            .Name = welcome.Name,
            .Region = welcome.Region,
            .Storage = welcome.Storage,
            .Options = {.Bool = LocalServersOptions(welcome.Options.Bool),
                        .Int = LocalServersOptions(welcome.Options.Int)}};
}

void GameServer::Enter(Connection& connection, uint32_t seq) {
    Login* login = FindLogin(connection);
    if (!login || !login->Character) return connection.Close();

    connection.Send(Messages::OK{}, seq);
    const bool isHost = login->Character == _slot.Player;
    auto player = std::make_unique<Player>(std::move(login->Link), _world, login->Character, isHost);
    if (isHost) {
        player->ContextChanged.Add(this, [this] { _hostChanged = true; });
        // A character is listed only beside its island.
        if (!SaveFile::Exists(_slot.World->Path)) _world.Changed.Raise();
        _hostEverEntered = true;
    }
    _world.AddPlayer(std::move(player));
}

bool GameServer::IsConnected(const std::string& entityId) const {
    return _world.FindPlayer(entityId) || std::ranges::any_of(_logins, [&](const Login& login) {
               return login.Character && login.Character->EntityId() == entityId;
           });
}

bool GameServer::IsSaving() const {
    return _saving.valid() && _saving.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

// The main thread pays only for bringing the copies up to date. Another turns them into JSON and waits for the disk.
void GameServer::BeginSave(bool atOnce) {
    const auto start = std::chrono::steady_clock::now();
    const auto spent = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const bool worldDue = std::exchange(_worldChanged, false) && !_slot.World->Persistent && !_slot.World->Path.empty();
    bool savesWorld = worldDue && MakeWorldCopyWhole();
    while (atOnce && worldDue && !savesWorld) savesWorld = MakeWorldCopyWhole();
    // The island's changes wait for the copy to be whole; the host's are saved meanwhile.
    _worldChanged |= worldDue && !savesWorld;
    if (worldDue) _islandSaveSeconds += savesWorld ? 0 : spent();
    const bool savesHost = std::exchange(_hostChanged, false) && !_slot.Player->Path.empty();
    if (!savesWorld && !savesHost) {
        _longestSaveStartSeconds = std::max(_longestSaveStartSeconds, spent());
        return;
    }

    if (savesHost) _hostCopy = *_slot.Player;
    if (savesWorld) CatchUpWorldCopy();
    _saving = std::async(std::launch::async, [=, this] {
        Unsaved failed;
        if (savesWorld) failed.World = _worldCopy.Save();
        if (savesHost) failed.Host = _hostCopy.Save();
        return failed;
    });
    ++_savesBegun;
    _longestSaveStartSeconds = std::max(_longestSaveStartSeconds, spent());
    if (!savesWorld) return;
    ++_islandSavesBegun;
    _lastIslandSaveStartSeconds = std::exchange(_islandSaveSeconds, 0) + spent();
}

// Nothing is written from the copy until the island first changes, so it is made whole only then: otherwise a built-up
// island's structures would be held a second time, packed, from the start, for a player who may change nothing. The
// structures are listed first and copied a part a frame; what changes meanwhile is among the changed ids that the copy
// catches up with once it is whole.
bool GameServer::MakeWorldCopyWhole() {
    constexpr size_t StructuresAFrame = 500;
    if (_worldCopied) return true;
    const WorldContext& island = *_slot.World;
    if (_structuresToCopy.empty()) {
        _worldCopy.Artifacts.Reserve(Limits::Structures);
        _worldCopy.ArtifactAddOns.Reserve(Limits::Structures);
        _worldCopy.CatchUpWith(island, {});
        for (const auto& [id, artifact] : island.Artifacts) _structuresToCopy.push_back(id);
        // A mannequin's clothes, and add-ons, may outlive their structure.
        const auto addOutlived = [&](const auto& table) {
            for (const auto& [id, entry] : table)
                if (island.Artifacts.count(id) == 0) _structuresToCopy.push_back(id);
        };
        addOutlived(island.ArtifactAddOns);
        addOutlived(island.ArtifactMannequins);
        _structuresCopied = 0;
    }
    const size_t part = std::min(StructuresAFrame, _structuresToCopy.size() - _structuresCopied);
    _worldCopy.CopyStructures(island, std::span(_structuresToCopy).subspan(_structuresCopied, part));
    _structuresCopied += part;
    if (_structuresCopied < _structuresToCopy.size()) return false;
    _structuresToCopy = {};
    _worldCopied = true;
    return true;
}

void GameServer::CatchUpWorldCopy() {
    _worldCopy.CatchUpWith(*_slot.World, _world.Artifacts().TakeChangedIds());
}

void GameServer::EndSave(bool tellsPlayer) {
    if (!_saving.valid()) return;
    const Unsaved failed = _saving.get();
    _worldChanged |= bool(failed.World);
    _hostChanged |= bool(failed.Host);
    const std::error_code& error = failed.World ? failed.World : failed.Host;
    if (error) _nextSave = Time::Real() + SaveRetryDelay;
    if (!tellsPlayer || bool(error) == _toldSaveFailed) return;

    _toldSaveFailed = bool(error);
    if (error)
        ClientHost::Current().SaveFailed((failed.World ? _slot.World->Path : _slot.Player->Path).parent_path(), error,
                                         SaveRetryDelay);
    else
        ClientHost::Current().SaveRecovered();
}

} // namespace Tarvish::Offline
