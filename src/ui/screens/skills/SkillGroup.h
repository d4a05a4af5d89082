// The skill screen: the skill categories with their levels, experience and research on its first page, and the
// skills of one category with their tree on its second. It also shows the learning guide's target. It is made when
// first opened: the skill system counts the categories that can be researched for the menu's badge, and a hook beside
// it tells when one has become ready.
#pragma once

#include "core/shared/Skill.h"
#include "engine/base/Event.h"
#include "ui/framework/screens/UIBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Skill {
class Bundle;
class Category;
class Group;
class Node;
} // namespace Logic::Skill

class QWidgetScrollView;
class SelectableButton;
class SelectableWidget;
class SkillCategoryInfoWidget;
class SkillCategoryWidget;
class SkillInfoWidget;
class SkillListWidget;
class UILabel;
class UITitle;

class SkillGroup : public UIBase {
    COMPONENT(SkillGroup, UIBase)

public:
    using Category = Shared::Skill::Category;

    Event<Category> SkillListPageShowed;
    Logic::Skill::Node* SelectedSkillNode = nullptr;
    Logic::Skill::Group* SelectedSkillGroup = nullptr;

    std::string_view UriKey() const override { return "Skill"; }

    bool Open() override;
    void Open(Category category);
    void Open(Logic::Skill::Node* node);
    void ShowSkillListPage(Category category, std::optional<std::string> groupName, bool instant);
    bool TryClose() override;
    void OnScreenResized() override;
    void DefaultUri() override;
    void CategoryUri(const std::string& name);

    // What the play guide points at.
    Node* GetCategoryTransform(Category category) const;
    Node* GetCategoryInfoButtonTransform() const;
    Node* GetSkillListNodeTransform(const std::optional<std::string>& groupName) const;
    Node* GetSkillNodeTransform(std::string_view bundleId, std::string_view subId, int level) const;
    Node* GetLearnButtonTransform() const;
    Node* LearningGuideButton() const;
    Category SelectedCategory() const;
    void ScrollToSkill(std::string_view bundleId, std::string_view subId, int level);
    /// The page that the screen shows or moves to.
    int PageIndex() const;

    /// "{0} 후 초기화" until that server time, down to minutes, whole days left out; empty for none.
    static std::string GetRemainedTime(std::optional<double> resetAt);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void AddUriMethods(UriMethods& methods) override;

private:
    void OnOpened();
    void OnSelectCategory(Category category);
    void OnClickInfoButton();
    void OnSelectSkill(Logic::Skill::Bundle* bundle);
    void OnSelectSkillGroup(Logic::Skill::Group* group);
    void OnLearnSkill(Logic::Skill::Node* node);
    void OnUntrainSkill(Logic::Skill::Node* node);
    void OnSkillSelected(Logic::Skill::Node* node);
    void OnClickGuideButton();
    void UpdateGuideInfoLabels();
    void UpdateGuideButton();
    void MoveToPage(int page, bool instant);
    void FitPagesToView();

    Link<UITitle> _titleWidget;
    Link<QWidgetScrollView> _mainScroll;
    Link<SkillCategoryWidget> _skillCategory;
    Link<SkillCategoryInfoWidget> _skillCategoryInfo;
    Link<SkillListWidget> _skillList;
    Link<SkillInfoWidget> _skillInfo;
    Link<SelectableWidget> _guideButton;
    Ref<Node> _guideNewTag;
    Link<UILabel> _guideMainInfoLabel;
    Link<UILabel> _guideSubInfoLabel;

    float _scrollOffset = -1;
    int _scrollIndex = -1;
    /// The view's size that the pages were last fitted to.
    Vector2 _pagesFitTo{-1};
};

} // namespace Tarvish
