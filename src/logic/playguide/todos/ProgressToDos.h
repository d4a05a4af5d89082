// The kinds that watch keys, the skill screen and the character's progress: skills, levels, gauges and effects,
// and the player's tribe, purchases, emoticons and estates.
#pragma once

#include "core/shared/Attendance.h"
#include "core/shared/Estate.h"
#include "core/shared/Skill.h"
#include "logic/input/InputCommand.h"
#include "logic/playguide/ToDoBase.h"

#include <optional>
#include <string>

namespace Tarvish {
class PlayerBehavior;
}
namespace Tarvish::Logic::Skill {
class Category;
class Node;
class Skill;
} // namespace Tarvish::Logic::Skill

namespace Tarvish::Logic::PlayGuide {

/// Completes once its card is shown and the player has issued the input command, before the card came or after.
class KeyboardShortcutToDo : public ToDoBase {
public:
    /// Listens from now on, so that a key that the player already knows counts once its card is shown.
    explicit KeyboardShortcutToDo(InputCommand command);
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void Listen();
    void OnCommand();

    InputCommand _inputCommand;
    bool _listening = false;
    bool _issued = false;
    bool _shown = false;
};

/// Completes when the skill screen shows the list page of the category; without one, of the highest category.
class ViewSkillListPage : public ToDoBase {
public:
    explicit ViewSkillListPage(std::optional<Shared::Skill::Category> category) : _category(category) {}
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnShowed(Shared::Skill::Category category);

    std::optional<Shared::Skill::Category> _category;
};

/// Completes when the skill is at its level, or reaches it.
class LearnSkillToDo : public ToDoBase {
public:
    /// `id` is the skill's id, perhaps followed by ":" and its sub id.
    LearnSkillToDo(std::string_view id, int level);
    void OnAddItem() override;
    void OnRemoveItem() override;
    bool OnClicked() override;

private:
    void OnLevelChanged(Logic::Skill::Skill& skill);

    std::string _id;
    std::string _sub;
    int _lv = 0;
    Logic::Skill::Node* _skillNode = nullptr;
};

/// Completes when the player's level is at least its target.
class LevelUpToDo : public ToDoBase {
public:
    explicit LevelUpToDo(int level);
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnLevelChanged(int previous, int current);

    int _targetLevel = 0;
};

/// Completes when a skill category, or any for none, is at least at the level.
class CategoryLevelToDo : public ToDoBase {
public:
    CategoryLevelToDo(std::optional<Shared::Skill::Category> category, int level)
        : _targetCategory(category), _targetLevel(level) {}
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void Test(const Logic::Skill::Category& category);

    std::optional<Shared::Skill::Category> _targetCategory;
    int _targetLevel = 0;
};

/// Completes when a gauge of the local player is filled to, or emptied to, a part of its maximum.
class GaugeToDo : public ToDoBase {
public:
    GaugeToDo(std::string gauge, float ratio, bool fill)
        : _targetGauge(std::move(gauge)), _baseRatio(ratio), _fill(fill) {}
    void Process() override;

private:
    std::string _targetGauge;
    float _baseRatio = 0;
    bool _fill = true;
};

/// Completes when the local player has, or receives, the status effect.
class StatusEffectToDo : public ToDoBase {
public:
    explicit StatusEffectToDo(std::string id) : _statusEffectId(std::move(id)) {}
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnAdded(const std::string& entityId, const std::string& effectId);

    std::string _statusEffectId;
};

/// Completes when the local player belongs to a tribe.
class JoinClanToDo : public ToDoBase {
public:
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnClanChanged(PlayerBehavior* player);
};

/// Completes when a purchase on the player market succeeds.
class MarketBuyToDo : public ToDoBase {
public:
    void OnAddItem() override;
    void OnRemoveItem() override;
};

/// Completes when the local player plays the emoticon, or any for an empty id.
class PlayEmoticonToDo : public ToDoBase {
public:
    explicit PlayEmoticonToDo(std::string id) : _id(std::move(id)) {}
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnPlayed(const std::string& key);

    std::string _id;
};

/// Completes when the player holds a licence for an estate of the owner type.
/// Completes once a reward of an attendance calendar is taken, or cannot be taken now.
class EventRewardToDo : public ToDoBase {
public:
    EventRewardToDo(Shared::Attendance::CategoryType category, int index) : _category(category), _index(index) {}
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    bool Test() const;

    Shared::Attendance::CategoryType _category;
    int _index;
};

class SetEstateToDo : public ToDoBase {
public:
    explicit SetEstateToDo(Shared::Estate::OwnerType owner) : _ownerType(owner) {}
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    Shared::Estate::OwnerType _ownerType;
};

} // namespace Tarvish::Logic::PlayGuide
