// The titles a player can hold, whether each is unlocked and newly changed, and the ones marked as favourites.
#pragma once

#include <set>
#include <string>

namespace Tarvish::Messages {
struct Storage;
}

namespace Tarvish::Logic::Statistics {

struct Title {
    std::string Id;
    /// Unlocked.
    bool Enabled = false;
    /// Changed by a title list after the first.
    bool IsNew = false;
};

/// Kept in the player's storage on the server.
class FavoriteTitles {
public:
    static constexpr const char* StorageKey = "CharacterTitle";

    /// Takes the stored list when it is there and not empty.
    void Load(const Messages::Storage& storage);
    bool Contains(const std::string& id) const { return _ids.contains(id); }
    const std::set<std::string>& Ids() const { return _ids; }

private:
    std::set<std::string> _ids;
};

} // namespace Tarvish::Logic::Statistics
