#include "offline/server/Server.h"

#include "core/files/AppData.h"
#include "core/text/Strings.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/sockets/Endpoint.h"
#include "offline/ClientHost.h"
#include "offline/net/GameServer.h"
#include "offline/saves/SaveFile.h"
#include "offline/server/CharacterCreation.h"
#include "offline/server/Gateway.h"

#include <chrono>
#include <cstdlib>

namespace Tarvish::Offline {
namespace {

using Logic::Clusters::Account;
using Logic::Clusters::Cluster;

constexpr int CreativeSlots = 7;
constexpr int FewestSlotsShown = 2;

struct RunningServer {
    RunningServer(const Context& slot, ClusterMode mode) : Game(slot, mode), Web(Game) {}

    GameServer Game;
    Gateway Web;
    double Processing = 0;
};

std::unique_ptr<RunningServer> running;
std::optional<uint16_t> takenPort;
std::shared_ptr<PlayerContext> localPlayer; // outlives the stop

std::string GatewayUrl(std::string_view host) {
    return Concat("http://", host, ":", Gateway::DefaultPort);
}

Logic::Clusters::PlayerInfo Listed(const PlayerContext& player) {
    auto info = player.PlayerInfo.value();
    info.OfflineAppearance = std::make_shared<Messages::AppearPlayer>(player.AppearPlayer);
    return info;
}

std::shared_ptr<PlayerContext> MakeCharacter(int slot, const std::string& key) {
    auto player = std::make_shared<PlayerContext>();
    player->PlayerSlot = slot;
    player->Initialize(PlayerContext::MakePath(slot, key));
    return player;
}

/// The earliest time there is for a missing file.
std::filesystem::file_time_type WriteTime(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::last_write_time(path, ignored);
}

bool Remove(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) Log::Error(Concat("Cannot delete ", path.string(), ": ", error.message()));
    return !error;
}

} // namespace

int Context::PlayerSlot() const {
    return World->PlayerSlot;
}

std::string Context::EntityId() const {
    return Player->EntityId();
}

Server::Server(std::string key, Logic::Clusters::LocalizedNames names)
    : _key(std::move(key)), _names(std::move(names)) {
    LoadSlots();
}

void Server::LoadSlots() {
    const auto folder = WorldContext::GetBasePath(_key);
    std::map<int, std::shared_ptr<PlayerContext>> players;
    for (const auto& path : AppData::GetFiles(folder, Concat("*", PlayerContext::Extension))) {
        _versions[path] = WriteTime(path);
        if (auto player = PlayerContext::Load(path))
            players[player->PlayerSlot] = std::make_shared<PlayerContext>(*player);
    }

    for (const auto& path : AppData::GetFiles(folder, Concat("*", WorldContext::Extension))) {
        _versions[path] = WriteTime(path);
        auto world = WorldContext::Load(path);
        if (!world) continue;

        const int slot = world->PlayerSlot;
        auto& player = players[slot];
        if (!player && !SaveFile::Exists(PlayerContext::MakePath(slot, _key))) player = MakeCharacter(slot, _key);
        if (player) _contexts.push_back({std::make_shared<WorldContext>(std::move(*world)), player});
    }
    std::ranges::stable_sort(_contexts, {}, &Context::PlayerSlot);
}

ClusterMode Server::Mode() const {
    return _key == CreativeKey ? ClusterMode::Editable : ClusterMode::Offline;
}

std::shared_ptr<Cluster> Server::MakeCluster() {
    const auto self = shared_from_this();
    return std::make_shared<Cluster>(Cluster{
        .Names = _names,
        .GatewayUrlRoot = GatewayUrl("127.0.0.1"),
        .Mode = Mode(),
        .OnRequestAccount = std::bind_front(&Server::MakeAccount, self),
        .OnDeletePlayer = std::bind_front(&Server::DeletePlayer, self),
        .OnConfirm = std::bind_front(&Server::Confirm, self),
    });
}

// A character that was never made in the creator (one the game made beside a world found alone, or one whose creator
// was left) has neither a name nor a figure yet: its slot is offered as a free one, where the creator makes it.
Account Server::MakeAccount() const {
    Account account;
    for (const auto& slot : _contexts)
        if (CharacterCreation::IsCreated(*slot.Player)) account.Players.push_back(Listed(*slot.Player));
    account.PlayerSlotCount = Mode() == ClusterMode::Editable ? CreativeSlots : static_cast<int>(_contexts.size());
    account.MaxPlayerSlotCount = std::max(FewestSlotsShown, account.PlayerSlotCount);
    return account;
}

bool Server::DeletePlayer(const std::string& entityId) {
    const auto slot = std::ranges::find(_contexts, entityId, &Context::EntityId);
    if (slot == _contexts.end()) return true;

    // A server that still runs after a failed login would write the files again.
    if (running && localPlayer->Path == slot->Player->Path) EndServer();
    if (!Remove(slot->Player->Path) || !Remove(slot->World->Path)) return false;
    _contexts.erase(slot);
    return true;
}

Context Server::MakeSlot() const {
    int slot = _contexts.empty() ? 0 : _contexts.back().PlayerSlot() + 1;
    const auto isTaken = [&] {
        return SaveFile::Exists(WorldContext::MakePath(slot, _key)) ||
               SaveFile::Exists(PlayerContext::MakePath(slot, _key));
    };
    while (slot < SaveFile::MaxSlot && isTaken()) ++slot;

    auto world = std::make_shared<WorldContext>();
    world->PlayerSlot = slot;
    world->Initialize(WorldContext::MakePath(slot, _key));
    return {world, MakeCharacter(slot, _key)};
}

// The list may have stood on the title screen while a second copy of the game played on and saved.
template <class Record>
bool Server::Refresh(Record& record) {
    const auto written = WriteTime(record.Path);
    if (!SaveFile::Exists(record.Path) || written == _versions[record.Path]) return true;
    auto newer = Record::Load(record.Path);
    if (!newer) return false;
    record = std::move(*newer);
    _versions[record.Path] = written;
    return true;
}

bool Server::Confirm(const std::string& entityId) {
    EndServer();
    const auto existing = std::ranges::find(_contexts, entityId, &Context::EntityId);
    if (existing != _contexts.end())
        return Refresh(*existing->World) && Refresh(*existing->Player) && BeginServer(*existing, Mode());

    // A free slot is made on the island whose character is still to be made, before a new one.
    const auto unmade = std::ranges::find_if(
        _contexts, [](const Context& slot) { return !CharacterCreation::IsCreated(*slot.Player); });
    if (unmade != _contexts.end()) return BeginServer(*unmade, Mode());
    const Context slot = MakeSlot();
    if (!BeginServer(slot, Mode())) return false;
    _contexts.push_back(slot);
    return true;
}

bool Server::BeginServer(const Context& slot, ClusterMode mode) {
    EndServer();
    takenPort.reset();
    try {
        running = std::make_unique<RunningServer>(slot, mode);
    } catch (const PortTaken& taken) {
        // Another program's doing, which the player is told of; nothing of ours went wrong.
        Log::Warning(Concat("Cannot start the local server: ", taken.what()));
        takenPort = taken.Port;
        return false;
    } catch (const std::exception& error) {
        Log::Error(Concat("Cannot start the local server: ", error.what()));
        return false;
    }
    localPlayer = slot.Player;
    // A program ended from outside its loop (its display's connection lost, say) ends through exit(), which takes
    // down what was made in the reverse order of its making: the server, made at start-up, would be ended last and
    // saved with tables already gone. Asked once the server runs, exit ends it first.
    [[maybe_unused]] static const int endsFirstAtExit = std::atexit([] { EndServer(); });
    return true;
}

std::optional<uint16_t> Server::TakenPort() {
    return takenPort;
}

void Server::EndServer() {
    running.reset();
}

bool Server::IsRunning() {
    return running != nullptr;
}

void Server::Process() {
    if (!running) return;
    const auto start = std::chrono::steady_clock::now();
    Guarded([] { running->Web.Process(); });
    Guarded([] { running->Game.Process(); });
    running->Processing += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

ServerSpending Server::Spending() {
    if (!running) return {};
    return {.Processing = running->Processing,
            .SavesBegun = running->Game.SavesBegun(),
            .IslandSavesBegun = running->Game.IslandSavesBegun(),
            .LastIslandSaveStart = running->Game.LastIslandSaveStartSeconds(),
            .LongestSaveStart = running->Game.LongestSaveStartSeconds()};
}

bool Server::IsSaving() {
    return running && running->Game.IsSaving();
}

void Server::ConnectTo(std::string_view address) {
    if (!localPlayer) return Log::Error("There is no character to visit another island with");

    const auto requestAccount = [] {
        Account account;
        account.Players = {Listed(*localPlayer)};
        account.MaxPlayerSlotCount = CreativeSlots;
        account.PlayerSlotCount = 1;
        return account;
    };
    ClientHost::Current().JoinCluster(std::make_shared<Cluster>(Cluster{
        .GatewayUrlRoot = GatewayUrl(Strings::RemoveFromBegin(address, "http://")),
        .Mode = ClusterMode::Offline,
        .LocalPlayer = localPlayer->ToJson(),
        .OnRequestAccount = requestAccount,
    }));
}

} // namespace Tarvish::Offline
