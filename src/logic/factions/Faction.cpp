/*
 * Holds the state of one faction and answers the tests that depend on the server's clock. The
 * tests stack: IsStarted looks at the opening period, IsAvailable adds the level, and the mission
 * and support request tests add their own times. The opening period is read from the table on
 * first use and kept until Reset. ShuffleCondition stores just a count and the time of the last
 * swap, and works out the present count from the time passed.
 */
#include "logic/factions/Faction.h"

#include "core/time/Times.h"
#include "data/constants/Constants.h"
#include "data/social/Factions.h"
#include "logic/items/ItemData.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/Connections.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::Logic::Faction {

double ServerNow() {
    return Connections::Frontend().GetPredictedServerTime();
}

namespace {

// An index out of range gives 0, so the gauge can ask for the threshold below level 1, at index
// -1, without a test of its own.
int ThresholdAt(const std::vector<int>& thresholds, int index) {
    return index >= 0 && index < static_cast<int>(thresholds.size()) ? thresholds[index] : 0;
}

const Yaml::FactionInfo::MissionData::ShuffleData* ShuffleTable() {
    const auto* constants = Yaml::Constants::Instance();
    return constants ? &constants->Faction.Mission.Shuffle : nullptr;
}

} // namespace

Faction::Faction(Shared::Faction::FactionType type) : _type(type) {
    Reset();
}

// Keeps the type alone. The cached opening period goes too, so the next test reads the table
// again.
void Faction::Reset() {
    Point = 0;
    Level = 0;
    MissionAvailableAt = 0;
    LastRecommendedAt = 0;
    RecommendFailReason.clear();
    SupportRequestAvailableAt = -1;
    Mission.reset();
    _supportRequests.clear();
    _startsAt.reset();
    _endsAt.reset();
}

void Faction::SetFactionData(const Messages::Faction& record) {
    Point = record.Point;
    Level = record.Level;
    MissionAvailableAt = record.AvailableAt;
}

void Faction::UpdateSupportRequest(const std::string& id, int remainCount) {
    for (auto& request : _supportRequests)
        if (request.RequestId == id) request.RemainCount = remainCount;
}

void Faction::ReadOpenLimit() const {
    if (_startsAt) return;
    // Both are set before the lookup, so a missing row or limit is remembered as 0 and the getters
    // can dereference the optionals.
    _startsAt = 0;
    _endsAt = 0;
    const Yaml::Faction* row = Yaml::Factions::Get(_type);
    if (!row || !row->OpenLimit) return;
    _startsAt = Times::ParseDateTimeToUnixTime(row->OpenLimit->StartsAt, 0);
    _endsAt = Times::ParseDateTimeToUnixTime(row->OpenLimit->EndsAt, 0);
}

double Faction::StartsAt() const {
    ReadOpenLimit();
    return *_startsAt;
}

double Faction::EndsAt() const {
    ReadOpenLimit();
    return *_endsAt;
}

bool Faction::IsStarted(double now) const {
    if (StartsAt() <= 0) return true;
    // The end is exclusive: with a period of 100 to 200, the faction is open at 100 and closed at
    // 200.
    return StartsAt() <= now && now < EndsAt();
}

bool Faction::IsAvailable(double now) const {
    return IsStarted(now) && Level > 0;
}

bool Faction::IsMissionAvailable(double now) const {
    return IsAvailable(now) && MissionAvailableAt > 0 && MissionAvailableAt < now;
}

bool Faction::IsSupportRequestAvailable(double now) const {
    // Here 0 is a valid time meaning at once, while for missions 0 means none.
    return IsAvailable(now) && SupportRequestAvailableAt >= 0 && SupportRequestAvailableAt < now;
}

bool Faction::HasAvailableSupportRequest(double now) const {
    if (!IsSupportRequestAvailable(now)) return false;
    return std::ranges::any_of(_supportRequests, [this](const Messages::SupportRequest& request) {
        return request.Level <= Level && SupportRequestExtension::IsAvailable(request);
    });
}

bool Faction::GetTalkNotification() const {
    const auto* talks = Yaml::TalksYaml::Get(_type);
    if (!talks) return false;
    for (const auto& talk : *talks) {
        // Leaving early relies on talks listed by rising points: with talks at 10, 20 and 30 and
        // Point 25, the third ends the search.
        if (talk.FriendshipPoint > Point) return false;
        if (!talk.IsRead) return true;
    }
    return false;
}

int Faction::GetMaxLevel() const {
    const Yaml::Faction* row = Yaml::Factions::Get(_type);
    return row ? static_cast<int>(row->LevelThresholds.size()) : 0;
}

// With thresholds 10, 30 and 60, level 2 runs from 10 to 30, so Point 25 gives 15 of 20. Level 3
// is the highest and shows a full gauge, 30 of 30. At level 0 max is 0, so test it before
// dividing.
void Faction::GetFactionGaugeValues(int& current, int& max) const {
    current = max = 0;
    const Yaml::Faction* row = Yaml::Factions::Get(_type);
    if (!row) return;
    const int below = ThresholdAt(row->LevelThresholds, Level - 2);
    const int above = ThresholdAt(row->LevelThresholds, Level - 1);
    if (Level == GetMaxLevel()) {
        current = max = below;
        return;
    }
    max = above - below;
    current = Point - below;
}

std::shared_ptr<ItemData> Faction::GetRequiredItemForSupportRequests() const {
    for (const auto& request : _supportRequests)
        if (request.RequiredItem) return std::make_shared<ItemData>(request.RequiredItem->first);
    return nullptr;
}

int ShuffleCondition::MaxCount() const {
    const auto* table = ShuffleTable();
    return table ? table->MaxCount : 0;
}

// With a maximum of 5, a stored count of 2, a recharge of 100 and a swap at 1000, the time 1250
// has seen two full periods and gives 4.
int ShuffleCondition::RemainCount(double now) const {
    if (_shuffleAt <= 0) return _baseRemainCount;
    const auto* table = ShuffleTable();
    const double recharge = table ? table->RechargeCooltime : 0;
    // The predicted time can lie before the swap; without the clamp, a negative period would take
    // a swap away.
    const double since = std::max(0.0, now - _shuffleAt);
    const double periods = recharge > 0 ? std::floor(since / recharge) : 0;
    // The minimum is taken in double, so a very long absence is capped before the cast to int.
    return static_cast<int>(std::min<double>(MaxCount(), _baseRemainCount + periods));
}

double ShuffleCondition::RechargeEndsAt() const {
    if (_shuffleAt <= 0) return 0;
    const auto* table = ShuffleTable();
    const double recharge = table ? table->RechargeCooltime : 0;
    // In the example above, three swaps are lacking, so the counter is full at 1300.
    return _shuffleAt + recharge * (MaxCount() - _baseRemainCount);
}

} // namespace Tarvish::Logic::Faction
