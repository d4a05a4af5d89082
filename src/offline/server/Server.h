// One entry of the local server list: the slots saved under a cluster key. Its static half is the one local server that
// the process may run.
#pragma once

#include "offline/clusters/Cluster.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

namespace Tarvish::Offline {

struct PlayerContext;
struct WorldContext;

/// One saved slot. A running server changes both records in place.
struct Context {
    std::shared_ptr<WorldContext> World;
    std::shared_ptr<PlayerContext> Player;

    int PlayerSlot() const;
    std::string EntityId() const;
};

/// What the running server has cost the main thread, for whoever measures the host: seconds of wall time.
struct ServerSpending {
    /// In Process, over all frames since the server began.
    double Processing = 0;
    /// The saves begun, and those of them that wrote the island; what the last of these took on this thread, bringing
    /// the copies up to date in all the frames that it took, and the longest time that one frame spent on saves.
    int SavesBegun = 0;
    int IslandSavesBegun = 0;
    double LastIslandSaveStart = 0;
    double LongestSaveStart = 0;
};

class Server : public std::enable_shared_from_this<Server> {
public:
    static constexpr const char* CreativeKey = "free";

    /// Loads the slots. A damaged save is logged and left alone, and its slot is neither offered nor given away.
    Server(std::string key, Logic::Clusters::LocalizedNames names);

    const std::string& Key() const { return _key; }
    const std::vector<Context>& Contexts() const { return _contexts; }
    ClusterMode Mode() const;

    /// The record that the title screen lists; it keeps this server alive.
    std::shared_ptr<Logic::Clusters::Cluster> MakeCluster();

    Logic::Clusters::Account MakeAccount() const;
    /// False after logging; the slot then stays in the list.
    bool DeletePlayer(const std::string& entityId);
    /// Starts the server for that character, or for a new slot when there is none such. False as for BeginServer.
    bool Confirm(const std::string& entityId);

    /// Stops the running server and starts one for the slot. False, after logging, when it cannot: nothing runs then.
    static bool BeginServer(const Context& slot, ClusterMode mode);
    /// The port that another program held when the server last failed to start, if that was why.
    static std::optional<uint16_t> TakenPort();
    /// Returns when the last changes are on disk. Call it before the process ends.
    static void EndServer();
    static bool IsRunning();
    /// Once a frame, before the client's own connections.
    static void Process();
    /// Zero when none runs.
    static ServerSpending Spending();
    /// Whether the running server is writing a save.
    static bool IsSaving();

    /// Leaves for the island of another device, as the character that played here last.
    static void ConnectTo(std::string_view address);

private:
    void LoadSlots();
    Context MakeSlot() const;
    /// Reads the record again if its file has been written since. False when that is damaged now.
    template <class Record>
    bool Refresh(Record& record);

    std::string _key;
    Logic::Clusters::LocalizedNames _names;
    std::vector<Context> _contexts;
    /// When each file had last been written as it was read.
    std::map<std::filesystem::path, std::filesystem::file_time_type> _versions;
};

} // namespace Tarvish::Offline
