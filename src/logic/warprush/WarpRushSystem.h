// The warp rush, the season's survival instance: its entry queue and lobby figures, the running game's days, phases,
// survivors, stones and members as its island tells them, the stone tracks' rewards and the rankings' rewards left.
#pragma once

#include "app/GameSystem.h"
#include "core/caching/AsyncCachedDictionary.h"
#include "core/shared/Rank.h"
#include "core/shared/Season2.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "logic/notification/ToggleNotification.h"
#include "logic/warprush/Member.h"
#include "logic/warprush/RankingInfo.h"
#include "net/messages/progression/WarpRush.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish::Logic::Shop {
class Commodity;
class Purchase;
} // namespace Tarvish::Logic::Shop

namespace Tarvish {

namespace Messages {
struct S02GameStatus;
struct S02Members;
struct S02Resources;
struct S02ResourceSpots;
struct S02SupplyRewardStatus;
struct Season;
} // namespace Messages

class WarpRushSystem : public GameSystem<WarpRushSystem> {
    COMPONENT(WarpRushSystem, GameSystem)

public:
    using Stone = Shared::Season2::ResourceType;
    using RankingKey = std::pair<Shared::Rank::Category, std::string>;
    /// Null when the document could not be fetched.
    using RankingPtr = std::shared_ptr<const Logic::WarpRush::RankingInfo>;

    enum class RewardState { Invalid = -1, Available, Received, Locked };
    enum class RewardType { Level, Cash };

    static constexpr int TotalRewardSubLevelCount = 10;
    static constexpr const char* SeasonKey = "s02_warp_rush";

    // The entry queue, which the PvP island's lobby shares.
    /// When IsInEntreeQueue really changes.
    Event<> IsInEntreeQueueChanged;
    Event<const Messages::S02EntreeInfo&> EntreeInfoUpdated;
    Event<const Messages::S02LobbyInfo&> LobbyInfoUpdated;
    Event<> RewardedRankingUpdated;
    /// The menu's badge: on while a finished ranking has a reward left to claim.
    Notification::Toggle Badge{NotificationType::Important};

    // The running game, from the records of its island.
    Event<> GameStarted;
    Event<> PhaseChanged;
    /// Also raised once the count is first known on a warp-rush island.
    Event<> DayChanged;
    Event<> SurvivorRegionInfoUpdated;
    /// A crater of this stone was warped away.
    Event<Stone> SurvivorRegionChanged;
    Event<> RegionResourceUpdated;
    Event<> TotalResourcesUpdated;
    /// The player's stock of this stone on the island grew.
    Event<Stone> RegionResourceGathered;
    Event<> MembersUpdated;
    /// The game is over for the player; the argument is the player's record in it.
    Event<const Logic::WarpRush::MyRecord&> GameFinished;
    Event<> RewardStatusUpdated;
    /// A track's status changed: its stone, the old status and the new.
    Event<Stone, const Messages::S02RewardStatus&, const Messages::S02RewardStatus&> RewardStatusChanged;

    bool IsInEntreeQueue() const { return _isInEntreeQueue; }
    const Messages::S02EntreeInfo& EntreeInfo() const { return _entreeInfo; }
    /// Joins the queue, once the player has agreed to leave an unstable island's items behind.
    void EnqueueWarpRushEntry();
    void DequeueWarpRushEntry();
    /// The answer arrives as S02LobbyInfo.
    void RequestLobbyInfo();
    /// The answer arrives as S02SupplyRewardStatus.
    void RequestSupplyRewardStatus();
    /// The answer arrives as S02RewardedRanking.
    void RequestRewardedRanking();
    /// Claims a finished league's reward; the server answers with its reward and a new S02RewardedRanking.
    /// `done` hears whether the server took it, or false when it did not answer in time.
    void RequestRankReward(Shared::Rank::Category category, const std::string& revision, Callback<void(bool)> done);

    /// Whole island days since the warp-rush island was made; 0 in the lobby and on any other island.
    int DaysPassed() const { return std::max(_daysPassed, 0); }
    int PhaseNumber() const { return _phaseNumber; }
    int TotalPlayerCount() const { return _totalPlayerCount; }
    int RetiredPlayerCount() const { return _retiredPlayerCount; }
    double WarpRushStartTime() const { return _warpRushStartTime; }
    const std::vector<Logic::WarpRush::Member>& Members() const { return _members; }

    const Messages::Season* GetWarpRushSeason() const;
    Messages::S02RewardStatus GetRewardStatus(Stone stone) const;
    RewardState GetRewardState(RewardType type, Stone stone, int level) const;
    int GetWarpRushRegionResource(Stone stone) const;
    int GetWarpRushTotalResource(Stone stone) const;

    /// The paid track's purchase, which its cash rewards come from; null without one.
    Logic::Shop::Purchase* GetCashRewardPurchase() const;
    bool HasCashRewardPurchase() const { return GetCashRewardPurchase() != nullptr; }
    /// The shop's commodity of the paid track; null while the shop does not know it.
    Logic::Shop::Commodity* GetCashRewardCommodity() const;
    bool IsCashRewardPurchasable() const;
    bool IsCashRewardOnSale() const;

    void GetRanking(Shared::Rank::Category category, const std::string& revision, Callback<void(RankingPtr)> done);
    void GetRankings(const std::vector<RankingKey>& keys, Callback<void(const std::vector<RankingPtr>&)> done);
    /// The category's last league holds a record of the player whose reward has not been taken.
    bool AnyRewardLeft(Shared::Rank::Category category) const;

    static std::string GetEntryCollectionKey() { return "WarpRush.EntryCollection"; }
    static std::string GenerateTodoCollectionKey(Stone stone);
    static std::string GetResourceName(Stone stone);
    static std::string GetBoxName(Stone stone);
    static std::string GetResourceIcon(Stone stone, bool small = false);
    static std::string GetResourceBoxIcon(Stone stone);
    static std::string GetDeliveryMessage(bool isLevelUpReward, Stone stone);

    /// How the address of a ranking document is made, from the gateway's.
    static std::string RankingUrl(const std::string& gateway, Shared::Rank::Category category,
                                  const std::string& playerId, const std::string& revision);

private:
    void OnAwake() override;
    void UpdateBadge();
    void OnUpdate() override;

    void SetInEntreeQueue(bool inQueue);
    void UpdateEntryToDo();
    void SwitchMenu(bool shutDown);
    void OnRewardedRanking(const Messages::S02RewardedRanking& rewarded);
    void OnGameStatus(const Messages::S02GameStatus& status);
    void OnResources(const Messages::S02Resources& resources);
    void OnSupplyRewardStatus(const Messages::S02SupplyRewardStatus& status);
    void OnMembers(const Messages::S02Members& members);
    void OnResourceSpots(const Messages::S02ResourceSpots& spots);
    void RequestRanking(const RankingKey& key, AsyncCachedDictionary<RankingKey, RankingPtr>::Reply reply);
    RewardState GetLevelRewardState(Stone stone, int level) const;
    RewardState GetCashRewardState(Stone stone, int level) const;

    bool _isInEntreeQueue = false;
    bool _isRequesting = false;
    Messages::S02EntreeInfo _entreeInfo;
    OrderedMap<Stone, Messages::S02RewardStatus> _warpRushRewardStatus;
    OrderedMap<Stone, int> _warpRushRegionResources;
    std::optional<OrderedMap<Stone, int>> _warpRushTotalResources;
    std::vector<Logic::WarpRush::Member> _members;
    int _totalPlayerCount = 0;
    int _retiredPlayerCount = 0;
    double _warpRushStartTime = 0;
    int _daysPassed = -1;
    int _phaseNumber = 0;
    std::unique_ptr<AsyncCachedDictionary<RankingKey, RankingPtr>> _cachedRanking;
    std::vector<Shared::Rank::Category> _prevRevisionRewardLeft;
};

} // namespace Tarvish
