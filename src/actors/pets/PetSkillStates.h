// The special actions of the local player's pet, as the client knows them: one state each, reserved while the use is
// asked for, used and cooling down once the server agreed.
#pragma once

#include "core/shared/Pet.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "net/messages/pets/Pets.h"

#include <optional>
#include <set>
#include <string>

namespace Tarvish {

class PetSkillStates {
public:
    struct State {
        std::string Id;
        Shared::Pet::SkillRank Rank{};
        std::optional<double> ReservedAt;
        std::optional<double> UsedAt;
        std::optional<double> ReactivatedAt;
    };

    std::optional<Messages::Pet> Pet;
    Event<> PetChanged;
    Event<const State&> StateChanged;

    /// Follows the pet's actions; a pet of another identity, or none, starts from empty states.
    void Set(const std::optional<Messages::Pet>& pet);
    const State* GetState(const std::string& skillId) const;

    // At the predicted server time. An action the pet does not have changes nothing.
    void Reserved(const std::string& skillId);
    void Used(const std::string& skillId);
    void Canceled(const std::string& skillId);

private:
    /// Changes the state of that action, then tells of it.
    template <class Change>
    void Update(const std::string& skillId, Change change);

    OrderedMap<std::string, State> _states;
    std::set<std::string> _invalidKeys;
};

} // namespace Tarvish
