// The skill groups of one category on the skill screen's second page, those with learnable levels first, and one
// row of them with its name, its learning tag and the marker of learnable levels.
#pragma once

#include "core/shared/Skill.h"
#include "engine/base/Event.h"
#include "logic/skills/SkillDisplayGroup.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Skill {
class Bundle;
}

class KeyValueLabel;
class QScrollView;
class SkillLearningTag;
class Tween;
class UILabel;

class SkillListNode : public SelectableWidget {
    COMPONENT(SkillListNode, SelectableWidget)

public:
    Logic::Skill::Group* Group = nullptr;

    void Set(Logic::Skill::Group* group) { Group = group; }
    void UpdateData();

protected:
    void OnInit() override;
    void OnRefresh(State state) override;

private:
    Link<UILabel> _nameLabel;
    Link<Tween> _makerObject;
    Link<SkillLearningTag> _skillLearningTag;
};

class SkillListWidget : public Component {
    COMPONENT(SkillListWidget, Component)

public:
    Event<Logic::Skill::Bundle*> SkillSelected;
    Event<Logic::Skill::Group*> SkillGroupSelected;

    void Set(Shared::Skill::Category category, const std::optional<std::string>& groupName);
    void OnSelectSkillGroup(Logic::Skill::Group* group);
    int IndexOf(const std::optional<std::string>& groupName) const;
    SkillListNode* GetSkillListNode(const std::optional<std::string>& groupName) const;
    const std::vector<std::unique_ptr<Logic::Skill::Group>>& Groups() const { return _skillGroups; }

    /// More learnable levels first, then higher learned levels, nearer needed levels, lower render priority.
    static bool SkillBundleComparison(const Logic::Skill::Group& a, const Logic::Skill::Group& b);
    /// The category's bundles, grouped by their sub-category texts and sorted.
    static std::vector<std::unique_ptr<Logic::Skill::Group>> MakeGroups(Shared::Skill::Category category);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClickNode();
    void UpdateNodes();
    SkillListNode* NodeAt(int index) const;

    Link<KeyValueLabel> _titleLabel;
    Link<QScrollView> _skillList;
    std::vector<std::unique_ptr<Logic::Skill::Group>> _skillGroups;
};

} // namespace Tarvish
