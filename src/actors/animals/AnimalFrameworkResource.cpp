/*
 * Keeps the motion elements of an animal model in one list per kind and finds them by key. Load
 * reads a resource once per path and shares it through a process-wide cache, while CreateNew fills
 * the lists with default elements instead. DoAnimationElements is the single walk over the lists,
 * and the clip collection and the key table are both built on it. That table holds pointers into
 * the lists, so code here that copies or extends the lists also resets it.
 */
#include "actors/animals/AnimalFrameworkResource.h"

#include "app/GameManager.h"
#include "core/json/Json.h"
#include "core/text/Strings.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace Tarvish {
namespace {

using Cache = std::map<std::string, std::shared_ptr<const AnimalFrameworkResource>, std::less<>>;

// The static's initializer runs once, so the clearing handler is registered on GameManager::Reset
// a single time, with the first use of the cache. Resources still held by a shared pointer outlive
// the clearing.
Cache& Resources() {
    static Cache cache = [] {
        GameManager::Reset.Add(Forever(), [] { Resources().clear(); });
        return Cache();
    }();
    return cache;
}

// Appends one element per key. The key is set before CreateNew runs, so an element can build its
// defaults from both its key and the framework name.
template <class Elem>
void AddDefaults(std::vector<Elem>& list, std::span<const std::string_view> keys, const std::string& name) {
    for (const std::string_view key : keys) {
        Elem& elem = list.emplace_back();
        elem.key = std::string(key);
        elem.CreateNew(name);
    }
}

/// An authored attack clip's file name gives its key: "NPC@Wolf_Attack01.fbx" becomes "wolf_attack01".
std::vector<std::string> AttackKeys(const std::vector<std::string>* files) {
    std::vector<std::string> keys;
    // A null list gives an empty loop here and the standard keys below.
    for (const std::string& file : files ? *files : std::vector<std::string>()) {
        // The test is on the whole string, folders included, while the key comes from the file
        // name alone.
        if (!Strings::ContainsIgnoreCase(file, "attack")) continue;
        std::string key = Strings::ToLower(std::filesystem::path(file).stem().string());
        // The name is already in lower case, so the prefix is found however it was written. Names
        // without it keep their whole stem.
        if (const auto at = key.find("npc@"); at != key.npos) key.erase(at, 4);
        keys.push_back(std::move(key));
    }
    // A given list is final even when no file matched: the result is then empty, and CreateNew
    // makes no attack elements.
    if (files) return keys;
    for (const std::string_view key : AnimalFrameworkResource::_attackMotionKeys) keys.emplace_back(key);
    return keys;
}

} // namespace

// The members start out empty, and the assignment then fills the lists, so both ways of copying
// share one list of fields.
AnimalFrameworkResource::AnimalFrameworkResource(const AnimalFrameworkResource& other) {
    *this = other;
}

// Written by hand because the unique_ptr to the table cannot be copied. A new list must be added
// here as well as in FIELDS and DoAnimationElements, or copies lose it.
AnimalFrameworkResource& AnimalFrameworkResource::operator=(const AnimalFrameworkResource& other) {
    if (this == &other) return *this;
    normal_motions = other.normal_motions;
    normal_3states = other.normal_3states;
    weighted_motions = other.weighted_motions;
    weighted_3states = other.weighted_3states;
    move_sets = other.move_sets;
    comabt_motions = other.comabt_motions;
    combat_directions = other.combat_directions;
    combat_3states = other.combat_3states;
    combat_attacks = other.combat_attacks;
    active_skills = other.active_skills;
    etc_motions = other.etc_motions;
    // The copy looks its own elements up.
    _animationElements.reset();
    return *this;
}

std::shared_ptr<const AnimalFrameworkResource> AnimalFrameworkResource::Load(const std::string& path) {
    if (path.empty()) return nullptr;
    Cache& cache = Resources();
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    auto read = Json::ReadFromFile<AnimalFrameworkResource>(path);
    std::shared_ptr<const AnimalFrameworkResource> resource;
    // Declaring the copy operations leaves the type without a move constructor, so this std::move
    // ends in a copy, whose key table starts out unset.
    if (read) resource = std::make_shared<const AnimalFrameworkResource>(std::move(*read));
    // A failed read is stored as null too, so a bad path is tried once and then answered from the
    // cache until the next reset.
    return cache[path] = resource;
}

// The order of these visits matters beyond the walk itself: it decides which element wins a key
// used twice, which clip wins a name used twice in AllClips, and the order of collected clips.
void AnimalFrameworkResource::DoAnimationElements(const std::function<void(const AnimationElemBase&)>& action) const {
    const auto visit = [&](const auto& list) {
        for (const auto& elem : list) action(elem);
    };
    visit(normal_motions);
    visit(normal_3states);
    visit(weighted_motions);
    visit(weighted_3states);
    visit(move_sets);
    visit(comabt_motions);
    visit(combat_directions);
    visit(combat_3states);
    visit(combat_attacks);
    visit(active_skills);
    visit(etc_motions);
}

void AnimalFrameworkResource::DoAnimationElements(const std::function<void(AnimationElemBase&)>& action) {
    // as_const picks the const overload; without it this method would call itself without end.
    // Casting the const away again is allowed because this object is not const.
    std::as_const(*this).DoAnimationElements(
        [&](const AnimationElemBase& elem) { action(const_cast<AnimationElemBase&>(elem)); });
}

const AnimationElemBase* AnimalFrameworkResource::GetAnimationElements(std::string_view key) const {
    if (!_animationElements) {
        // Built on first use, even from a const method, hence the mutable member. The pointers
        // stay right only while no list grows or is replaced.
        _animationElements = std::make_unique<std::map<std::string, const AnimationElemBase*, std::less<>>>();
        DoAnimationElements([this](const AnimationElemBase& elem) {
            // emplace leaves an existing entry alone, so the first element with a key stays and
            // later ones are only logged.
            if (!_animationElements->emplace(elem.key, &elem).second)
                Log::Error(Concat("An animal's motions name \"", elem.key, "\" twice"));
        });
    }
    const auto found = _animationElements->find(key);
    return found != _animationElements->end() ? found->second : nullptr;
}

void AnimalFrameworkResource::CollectClips(ClipList& clips) const {
    DoAnimationElements([&](const AnimationElemBase& elem) { elem.CollectClips(clips); });
}

ClipList AnimalFrameworkResource::AllClips() const {
    ClipList all, unique;
    CollectClips(all);
    std::set<std::string> names;
    for (auto& clip : all) {
        // insert reports false for a name seen before, so of the clips A, null, B, A the result is
        // A, B.
        if (clip && names.insert(clip->Name).second) unique.push_back(std::move(clip));
    }
    return unique;
}

std::string AnimalFrameworkResource::FirstClipOf(std::string_view key) const {
    const AnimationElemBase* elem = GetAnimationElements(key);
    const ClipSeries series = elem ? elem->Enumerate() : ClipSeries();
    return series.empty() ? std::string() : series.front().Clip;
}

// Appends to the lists without clearing them, so it is meant for an empty resource; a second call
// would repeat the keys. etc_motions gets no defaults.
void AnimalFrameworkResource::CreateNew(const std::string& frameworkName,
                                        const std::vector<std::string>* animFbxFiles) {
    const std::string name = Strings::ToLower(frameworkName);
    AddDefaults(normal_motions, _normalMotionKeys, name);
    AddDefaults(normal_3states, _normalMotion3StateKeys, name);
    AddDefaults(weighted_motions, _weightedMotionKeys, name);
    AddDefaults(weighted_3states, _weighted3StateMotionKeys, name);
    AddDefaults(move_sets, _moveMotionSetKeys, name);
    AddDefaults(comabt_motions, _combatMotionKeys, name);
    AddDefaults(combat_directions, _combatDirectionalMotionKeys, name);
    AddDefaults(combat_3states, _combatMotion3StateKeys, name);
    for (const std::string& key : AttackKeys(animFbxFiles)) {
        AnimationElemAttack& attack = combat_attacks.emplace_back();
        attack.key = key;
        attack.CreateNew(name);
    }
    AddDefaults(active_skills, _activeActionMotionKeys, name);
    // Growing the lists may have moved their elements, which would leave an earlier table with
    // dangling pointers.
    _animationElements.reset();
}

} // namespace Tarvish
