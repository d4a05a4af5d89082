// The game-server half of a running local server: accepts connections, leads each through the login, hands it to the
// island as a player, and has the slot saved as it changes.
#pragma once

#include "offline/net/Connection.h"
#include "offline/net/Sessions.h"
#include "offline/saves/PlayerContext.h"
#include "offline/saves/WorldCopy.h"
#include "offline/server/Server.h"
#include "offline/world/World.h"

#include <future>

namespace Tarvish::Messages {
struct Auth;
struct Welcome;
} // namespace Tarvish::Messages

namespace Tarvish::Offline {

class GameServer : public Owner {
public:
    static constexpr uint16_t DefaultPort = 8191;
    /// Seconds from connecting to Auth, and from there to Ready, during which the client loads its main scene.
    static constexpr double AuthTimeLimit = 30;
    static constexpr double ReadyTimeLimit = 180;
    /// Seconds from a failed save to the next try.
    static constexpr double SaveRetryDelay = 10;

    /// What a visitor takes of a host's welcome: what a local server welcomes a player with (the name, the island, the
    /// stored values and the market's options), and nothing that only the online service tells (an archipelago, a
    /// personal island, seasons, social options, a reward sent, any other option).
    static Messages::Welcome AsLocalServers(const Messages::Welcome& welcome);

    /// Throws std::system_error when the port is taken.
    GameServer(Context slot, ClusterMode mode, const Endpoint& local = {"0.0.0.0", DefaultPort});
    /// Closes every connection and waits for the last save.
    ~GameServer();

    uint16_t Port() const { return _listener.Port(); }
    const Context& Slot() const { return _slot; }
    World& Island() { return _world; }
    bool HasBeenPlayed() const { return _hostEverEntered || _worldEverChanged; }
    /// Whether a save is being written. Changes made meanwhile go into the next one.
    bool IsSaving() const;
    /// Whether changes wait for a save to begin.
    bool HasUnsavedChanges() const { return _worldChanged || _hostChanged; }
    /// Of all saves, and of those that wrote the island; the main thread's wall time in starting the last of these,
    /// with the frames before in which its copy was made whole, and the longest that one frame spent on saves.
    int SavesBegun() const { return _savesBegun; }
    int IslandSavesBegun() const { return _islandSavesBegun; }
    double LastIslandSaveStartSeconds() const { return _lastIslandSaveStartSeconds; }
    double LongestSaveStartSeconds() const { return _longestSaveStartSeconds; }

    const Session* HostSessionFor(const Endpoint& peer) const { return _sessions.HostSessionFor(peer); }
    const Session* Register(PlayerContext visitor, const Endpoint& peer);

    /// Once a frame.
    void Process();

private:
    /// A connection that has not become a player yet.
    struct Login {
        std::unique_ptr<Connection> Link; ///< Null once it has.
        double Deadline;
        std::shared_ptr<PlayerContext> Character; ///< Null until its Auth has been accepted.
    };

    /// Why each file of the slot could not be written; empty for those that were, or were not due.
    struct Unsaved {
        std::error_code World;
        std::error_code Host;
    };

    void AcceptWaiting();
    void BeginLogin(TcpSocket socket);
    Login* FindLogin(const Connection& connection);
    void Authenticate(Connection& connection, const Messages::Auth& auth, uint32_t seq);
    Messages::Welcome MakeWelcome(const PlayerContext& character) const;
    void Enter(Connection& connection, uint32_t seq);
    bool IsConnected(const std::string& entityId) const;
    /// `atOnce` saves the island now, even when its copy is not whole yet.
    void BeginSave(bool atOnce = false);
    /// Makes the world's copy whole, a part each call, and says whether it is. It is made whole at the island's first
    /// save, in parts so that no frame pays for a whole built-up island.
    bool MakeWorldCopyWhole();
    /// Brings the whole copy up to date with the island.
    void CatchUpWorldCopy();
    /// Waits for the save that is being written, marks what it failed to write as changed again, and tells the player
    /// when saving starts to fail and when it works again.
    void EndSave(bool tellsPlayer = true);

    Context _slot;
    TcpListener _listener;
    Sessions _sessions;
    World _world;
    std::list<Login> _logins;
    bool _hostEverEntered = false;
    bool _hostChanged = false;
    bool _worldChanged = false;
    bool _worldEverChanged = false;
    /// Whether the player has been told that the last save failed, and not yet that one succeeded since.
    bool _toldSaveFailed = false;
    double _nextSave = 0;
    // While a save is being written, these copies belong to its thread.
    WorldCopy _worldCopy;
    bool _worldCopied = false;
    /// While the copy is being made whole: the structures to copy, and how many of them are.
    std::vector<std::string> _structuresToCopy;
    size_t _structuresCopied = 0;
    PlayerContext _hostCopy;
    std::future<Unsaved> _saving;
    int _savesBegun = 0;
    int _islandSavesBegun = 0;
    double _lastIslandSaveStartSeconds = 0;
    double _longestSaveStartSeconds = 0;
    /// The island's save under way: the frames' time so far in making its copy whole.
    double _islandSaveSeconds = 0;
};

} // namespace Tarvish::Offline
