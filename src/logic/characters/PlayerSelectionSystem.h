// The account's characters on the current server, for the in-game character list: switching to one, starting a new
// one, and asking the gateway to delete one or to cancel its deletion. An answer that arrives after the player has
// signed in with another account is not applied.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "offline/clusters/Account.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

class PlayerSelectionSystem : public GameSystem<PlayerSelectionSystem> {
    COMPONENT(PlayerSelectionSystem, GameSystem)

public:
    using Character = Logic::Clusters::PlayerInfo;

    /// The slot figures of an account with so many characters.
    struct SlotCounts {
        int PlayerSlotCount = 0;
        int EmptySlotCount = 0;
        int LockedSlotCount = 0;
        bool PlayerSlotExceeded = false;
        static SlotCounts Of(const Logic::Clusters::Account& account);
    };

    Event<const std::vector<Character>&> AccountsUpdated;

    const std::vector<Character>& Players() const { return _players; }
    int PlayersCount() const { return static_cast<int>(_players.size()); }
    const SlotCounts& Counts() const { return _counts; }

    /// Fetches the account; an answer that cannot be read changes nothing and calls nothing.
    /// Fetches the account's characters again; `failed` hears a gateway that refused or did not answer.
    void UpdateAccounts(Callback<> done = {}, Callback<> failed = {});
    /// Sets the account as though the gateway had answered.
    void SetAccount(const Logic::Clusters::Account& account);
    const Character* FindPlayerInfo(const std::string& entityId) const;
    int IndexOf(const std::string& entityId) const;

    /// Both end the session by the title, which logs in again with the choice.
    void ChangePlayer(const std::string& entityId);
    void CreateNewPlayer(bool skipPrologue);

    /// Both fetch the account again before calling back.
    void RequestDeletePlayer(const Character& character, Callback<void(bool)> done);
    void RequestCancelDeletion(const Character& character, Callback<void(bool)> done);
    /// The bare requests: the time of deletion, or none on failure.
    static void RequestDeletePlayer(const std::string& entityId, Callback<void(std::optional<double>)> done);
    static void RequestCancelDeletion(const std::string& entityId, Callback<void(bool)> done);
    /// The answer to a deletion: none when it is not a document with a time of deletion that is a number, null or
    /// absent; else that time, if it gives one.
    static std::optional<std::optional<double>> ReadDeletionAnswer(std::string_view body);

private:
    std::vector<Character> _players;
    SlotCounts _counts;
};

} // namespace Tarvish
