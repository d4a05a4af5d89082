/*
 * Keeps a state for each active skill of the current pet and tells listeners when one changes. Set
 * brings the states into line with the pet's skill list; Reserved, Used and Canceled then move a
 * single state through Update, which raises StateChanged. Set has to come first, since a skill
 * without a state is ignored.
 */
#include "actors/pets/PetSkillStates.h"

#include "data/pets/PetSkills.h"
#include "net/Connection.h"
#include "net/Connections.h"

namespace Tarvish {

namespace {
double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}
} // namespace

// States survive only while the entity id stays the same, so new data about the same pet does not
// lose a running cooldown.
void PetSkillStates::Set(const std::optional<Messages::Pet>& pet) {
    const std::optional<Messages::Pet> previous = std::exchange(Pet, pet);
    if (!previous || !pet || previous->EntityId != pet->EntityId) _states.clear();
    if (!pet) return;
    // Starts with all known skills marked and unmarks those still listed. With states A and B and
    // a list of B and C, B keeps its times, C is added and A is erased.
    _invalidKeys.clear();
    for (const auto& [id, state] : _states) _invalidKeys.insert(id);
    for (const auto& skill : pet->Statistics.AvailableActiveSkill) {
        if (auto found = _states.find(skill.SkillId); found != _states.end())
            found.value().Rank = skill.Rank;
        else
            _states[skill.SkillId] = State{.Id = skill.SkillId, .Rank = skill.Rank};
        _invalidKeys.erase(skill.SkillId);
    }
    for (const auto& id : _invalidKeys) _states.erase(id);
    PetChanged.Raise();
}

const PetSkillStates::State* PetSkillStates::GetState(const std::string& skillId) const {
    const auto found = _states.find(skillId);
    return found == _states.end() ? nullptr : &found->second;
}

template <class Change>
void PetSkillStates::Update(const std::string& skillId, Change change) {
    auto found = _states.find(skillId);
    if (found == _states.end()) return;
    State& state = found.value();
    change(state);
    StateChanged.Raise(state);
}

void PetSkillStates::Reserved(const std::string& skillId) {
    Update(skillId, [](State& state) {
        state.ReservedAt = Now();
        state.UsedAt.reset();
        state.ReactivatedAt.reset();
    });
}

void PetSkillStates::Used(const std::string& skillId) {
    Update(skillId, [](State& state) {
        const double now = Now();
        state.ReservedAt.reset();
        state.UsedAt = now;
        const auto* skill = Yaml::PetActiveSkills::Get(state.Id, state.Rank);
        // Used at 100 with a Cooltime of 30, the skill is ready at 130; without data for that rank
        // no time is set.
        state.ReactivatedAt = skill ? std::optional(now + skill->Cooltime) : std::nullopt;
    });
}

void PetSkillStates::Canceled(const std::string& skillId) {
    Update(skillId, [](State& state) {
        state.ReservedAt.reset();
        state.UsedAt.reset();
        state.ReactivatedAt.reset();
    });
}

} // namespace Tarvish
