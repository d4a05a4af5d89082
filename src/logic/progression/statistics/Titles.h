// The titles a player can hold, whether each is unlocked and newly changed, their bonuses, and the ones marked as
// favourites.
#pragma once

#include "core/shared/Ability.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Owner.h"

#include <set>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct Storage;
}

namespace Tarvish::Yaml {
struct Title;
}

namespace Tarvish::Logic::Statistics {

struct Title {
    std::string Id;
    /// Unlocked.
    bool Enabled = false;
    /// Changed by a title list after the first.
    bool IsNew = false;

    /// The table's row; null for an id that the table does not know.
    const Yaml::Title* Record() const;
    std::string Name() const;
    std::string Description() const;
    const OrderedMap<Shared::Ability::Basic, int>& GetAbilities() const;
    const OrderedMap<std::string, float>& GetModifiers() const;
    /// 0 when the title gives nothing to that ability.
    int GetAbility(Shared::Ability::Basic ability) const;
    /// One line a bonus that is not nothing: "Strength +3", then the skill modifiers that the table knows.
    std::vector<std::string> GetAbilityModifiersText() const;
};

/// Kept in the player's storage on the server; one set for the session, whichever system holds it.
class FavoriteTitles : public Owner {
public:
    static constexpr const char* StorageKey = "CharacterTitle";

    /// Takes the stored list when it is there and not empty.
    void Load(const Messages::Storage& storage);
    bool IsFavorite(const std::string& id) const { return Ids().contains(id); }
    bool Contains(const std::string& id) const { return IsFavorite(id); }
    int Count() const { return static_cast<int>(Ids().size()); }
    /// Adds the title, or takes it away when it was there.
    void Toggle(const std::string& id);
    const std::set<std::string>& Ids() const { return Shared(); }
    /// Sends the set once the session is ready, and again after every reconnect; saving twice queues it once.
    void Save();

private:
    static std::set<std::string>& Shared();
    void SendStorage();
};

} // namespace Tarvish::Logic::Statistics
