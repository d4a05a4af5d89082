// The skill screen's list of categories, ordered by level and spent points, and one entry of it: name, icon,
// level (with the next one while researching), experience, the research mark and the marker of learnable skills.
#pragma once

#include "core/shared/Skill.h"
#include "engine/base/Event.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <vector>

namespace Tarvish {

namespace Logic::Skill {
class Category;
}

class QGridScrollView;
class SkillLearningTag;
class Tween;
class UILabel;
class UISprite;
class UISpriteLabel;

class SkillCategoryNode : public SelectableWidget {
    COMPONENT(SkillCategoryNode, SelectableWidget)

public:
    Logic::Skill::Category* Category = nullptr;

    void Set(Shared::Skill::Category category);
    void UpdateData();

protected:
    void OnInit() override;
    void OnRefresh(State state) override;

private:
    Link<UILabel> _nameLebel;
    Link<UISprite> _iconSprite;
    Link<UISpriteLabel> _levelLabel;
    Link<Node> _maxLvObject;
    Link<SkillLearningTag> _skillLearningTag;
    Link<Node> _maxExpObject;
    Link<UISprite> _gaugeUpper;
    Link<Node> _selector;
    Link<Node> _researchAlarm;
    Link<Tween> _newMaker;
    Link<Node> _border;
    Link<Node> _eventArrow;
};

class SkillCategoryWidget : public Component {
    COMPONENT(SkillCategoryWidget, Component)

public:
    using Category = Shared::Skill::Category;

    /// Invalid when nothing is selected.
    Event<Category> CategorySelected;
    Category SelectedCategory = Category::Invalid;

    void Init();
    void SelectCategory(Category category);
    SkillCategoryNode* GetCategoryNode(Category category) const;
    void OnSkillListUpdate();
    void UpdateData();
    void Unselect();
    const std::vector<Category>& Categories() const { return _categoryList; }

    /// Higher level first, then more points spent, then the lower value.
    static bool CategoryComparison(Category a, Category b);
    /// Those that the island's season shows.
    static std::vector<Category> ListedCategories();

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClickSkillCategory();
    SkillCategoryNode* NodeAt(int index) const;

    Link<QGridScrollView> _categories;
    std::vector<Category> _categoryList;
    bool _isInit = false;
};

} // namespace Tarvish
