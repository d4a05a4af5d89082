// One faction as the player knows it: friendship, level, its mission and its support requests, and the tests that
// the faction and mission screens ask of it. Also the counter of free mission swaps.
#pragma once

#include "core/shared/Faction.h"
#include "net/messages/clan/Factions.h"
#include "net/messages/clan/Missions.h"
#include "net/messages/clan/SupportRequests.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {
class ItemData;
}

namespace Tarvish::Logic::Faction {

double ServerNow();

class Faction {
public:
    explicit Faction(Shared::Faction::FactionType type);

    Shared::Faction::FactionType Type() const { return _type; }
    const std::vector<Messages::SupportRequest>& SupportRequests() const { return _supportRequests; }

    int Point = 0;
    /// 0 while the faction is not open to the player.
    int Level = 0;
    /// When the faction offers its next mission; 0 for none.
    double MissionAvailableAt = 0;
    /// When support requests can next be sent; negative for never.
    double SupportRequestAvailableAt = -1;
    /// Why the last recommendation gave this faction no mission.
    std::string RecommendFailReason;
    double LastRecommendedAt = 0;
    /// Offered when it has no `StartedAt`, started otherwise.
    std::optional<Messages::Mission> Mission;

    void Reset();
    void SetFactionData(const Messages::Faction& record);
    void ClearSupportRequests() { _supportRequests.clear(); }
    void AddSupportRequests(const Messages::SupportRequest& request) { _supportRequests.push_back(request); }
    void UpdateSupportRequest(const std::string& id, int remainCount);

    /// The opening period from the faction table, in server seconds; 0 for none.
    double StartsAt() const;
    double EndsAt() const;

    bool IsStarted(double now = ServerNow()) const;
    bool IsAvailable(double now = ServerNow()) const;
    bool IsMissionAvailable(double now = ServerNow()) const;
    bool IsSupportRequestAvailable(double now = ServerNow()) const;
    bool HasSupportRequest() const { return !_supportRequests.empty(); }
    bool HasAvailableSupportRequest(double now = ServerNow()) const;
    /// A talk that the points have reached is still unread.
    bool GetTalkNotification() const;
    int GetMaxLevel() const;
    void GetFactionGaugeValues(int& current, int& max) const;
    /// The item that the first support request needing one asks for; null when none does.
    std::shared_ptr<ItemData> GetRequiredItemForSupportRequests() const;

private:
    void ReadOpenLimit() const;

    mutable std::optional<double> _startsAt;
    mutable std::optional<double> _endsAt;
    Shared::Faction::FactionType _type;
    std::vector<Messages::SupportRequest> _supportRequests;
};

/// Free mission swaps: one comes back every recharge period after the last swap, up to the table's maximum.
class ShuffleCondition {
public:
    void Set(int count, double shuffleAt) {
        _baseRemainCount = count;
        _shuffleAt = shuffleAt;
    }
    int RemainCount(double now = ServerNow()) const;
    int MaxCount() const;
    /// When the counter is full again; 0 when the player never swapped.
    double RechargeEndsAt() const;

private:
    int _baseRemainCount = 0;
    double _shuffleAt = 0;
};

} // namespace Tarvish::Logic::Faction
