// The farming encyclopedia: for each crop, by its seed's prototype id, the player's level in it and the masteries
// chosen at each level. Fetched once the session is ready, kept up by the server's progress records.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "net/messages/progression/Encyclopedia.h"

#include <optional>
#include <string>

namespace Tarvish {

class FarmingEncyclopediaSystem : public GameSystem<FarmingEncyclopediaSystem> {
    COMPONENT(FarmingEncyclopediaSystem, GameSystem)

public:
    using Data = Messages::FarmingEncyclopediaData;
    using Entries = OrderedMap<std::string, Data>;

    /// A progress record changed an entry: the key, the entry before (none for a new one) and now.
    Event<const std::string&, const std::optional<Data>&, const Data&> FarmingDataUpdated;

    /// None before the entries have come, for an empty key, or a crop without an entry.
    const Data* GetFarmingEncyclopediaData(const std::string& key) const;
    /// None before the entries have come.
    const Entries* GetFarmingEncyclopediaDataList() const {
        return _farmingEncyclopediaDictionary ? &*_farmingEncyclopediaDictionary : nullptr;
    }
    /// The server's answer: every entry at once, in place of those before.
    void Apply(const Messages::FarmingEncyclopedia& answer) { _farmingEncyclopediaDictionary = answer.Data; }
    /// No answer is awaited.
    static void ChangeFarmingEncyclopediaMastery(const std::string& key, int level, int mastaryIndex, bool isSelect);

private:
    void OnAwake() override;
    void Fetch();
    void OnProgress(const Messages::FarmingEncyclopediaProgress& progress);

    std::optional<Entries> _farmingEncyclopediaDictionary;
};

} // namespace Tarvish
