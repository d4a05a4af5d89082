// The skill tree that the player spends skill points on: a bundle holds a base skill and the sub skills that open
// once it is learned, a skill is a chain of levels, and a node is one level with its price, its needed category
// level and what it grants. The skill system builds it from the tables and keeps the learned levels and states.
#pragma once

#include "core/shared/Skill.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Enum.h"
#include "logic/skills/SkillReward.h"

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Yaml {
struct Skill;
struct Reward;
} // namespace Tarvish::Yaml

namespace Tarvish::Logic::Skill {

ENUM(State, None, Learned, Learnable, NotEnoughSp, NoHaveParent, NotEnoughLv);

class Bundle;
class Skill;

using RewardTable = std::map<std::string, const Yaml::Reward*>;

/// One level of a skill.
class Node {
public:
    Node(const Yaml::Skill& record, Skill& parent, int level);
    /// Takes the record's values again, keeping the state.
    void Copy(const Yaml::Skill& record);

    int CategoryLevel = 0;
    std::string Name;
    std::string Icon;
    std::string Description;
    int SkillPoints = 0;
    bool UntrainDisabled = false;
    int RenderPriority = 0;
    std::string Group;
    std::vector<Reward> Rewards;

    const std::string& Id() const;
    const std::string& Sub() const;
    Shared::Skill::Category Category() const;
    int Level() const { return _level; }
    Skill& Parent() const { return *_parent; }
    State GetState() const { return _state; }
    bool IsNew = false;

    /// One reward a reward id that the table has, in the record's order.
    void InitRewards(const RewardTable& table);
    const Reward* TryGetReward(std::string_view id) const;
    int RewardIndexOf(std::string_view id) const;
    void UpdateState();

private:
    std::vector<std::string> _rewards;
    Skill* _parent;
    int _level;
    State _state = State::None;
};

/// A chain of levels: node i holds level i + 1.
class Skill {
public:
    Skill(std::string subId, const std::vector<Yaml::Skill>& levels, Bundle& bundle);
    Skill(const Skill&) = delete;

    std::string SubId;
    /// The learned level; 0 while nothing is.
    int Level = 0;

    /// Null below 1 and above the last level.
    Node* Get(int level) const;
    /// The current node, or the first while nothing is learned.
    Node* Get() const { return Get(std::max(1, Level)); }
    int MaxLevel() const { return static_cast<int>(_list.size()); }
    const std::string& Id() const;
    Shared::Skill::Category Category() const;
    Bundle& GetBundle() const { return *_bundle; }
    bool IsBase() const;
    const std::vector<std::unique_ptr<Node>>& Nodes() const { return _list; }

    void InitRewards(const RewardTable& table);
    void UpdateState();
    int UsedSp() const;
    bool HasNew() const;
    bool HasLearnableNode() const;
    /// The node after the learned level; null at the last one.
    Node* Next() const { return Get(Level + 1); }

private:
    std::vector<std::unique_ptr<Node>> _list;
    Bundle* _bundle;
};

/// One skill of a category, with its variants.
class Bundle {
public:
    static constexpr std::string_view BaseKey = "__base__";

    Bundle(std::string id, const std::vector<std::pair<std::string, const std::vector<Yaml::Skill>*>>& skills,
           Shared::Skill::Category category);
    Bundle(const Bundle&) = delete;

    std::string Id;
    Shared::Skill::Category Category;
    /// Null only for a table entry without levels.
    std::unique_ptr<Skill> Base;
    /// By the render priority of their first levels, then their needed category levels.
    std::vector<std::unique_ptr<Skill>> Sub;
    bool Valid = false;

    /// The base skill or the first sub skill of that id; null for neither.
    Skill* Get(std::string_view subId) const;
    /// The base first; what a walk over all of them visits.
    std::vector<Skill*> AllSkills() const;
    /// The sub-category text of the base skill's first level; none without a base.
    std::optional<std::string> Group() const;
    int RenderPriority() const;

    void InitRewards(const RewardTable& table);
    void UpdateState();
    /// Takes the levels' records again, where it has those levels.
    void Renew(const OrderedMap<std::string, std::vector<Yaml::Skill>>& skills);
    int UsedSp() const;
    int GetLearnableCount() const;
    int HighestLevel() const;
    int NearestNextAvailableCategoryLevel() const;
    bool HasNew() const;
};

} // namespace Tarvish::Logic::Skill
