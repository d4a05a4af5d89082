/*
 * Builds bundles, skills and nodes from table records and works out which nodes the player can
 * learn. The constructors copy the records and link each node to its skill and each skill to its
 * bundle, while reward ids stay plain text until InitRewards resolves them against the reward
 * table. UpdateState runs from the bundle down to the nodes and reads Level together with the
 * category level and remaining points of SkillSystem, so those must be set first. Learnable counts
 * read the stored states; used points come straight from Level.
 */
#include "logic/skills/SkillTree.h"

#include "data/progress/Skills.h"
#include "logic/skills/SkillSystem.h"

#include <algorithm>

namespace Tarvish::Logic::Skill {

namespace {

// Stands for "no next level" in NearestNextAvailableCategoryLevel; it has to exceed every real
// category level, since the minimum starts from it.
constexpr int NoCategoryLevel = 1000000;

} // namespace

// ---- Node ----

Node::Node(const Yaml::Skill& record, Skill& parent, int level) : _parent(&parent), _level(level) {
    Copy(record);
}

void Node::Copy(const Yaml::Skill& record) {
    CategoryLevel = record.CategoryLevel;
    Name = record.Name;
    Icon = record.Icon.empty() ? "icon_question" : record.Icon;
    Description = record.Description;
    SkillPoints = record.SkillPoint;
    UntrainDisabled = record.UntrainDisabled;
    RenderPriority = record.RenderPriority;
    Group = record.Subcategory;
    // Replaces only the ids; Rewards keeps its earlier entries until InitRewards runs again.
    _rewards = record.Rewards;
}

const std::string& Node::Id() const {
    return _parent->Id();
}

const std::string& Node::Sub() const {
    return _parent->SubId;
}

Shared::Skill::Category Node::Category() const {
    return _parent->Category();
}

void Node::InitRewards(const RewardTable& table) {
    Rewards.clear();
    for (const auto& id : _rewards) {
        // An id missing from the table is skipped, so an index into Rewards can differ from the
        // index in the record.
        if (const auto found = table.find(id); found != table.end()) Rewards.emplace_back(id, *found->second);
    }
}

const Reward* Node::TryGetReward(std::string_view id) const {
    const int index = RewardIndexOf(id);
    // The pointer goes into the Rewards vector and dangles once InitRewards rebuilds it.
    return index < 0 ? nullptr : &Rewards[index];
}

int Node::RewardIndexOf(std::string_view id) const {
    const auto found = std::ranges::find(Rewards, id, &Reward::Id);
    return found == Rewards.end() ? -1 : static_cast<int>(found - Rewards.begin());
}

void Node::UpdateState() {
    const int learned = _parent->Level;
    const auto* system = SkillSystem::HasInstance() ? SkillSystem::Instance().Get() : nullptr;
    const int categoryLevel = system ? system->GetCategoryLevel(Category()) : 0;
    // Tested first, so a learned level stays Learned whatever the category level or the points
    // left.
    if (_level <= learned) {
        _state = State::Learned;
        return;
    }
    // Comes before the parent test: a node that lacks both the category level and its previous
    // level reports NotEnoughLv.
    if (categoryLevel < CategoryLevel) {
        _state = State::NotEnoughLv;
        return;
    }
    const Skill* base = _parent->GetBundle().Base.get();
    // A sub skill stays closed until its base has level 1, and also when the bundle has no base at
    // all.
    const bool needsBase = !_parent->IsBase() && (!base || base->Level < 1);
    // Only the level right after the learned one can open: with Level 2, node 3 goes on and node 4
    // gets NoHaveParent.
    if (_level != learned + 1 || needsBase) {
        _state = State::NoHaveParent;
        return;
    }
    const State previous = _state;
    _state = (system ? system->RemainSkillPoint : 0) < SkillPoints ? State::NotEnoughSp : State::Learnable;
    // Only a change from another computed state marks the node new, so the first pass, coming from
    // None, flags nothing. With a price of 5, going from 3 to 5 remaining points turns NotEnoughSp
    // into Learnable and sets IsNew.
    if (_state == State::Learnable && previous != State::Learnable && previous != State::None) IsNew = true;
}

// ---- Skill ----

Skill::Skill(std::string subId, const std::vector<Yaml::Skill>& levels, Bundle& bundle)
    : SubId(std::move(subId)), _bundle(&bundle) {
    // Nodes live on the heap and keep a pointer to this skill, so neither may be relocated by
    // copying.
    for (size_t i = 0; i < levels.size(); ++i)
        _list.push_back(std::make_unique<Node>(levels[i], *this, static_cast<int>(i) + 1));
}

Node* Skill::Get(int level) const {
    return level < 1 || level > MaxLevel() ? nullptr : _list[level - 1].get();
}

const std::string& Skill::Id() const {
    return _bundle->Id;
}

Shared::Skill::Category Skill::Category() const {
    return _bundle->Category;
}

bool Skill::IsBase() const {
    return _bundle->Base.get() == this;
}

void Skill::InitRewards(const RewardTable& table) {
    for (const auto& node : _list) node->InitRewards(table);
}

void Skill::UpdateState() {
    for (const auto& node : _list) node->UpdateState();
}

int Skill::UsedSp() const {
    int used = 0;
    // The bound keeps Get from returning null when Level exceeds the table's last level. Prices 1,
    // 2, 4 at Level 2 give 3.
    for (int level = 1; level <= std::min(Level, MaxLevel()); ++level) used += Get(level)->SkillPoints;
    return used;
}

bool Skill::HasNew() const {
    return std::ranges::any_of(_list, [](const auto& node) { return node->IsNew; });
}

bool Skill::HasLearnableNode() const {
    return std::ranges::any_of(_list, [](const auto& node) { return node->GetState() == State::Learnable; });
}

// ---- Bundle ----

Bundle::Bundle(std::string id, const std::vector<std::pair<std::string, const std::vector<Yaml::Skill>*>>& skills,
               Shared::Skill::Category category)
    : Id(std::move(id)), Category(category) {
    for (const auto& [subId, levels] : skills) {
        auto skill = std::make_unique<Skill>(subId, *levels, *this);
        if (subId == BaseKey)
            Base = std::move(skill);
        else
            Sub.push_back(std::move(skill));
    }
    const auto firstLevel = [](const std::unique_ptr<Skill>& skill) {
        const Node* node = skill->Get(1);
        // A skill without levels sorts last.
        return std::pair{node ? node->RenderPriority : INT_MAX, node ? node->CategoryLevel : INT_MAX};
    };
    // Full ties keep the table order. First levels of (1, 5), (1, 2) and (0, 9) end up as (0, 9),
    // (1, 2), (1, 5).
    std::ranges::stable_sort(Sub, {}, firstLevel);
}

Skill* Bundle::Get(std::string_view subId) const {
    if (Base && Base->SubId == subId) return Base.get();
    const auto found = std::ranges::find(Sub, subId, &Skill::SubId);
    return found == Sub.end() ? nullptr : found->get();
}

std::vector<Skill*> Bundle::AllSkills() const {
    std::vector<Skill*> skills;
    if (Base) skills.push_back(Base.get());
    for (const auto& sub : Sub) skills.push_back(sub.get());
    return skills;
}

std::optional<std::string> Bundle::Group() const {
    const Node* first = Base ? Base->Get(1) : nullptr;
    if (!first) return std::nullopt;
    return first->Group;
}

int Bundle::RenderPriority() const {
    const Node* first = Base ? Base->Get(1) : nullptr;
    return first ? first->RenderPriority : INT_MAX;
}

void Bundle::InitRewards(const RewardTable& table) {
    for (auto* skill : AllSkills()) skill->InitRewards(table);
}

void Bundle::Renew(const OrderedMap<std::string, std::vector<Yaml::Skill>>& skills) {
    for (const auto& [subId, levels] : skills) {
        Skill* skill = Get(subId);
        // Levels beyond the shorter of both lists are left alone, and an unknown sub id ends the
        // loop at once; nodes are never added or removed, so pointers to them stay valid.
        for (int level = 1; skill && level <= std::min(skill->MaxLevel(), static_cast<int>(levels.size())); ++level)
            skill->Get(level)->Copy(levels[level - 1]);
    }
}

void Bundle::UpdateState() {
    for (auto* skill : AllSkills()) skill->UpdateState();
}

int Bundle::UsedSp() const {
    int used = 0;
    for (const auto* skill : AllSkills()) used += skill->UsedSp();
    return used;
}

int Bundle::GetLearnableCount() const {
    int count = 0;
    for (const auto* skill : AllSkills()) {
        const Node* next = skill->Next();
        // Adds at most one per skill, and nothing for a skill at its last level.
        count += next && next->GetState() == State::Learnable;
    }
    return count;
}

int Bundle::HighestLevel() const {
    int highest = 0;
    for (const auto* skill : AllSkills()) highest = std::max(highest, skill->Level);
    return highest;
}

// Compares the next level of each skill, whether or not its base is learned: needs of 10 and 5
// give 5. NoCategoryLevel comes back when no skill has a next level.
int Bundle::NearestNextAvailableCategoryLevel() const {
    int nearest = NoCategoryLevel;
    for (const auto* skill : AllSkills()) {
        if (const Node* next = skill->Next()) nearest = std::min(nearest, next->CategoryLevel);
    }
    return nearest;
}

bool Bundle::HasNew() const {
    return std::ranges::any_of(AllSkills(), &Skill::HasNew);
}

} // namespace Tarvish::Logic::Skill
