/*
 * Reads the state, clip and tag level tables on first use, drops entries that cannot be used, and
 * answers lookups in them. The lookups reach the tables through Loaded, which calls Reload when
 * nothing has been read yet. Reload appends a new set instead of replacing the old one, so entries
 * handed out before stay alive.
 */
#include "actors/animation/PlayerAnimationClipManager.h"

#include "core/collections/Collections.h"
#include "core/json/Json.h"
#include "engine/base/OrderedMap.h"

#include <limits>

namespace Tarvish {
namespace {

constexpr std::string_view StatePath = "player_animation_state";
constexpr std::string_view ClipPath = "player_animation_clips";
constexpr std::string_view TagLevelPath = "player_animation_tag_level";

// A read that yields nothing gives an empty table, in which lookups simply find no entry.
template <class Table>
Table ReadOrEmpty(std::string_view path) {
    return Json::ReadFromFile<Table>(path).value_or(Table());
}

/// A null in the text reads as a condition with nothing in it.
void DropNullConditions(std::vector<PlayerAnimationCondition>& conditions) {
    std::erase_if(conditions, [](const auto& condition) { return condition.Type.empty() && condition.Value.empty(); });
}

// Null conditions go first, because a transition that loses its last condition this way must be
// dropped as well. The candidate itself may end up with no conditions and still stays.
void DropInvalidEntries(PlayerAnimationStateClip& candidate) {
    for (auto& transition : candidate.Transitions) DropNullConditions(transition.Conditions);
    std::erase_if(candidate.Transitions, [](const auto& transition) {
        return (transition.Clip.empty() && transition.State.empty()) || transition.Conditions.empty();
    });
    DropNullConditions(candidate.Conditions);
}

std::vector<PlayerAnimationStateInfo> ReadStates() {
    auto states = ReadOrEmpty<std::vector<PlayerAnimationStateInfo>>(StatePath);
    for (auto& state : states) {
        for (auto& candidate : state.Clips) DropInvalidEntries(candidate);
        std::erase_if(state.Clips, [](const auto& candidate) { return candidate.Clip.empty(); });
    }
    // This comes after the clips are sifted, so a state whose clips all lacked a name goes too.
    std::erase_if(states, [](const auto& state) { return state.State.empty() || state.Clips.empty(); });
    return states;
}

} // namespace

DEFINE_COMPONENT(PlayerAnimationClipManager);

void PlayerAnimationClipManager::Reload() {
    // Each set has its own place on the heap, so a growing _tables moves only the pointers and not
    // the entries.
    Tables& tables = *_tables.emplace_back(std::make_unique<Tables>());
    tables.States = ReadStates();
    for (auto& state : tables.States) state.Init();

    tables.Clips = ReadOrEmpty<std::vector<PlayerAnimationClipInfo>>(ClipPath);
    std::erase_if(tables.Clips, [](const auto& clip) { return clip.Clip.empty(); });
    // The keys are views of the rows' names and the values point at the rows, so this must follow
    // the erasing, and Clips must not change afterwards. Of two rows with the same name the first
    // is found, since emplace keeps what is there.
    for (const auto& clip : tables.Clips) tables.ClipsDict.emplace(clip.Clip, &clip);

    for (const auto& [name, level] : ReadOrEmpty<OrderedMap<std::string, int>>(TagLevelPath)) {
        // Names that match no tag are skipped.
        if (const auto tag = EnumFromName<PlayerAnimationClipTag>(name)) tables.TagLevel.emplace(*tag, level);
    }
}

const PlayerAnimationClipManager::Tables& PlayerAnimationClipManager::Loaded() {
    if (_tables.empty()) Reload();
    return *_tables.back();
}

const PlayerAnimationStateInfo* PlayerAnimationClipManager::GetPlayerAnimationStateInfo(std::string_view state) {
    const auto found = std::ranges::find(States(), state, &PlayerAnimationStateInfo::State);
    return found != States().end() ? &*found : nullptr;
}

const PlayerAnimationStateClip* PlayerAnimationClipManager::GetPlayerAnimationStateClipInfo(std::string_view clip,
                                                                                            std::string_view state) {
    const auto* info = GetPlayerAnimationStateInfo(state);
    if (!info) return nullptr;
    const auto found = std::ranges::find(info->Clips, clip, &PlayerAnimationStateClip::Clip);
    return found != info->Clips.end() ? &*found : nullptr;
}

const PlayerAnimationClipInfo* PlayerAnimationClipManager::GetPlayerAnimationClipInfo(std::string_view clip) {
    return Collections::Get(Loaded().ClipsDict, clip);
}

std::string PlayerAnimationClipManager::GetPlayerAnimationClip(std::string_view state, WeaponFramework framework) {
    const auto* info = GetPlayerAnimationStateInfo(state);
    // The other fields of the query keep their defaults, as only the framework is known here.
    const auto* best = info ? info->Get({.Framework = framework}) : nullptr;
    return best ? best->Clip : std::string();
}

const PlayerAnimationClipTrasitionInfo*
PlayerAnimationClipManager::GetTransitionCondition(std::span<const PlayerAnimationClipTrasitionInfo> transitions,
                                                   TransitionCondition type) {
    // Only the first condition counts: a transition that has the type in second place is not
    // found.
    const auto found = std::ranges::find_if(transitions, [type](const auto& transition) {
        return !transition.Conditions.empty() && transition.Conditions[0].GetConditionType() == static_cast<int>(type);
    });
    return found != transitions.end() ? &*found : nullptr;
}

int PlayerAnimationClipManager::GetTagLevel(const PlayerAnimationClipInfo* clip) {
    if (!clip) return 0;
    // A level below 0 is the clip's own, and not raised to that of a tag that it does not have.
    std::optional<int> highest;
    // Takes the set bits one by one from the lowest: Run and Once together are 34, which gives 2
    // and then 32.
    for (auto bits = static_cast<std::uint32_t>(clip->Tag); bits != 0; bits &= bits - 1) {
        const auto tag = static_cast<PlayerAnimationClipTag>(bits & (~bits + 1));
        const int* level = Collections::TryGet(Loaded().TagLevel, tag);
        // A tag without a level counts as 0, so a clip with one tag at -1 and another not in the
        // table gets 0, while the first tag alone gives -1.
        highest = std::max(highest.value_or(std::numeric_limits<int>::min()), level ? *level : 0);
    }
    // A clip with no tags never enters the loop and gets 0.
    return highest.value_or(0);
}

} // namespace Tarvish
