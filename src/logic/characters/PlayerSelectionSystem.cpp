/*
 * Holds the list of characters last received from the gateway together with the slot figures
 * derived from it, and carries out the choices made on that list. UpdateAccounts fetches an
 * account and passes it to SetAccount, which replaces the list and the figures and raises
 * AccountsUpdated. Switching and creating do not touch the list: they leave the choice in
 * GameManager's static fields and move to the title. Deleting and cancelling go to the gateway as
 * HTTP requests, and the overloads that take a Character then fetch the account again.
 */
#include "logic/characters/PlayerSelectionSystem.h"

#include "app/GameManager.h"
#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "core/web/Http.h"
#include "engine/base/Strings.h"
#include "offline/ClientHost.h"
#include "offline/clusters/Clusters.h"
#include "prologue/PrologueManager.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PlayerSelectionSystem);

namespace {

struct DeletionAnswer {
    std::optional<double> DeletesAt;
    SNAKE_FIELDS(DeletesAt)
};

// The id becomes one segment of the path, so it is escaped: a slash or question mark in it would
// otherwise change which address is asked.
std::string PlayerUrl(const std::string& entityId) {
    return Concat(GameManager::GatewayUrl, "/players/", HttpClient::Escape(entityId));
}

/// A gateway that does not answer is given up in the time of any of its small answers, and the player is told.
Http::Options WithSession(std::string method) {
    return Http::SmallAnswer({.DisableCache = true, .AddSession = true, .Method = std::move(method)}, false);
}

} // namespace

// Splits the listed slots into used, empty and locked. With 2 characters, 3 open slots and 5
// listed, empty is min(3, 5) - 2 = 1 and locked is 5 - 2 - 1 = 2. With 4 characters in the same
// account, 3 - 4 is raised to 0 empty slots, 1 is locked, and PlayerSlotExceeded is true.
PlayerSelectionSystem::SlotCounts PlayerSelectionSystem::SlotCounts::Of(const Logic::Clusters::Account& account) {
    const int characters = static_cast<int>(account.Players.size());
    const int open = account.PlayerSlotCount;
    const int listed = Logic::Clusters::Account::SlotsListed(characters, open, account.MaxPlayerSlotCount);
    const int empty = std::max(std::min(open, listed) - characters, 0);
    return {.PlayerSlotCount = open,
            .EmptySlotCount = empty,
            .LockedSlotCount = listed - characters - empty,
            .PlayerSlotExceeded = characters > open};
}

// A null account leaves the old list and figures in place and raises no event; only `failed` hears
// of it.
void PlayerSelectionSystem::UpdateAccounts(Callback<> done, Callback<> failed) {
    Logic::Clusters::Clusters::RequestAccounts(
        GameManager::GatewayUrl, {this, [this, done, failed](std::shared_ptr<Logic::Clusters::Account> account) {
                                      if (!account) {
                                          if (failed) failed();
                                          return;
                                      }
                                      SetAccount(*account);
                                      if (done) done();
                                  }});
}

// Both fields are replaced before the event, so that a listener reading Counts() sees the figures
// that belong to the list it is handed.
void PlayerSelectionSystem::SetAccount(const Logic::Clusters::Account& account) {
    _players = account.Players;
    _counts = SlotCounts::Of(account);
    AccountsUpdated.Raise(_players);
}

// The pointer leads into _players, so it must not be kept past the next SetAccount, which replaces
// the vector. Null when the id is not in the list.
const PlayerSelectionSystem::Character* PlayerSelectionSystem::FindPlayerInfo(const std::string& entityId) const {
    const auto found = std::ranges::find(_players, entityId, &Character::PlayerEntityId);
    return found != _players.end() ? &*found : nullptr;
}

int PlayerSelectionSystem::IndexOf(const std::string& entityId) const {
    const auto found = std::ranges::find(_players, entityId, &Character::PlayerEntityId);
    return found != _players.end() ? static_cast<int>(found - _players.begin()) : -1;
}

// The title reads the choice from these static fields, so they are set before MoveToTitle. An id
// missing from the list still becomes PlayerId, with a slot index of -1.
void PlayerSelectionSystem::ChangePlayer(const std::string& entityId) {
    GameManager::IsPlayerIdSelected = true;
    GameManager::PlayerId = entityId;
    GameManager::PlayerSlotIndex = IndexOf(entityId);
    GameManager::Instance()->MoveToTitle();
}

// An empty PlayerId stands for a character yet to be made. Its slot index is the one after the
// last: with 3 characters in slots 0 to 2, the new one gets 3.
void PlayerSelectionSystem::CreateNewPlayer(bool skipPrologue) {
    GameManager::IsPlayerIdSelected = true;
    GameManager::PlayerId.clear();
    GameManager::PlayerSlotIndex = PlayersCount();
    PrologueManager::ToBeSkipped = skipPrologue;
    GameManager::Instance()->MoveToTitle();
}

void PlayerSelectionSystem::RequestDeletePlayer(const std::string& entityId,
                                                Callback<void(std::optional<double>)> done) {
    const std::string url = PlayerUrl(entityId);
    // The value of Vexid() is taken when the request is made and compared when the answer comes;
    // if it differs, the caller hears none, as for a failure.
    const auto answered = [done, url, asker = Offline::ClientHost::Current().Vexid()](const std::string* body,
                                                                                      const auto&) {
        if (Offline::ClientHost::Current().Vexid() != asker || !body) return done(std::nullopt);
        const std::optional<std::optional<double>> answer = ReadDeletionAnswer(*body);
        if (!answer) Http::CouldNotRead("DELETE", url);
        // An unreadable answer and a readable one without a time both reach the caller as none;
        // the first has been reported through CouldNotRead by then.
        done(answer.value_or(std::nullopt));
    };
    Http::Request(url, {Forever(), answered}, WithSession("DELETE"));
}

// The outer optional says whether the body could be read, the inner one whether it gave a time.
std::optional<std::optional<double>> PlayerSelectionSystem::ReadDeletionAnswer(std::string_view body) {
    const std::optional<DeletionAnswer> answer = Json::Read<DeletionAnswer>(body);
    if (!answer) return std::nullopt;
    return answer->DeletesAt;
}

void PlayerSelectionSystem::RequestCancelDeletion(const std::string& entityId, Callback<void(bool)> done) {
    const auto answered = [done, asker = Offline::ClientHost::Current().Vexid()](const std::string* body, const auto&) {
        done(Offline::ClientHost::Current().Vexid() == asker && body != nullptr);
    };
    Http::Request(L10N::T::Format("{0}/players/{1}/cancel_player_deletion", GameManager::GatewayUrl,
                                  HttpClient::Escape(entityId)),
                  {Forever(), answered}, WithSession("POST"));
}

// The refetch is started whether or not the deletion succeeded, and `done` does not wait for its
// result; the new list is announced by AccountsUpdated.
void PlayerSelectionSystem::RequestDeletePlayer(const Character& character, Callback<void(bool)> done) {
    RequestDeletePlayer(character.PlayerEntityId, {this, [this, done](std::optional<double> deletesAt) {
                                                       UpdateAccounts();
                                                       done(deletesAt.has_value());
                                                   }});
}

void PlayerSelectionSystem::RequestCancelDeletion(const Character& character, Callback<void(bool)> done) {
    RequestCancelDeletion(character.PlayerEntityId, {this, [this, done](bool succeeded) {
                                                         UpdateAccounts();
                                                         done(succeeded);
                                                     }});
}

} // namespace Tarvish
