// The spine of the client: the session's state and events, the network pump, the login, reconnecting, and the way
// back to the title. It survives scene loads; every scene holds a copy, whose waking marks the scene's arrival.
#pragma once

#include "core/scene/Singleton.h"
#include "core/shared/ClusterMode.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"

#include <deque>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace Tarvish {

class Region;

namespace Logic::Clusters {
struct Cluster;
}

namespace Messages {
struct Archipelago;
struct Emigrated;
struct Error;
struct Evicted;
struct Welcome;
} // namespace Messages

class GameManager : public Singleton<GameManager> {
    COMPONENT(GameManager, Singleton)

public:
    /// Why the last connection to the game server ended in a move to another island.
    NESTED_ENUM(EmigratedType, None, Explore, Warp, FromSafeHouse, ToWarpRush);

    using Endpoint = std::pair<std::string, int>;
    using Failure = Callback<void(const std::string& text)>;

    /// From leaving for the title until it has arrived, and while quitting.
    static inline bool IsSceneClosing = false;
    static inline bool IsPrologueMode = false;
    /// The game server has answered that it is ready.
    static inline bool IsReady = false;

    /// The selected character's entity id.
    static inline std::string PlayerId;
    static inline int PlayerSlotIndex = 0;
    static inline bool IsPlayerIdSelected = false;
    static inline std::string SessionToken;

    static inline std::string GatewayUrl;
    static inline std::string ClusterKey;
    static inline Tarvish::ClusterMode ClusterMode = Tarvish::ClusterMode::Online;
    static inline std::shared_ptr<Logic::Clusters::Cluster> ConnectCluster;
    /// A visit gives up on any step that has brought nothing usable for this long, and takes the player home.
    static constexpr double VisitPatienceSeconds = 18;
    /// A host that answers none of a visitor's requests for this long, its clock's checks every few seconds among
    /// them, has gone silent: its connection is given up as lost, though it stays open.
    static constexpr double HostSilenceSeconds = 6;
    /// The session was reached through another device's address, which the player chose to visit: its island is a
    /// host's. Set by each entry, so that going home clears it.
    static inline bool VisitsHost = false;
    static inline std::string BrillanAuthServerUrl;

    /// The island that the player is on. Never null: before a welcome it is the unknown region.
    static std::shared_ptr<const Tarvish::Region> Region;
    static inline std::string PersonalRegionId;
    static inline std::shared_ptr<const Messages::Archipelago> Archipelago;

    static inline EmigratedType Emigrated = EmigratedType::None;
    /// Why the session ended; the title screen shows it once and clears it.
    static inline std::string LastEvictedMsg;
    /// Why the last visit ended without the player's asking, once the title has taken them home; the own island shows
    /// it when the player stands there again.
    static inline std::string VisitEndedMsg;

    // These last for the process.
    /// The session is over and the title is about to load: drop what was cached for it.
    static inline Event<> Reset;
    /// A new session's systems exist.
    static inline Event<> Started;
    static inline Event<> Quitted;
    /// The client is about to hang up on the game server: what is sent now still gets there.
    static inline Event<> Leaving;

    // These lose their subscribers at the start of every session.
    Event<> MainSceneLoaded;
    Event<const Messages::Welcome&> WelcomeReceived;
    Event<> YamlLoaded;
    Event<> PreReconnect;
    Event<> PostReconnect;
    Event<> Ready;
    /// The island of this device could not be saved into the folder named, for the error given; the local server tries
    /// again every so many seconds. Raised once until IslandSavedAgain.
    Event<const std::string&, std::error_code, double> IslandSaveFailed;
    Event<> IslandSavedAgain;

    /// Whether the game server is another device's island, neither the online service nor this device's own: what it
    /// says is a stranger's, and shown as any player's words are.
    static bool IsVisiting();
    /// Whether this game runs the island that it is on, as a local server of its own.
    static bool IsHosting() { return ClusterMode != Tarvish::ClusterMode::Online && !IsVisiting(); }
    /// Whether the player may put pets out on the island's pasture: on its own island, and on anybody's creative
    /// island. A host refuses it to other visitors.
    static bool MayGraze() { return IsHosting() || ClusterMode == Tarvish::ClusterMode::Editable; }
    static bool IsSceneName(std::string_view name);
    static bool IsMainScene();
    static bool IsTitleScene();

    static void SetCluster(std::string clusterKey, std::string gatewayUrl, Tarvish::ClusterMode mode);
    /// Empty when no cluster list is configured.
    static std::string GetClusterListUrl();

    void NotifyYamlLoaded() { YamlLoaded.Raise(); }
    /// The prologue's scene is not the main one, but its systems need the same signal.
    void ForceMainSceneLoadedPrologue() { MainSceneLoaded.Raise(); }

    /// The game server's hosts and ports. `TryConnect` goes round them from a random start.
    void SetEndpoints(std::vector<Endpoint> endpoints);
    void TryConnect();

    /// Succeeds once the server has welcomed the player and the island's description is in.
    void SendAuthMessage(Callback<> succeed, Failure failed, bool isReconnect = false);
    void SendReady();

    /// Runs the action at once if the session is ready. Otherwise it runs when the session gets ready, and again after
    /// every reconnect; a method is queued only once however often it is given.
    template <class Subscriber, class Action>
    void AddOnReady(Subscriber* owner, Action action) {
        if (IsReady) return Callback<>(owner, action)();
        if constexpr (std::is_member_function_pointer_v<Action>) Ready.Remove(owner, action);
        Ready.Add(owner, action);
    }

    void MoveToTitle();

    /// "(E00123, A00007)\n": the codes in the last errors that the servers sent; empty when there are none.
    std::string GetLastErrors() const;
    /// A server's text, cut to what a system message can hold.
    static std::string LimitText(std::string_view text);
    /// A server's words as the game shows them: cut as above, and on a visit without markup, since another player's
    /// device sent them and may style them, put icons in them or link them to the game's own screens.
    static std::string ServerWords(std::string_view text);

private:
    bool CheckDontDestroyOnLoad() const override { return true; }
    /// What has arrived is dispatched before anything else updates.
    int UpdateOrder() const override { return -1000; }
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void OnSceneLoaded();
    void OnQuit();
    static void SendLastWords();
    void RegisterDefaultHandlers();

    void OnError(const Messages::Error& error);
    /// A request that got no answer: the player hears of it once, however many gave up together.
    void OnTimedOut();
    void OnEvicted(const Messages::Evicted& evicted);
    void OnEmigrated(const Messages::Emigrated& emigrated);
    void OnWelcome(const Messages::Welcome& welcome, Callback<> succeed, Failure failed, bool isReconnect);
    void OnConnectionClosed();

    /// On a visit, closes the connection of a host that has gone silent, so that the visit reconnects or goes home.
    void CheckHostSilence();
    Routine Reconnect();
    void OnReauthenticated();
    void GiveUpReconnecting(const std::string& reason);
    void MoveToTitleLevel();

    std::vector<Endpoint> _endpoints;
    std::size_t _endpointIndex = 0;
    bool _isReconnecting = false;
    /// When the host of a visit was last heard before its connection was lost: the reconnect's patience counts from
    /// then. 0 for a connection that ended otherwise.
    double _lostHostHeardAt = 0;
    /// The next closing of the connection leads to the title instead of a reconnect.
    bool _forceMoveToTitle = false;
    /// Oldest first.
    std::deque<std::string> _lastErrors;
    double _timedOutShownAt = -1e9;
    /// Counts the Ready requests and the lost connections: only the latest request's refusal ends the session.
    unsigned _readyRequest = 0;
};

} // namespace Tarvish
