// The information page of a pet's growth help: the attribute found at a milestone, or the candidates of a milestone or
// of the special action with their chances, as a numbered list or as the wheel with the chance of the slice pressed.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "net/messages/pets/PetGrowth.h"
#include "ui/framework/screens/IUIInitializable.h"

#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class PetMilestoneRollWidget;
class PetMilestoneSelectedInfoWidget;
class QScrollView;
class Selectable;
class UILabel;
class UIWidget;

// Callers pick the view with the graph argument on each call; the page keeps no view mode of its
// own. With instant false, a container brought in through ShowPage fades in.
class PetMilestoneHelpPage : public Component, public IUIInitializable {
    COMPONENT(PetMilestoneHelpPage, Component)

public:
    using SkillCandidate = std::pair<Messages::PetActiveSkill, float>;

    static constexpr float FadeSeconds = 0.2f;

    // Raised on a press of the button. The page stays as it is until the listener shows the
    // candidates again.
    Event<> GraphButtonClicked;

    // Can be called repeatedly. Graph() dereferences a reference that is set here, so Init has to
    // run before it.
    void Init() override;
    void ShowTitle(const std::string& text);
    void ShowEmpty(bool graph);
    void ShowAcquiredMilestone(const Messages::MilestoneInfo& milestone, bool instant);
    void ShowMilestoneCandidates(const Messages::MilestoneInfo& milestone,
                                 const Messages::MilestoneCandidates& candidates, bool graph, bool instant);
    void ShowActiveSkillCandidates(const std::vector<SkillCandidate>& candidates, bool graph, bool instant);

    QScrollView& List() const { return *_listView; }
    PetMilestoneRollWidget& Graph() const { return *_rollWidget; }
    UIWidget& ListContainer() const { return *_listViewContainer; }
    UIWidget& GraphContainer() const { return *_graphViewContainer; }
    UIWidget& InfoContainer() const { return *_infoViewContainer; }
    UILabel& RatioLabel() const { return *_ratioTextLabel; }
    UILabel& InfoLabel() const { return *_infoLabel; }
    Selectable& GraphButton() const { return *_graphTabButton; }

private:
    void OnAwake() override { Init(); }
    void ShowPage(UIWidget& container, bool instant);
    void ShowRatio(float share, float sum);
    void GraphTagFocused(const std::string& tagId);
    void GraphSkillFocused(const Messages::PetActiveSkill& skill);
    void GraphUnfocused();

    Link<UILabel> _titleLabel;
    Link<UILabel> _helpTextLabel;
    Link<UILabel> _ratioTextLabel;
    Link<UILabel> _infoLabel;
    Link<Selectable> _graphTabButton;
    Link<UIWidget> _listViewContainer;
    Link<UIWidget> _graphViewContainer;
    Link<UIWidget> _infoViewContainer;
    Link<QScrollView> _listView;
    // The link filled by the scene; Init takes the wheel from it into _rollWidget, which the code
    // uses from then on.
    Link<PetMilestoneRollWidget> _graphLinker;
    Link<PetMilestoneSelectedInfoWidget> _focusedInfoWidget;

    Ref<PetMilestoneRollWidget> _rollWidget;
    // What the wheel is showing, kept so that a focused slice can be given its share of the total.
    // Showing milestone candidates empties the skill list and showing skills resets this one, so a
    // lookup cannot meet weights of the other kind.
    Messages::MilestoneCandidates _milestoneCandidates;
    std::vector<SkillCandidate> _activeSkillCandidates;
    bool _initialized = false;
};

} // namespace Tarvish
