// The skill screen's second page beside the list: the tree of the selected group, and the information of the
// selected level with the button that learns or unlearns it.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Skill {
class Bundle;
class Node;
} // namespace Logic::Skill

class QWidgetScrollView;
class RectLayoutComponent;
class SelectableButton;
class SkillTreeItem;
class SkillTreeWidget;
class UILabel;
class UISpriteLabel;
class UIWidget;

// Keeps the level it shows as a plain pointer that it doesn't own, so the skill data has to
// outlive the time it is on display.
class SkillNodeInfoWidget : public Component {
    COMPONENT(SkillNodeInfoWidget, Component)

public:
    Event<Logic::Skill::Node*> OnLearnSkill;
    Event<Logic::Skill::Node*> OnUntrainSkill;
    bool IsShow = false;

    void Show(Logic::Skill::Node* node);
    void Hide();
    void UpdateData();
    void ShowLoadingRingToLearnButton();
    void HideLoadingRingToLearnButton();
    SelectableButton& LearnButton() const { return *_learnButton; }
    // Null before a level has been set, so the result needs a check before it is used.
    Logic::Skill::Node* Shown() const { return _skill; }

protected:
    void OnStart() override;

private:
    void OnClickLearnButton();
    void SetReward();
    void SetBottom();
    void SetCondition();
    static void ResizeLabelContainer(UIWidget& label);

    Link<UILabel> _skillNameLabel;
    Link<UIWidget> _center;
    Link<QWidgetScrollView> _scrollView;
    Link<UILabel> _descriptionLabel;
    Link<UISpriteLabel> _rewardLabel;
    Link<UISpriteLabel> _conditionLabel;
    Link<UIWidget> _bottom;
    Link<SelectableButton> _learnButton;
    Logic::Skill::Node* _skill = nullptr;
};

class SkillInfoWidget : public Component {
    COMPONENT(SkillInfoWidget, Component)

public:
    void Show(const std::vector<Logic::Skill::Bundle*>& bundles);
    void SelectSkill(std::string_view bundleId, std::string_view subId, int level);
    void ScrollTo(std::string_view bundleId, std::string_view subId, int level);
    SkillTreeItem* FindSkill(std::string_view bundleId, std::string_view subId, int level) const;
    // Reaches through _skillNodeInfo to its button, so SkillNodeInfoWidget has to be fully defined
    // above this class; a forward declaration like the ones at the top wouldn't do.
    SelectableButton& LearnButton() const { return _skillNodeInfo->LearnButton(); }
    SkillTreeWidget& Tree() const { return *_skillTree; }
    SkillNodeInfoWidget& NodeInfo() const { return *_skillNodeInfo; }

    // Takes a reference, so a caller that starts from the pointer of Shown() has to rule out null
    // first.
    void LearnAndSelectNextSkill(Logic::Skill::Node& node);
    void UntrainAndSelectPreviousSkill(Logic::Skill::Node& node, std::optional<std::string> voucherId);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Init();
    void OnSelectSkill(Logic::Skill::Node* node);
    void OnSkillListUpdated();
    // Takes the ids as strings by value, unlike SelectSkill with its string_views: a coroutine
    // copies its parameters into its own frame, so the texts stay valid while it is suspended,
    // even if the caller's strings are gone by then.
    Routine SelectPrevious(std::string bundleId, std::string subId, int level, int delayFrames);

    Link<SkillTreeWidget> _skillTree;
    Link<SkillNodeInfoWidget> _skillNodeInfo;
    Ref<RectLayoutComponent> _layout;
    std::string _learnedSkillAudio;
    bool _isInit = false;
};

} // namespace Tarvish
