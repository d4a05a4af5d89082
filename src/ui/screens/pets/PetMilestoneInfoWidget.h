// A pet's milestone track under its model: a node for each milestone joined by lines, the one it grows toward with its
// progress, and a last node that leads to drawing a special action; once it has special actions, their list instead.
#pragma once

#include "engine/base/Event.h"
#include "net/messages/pets/Pets.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <optional>
#include <vector>

namespace Tarvish {

class PetMilestoneNodeWidget;
class UISprite;

namespace Yaml {
struct PetActiveSkill;
}

class PetMilestoneInfoWidget : public UIWidget, public IUIInitializable {
    COMPONENT(PetMilestoneInfoWidget, UIWidget)

public:
    Event<const Messages::Pet&, int> MilestonePicked;
    Event<const Messages::Pet&> ActiveSkillPicked;
    Event<const Messages::Pet&> MilestoneHelpClicked;

    void Init() override;
    void Set(const Messages::Pet& pet);
    /// Explains a special action over the widget that was clicked.
    static void ShowSkillTooltip(const Yaml::PetActiveSkill& skill, const UIWidget& clicked);

    const std::vector<UIWidget*>& Row() const { return _nodes; }
    const std::optional<Messages::MilestoneInfo>& FocusedMilestone() const { return _focusedMilestone; }
    bool ShowsSkills() const;
    PetMilestoneNodeWidget& FocusedNode() const { return *_focusedNode; }
    Node& HelpButton() const { return *_helpButton; }

private:
    void BeginLoad();
    void EndLoad();
    void UpdateLayout();
    void SetSkills();
    void SetFocused(const Messages::MilestoneInfo& milestone, int index);
    void OnClickGetMilestone();
    void OnClickLearnActiveAction();
    void OnClickActiveSkill(Node* entry);

    Link<Node> _milestoneWidget;
    Link<PetMilestoneNodeWidget> _focusedNode;
    Link<PetMilestoneNodeWidget> _normalBase;
    Link<PetMilestoneNodeWidget> _learnActiveFocusedNode;
    Link<PetMilestoneNodeWidget> _learnActiveNormalNode;
    Link<UISprite> _lineBase;
    ListObjectPool<Node> _activeSkills;
    Link<Node> _helpButton;
    Link<Node> _reRollButton;
    Link<UIWidget> _tooltip;

    ListObjectPool<PetMilestoneNodeWidget> _normalPool;
    ListObjectPool<UISprite> _linePool;
    Ref<UIWidget> _viwerWidget;
    std::vector<UIWidget*> _nodes;
    Messages::Pet _pet;
    std::optional<Messages::MilestoneInfo> _focusedMilestone;
    bool _initialized = false;
};

} // namespace Tarvish
