// Personal research at a research structure: the researches it offers on pages by laboratory tier, the one whose
// effect the player holds with its time left, and a paid start of the one the player picks.
#pragma once

#include "net/messages/progression/Research.h"
#include "ui/framework/screens/UIBase.h"

#include <optional>
#include <string>

namespace Tarvish {

class Artifact;
class InteractionObject;
class ResearchTiersWidget;
class SelectableButton;
class UILabel;
class UITitle;

namespace Logic {
class StatusEffects;
}

class ResearchPageWidget : public Component {
    COMPONENT(ResearchPageWidget, Component)

public:
    Event<const std::string&> ResearchStarted;

    void Set(const Messages::AvailablePersonalResearch* offer, bool reset);
    void UpdateResearchState();
    ResearchTiersWidget& Tiers() const { return *_tiersPage; }
    SelectableButton& StartButton() const { return *_researchStartButton; }

protected:
    void OnStart() override;

private:
    void SetResearchList(const Messages::AvailablePersonalResearch& offer, bool reset);
    void OnResearchSelected();
    void OnClickStart();

    Link<ResearchTiersWidget> _tiersPage;
    Link<Node> _infoWidget;
    Link<UILabel> _informationLabel;
    Link<SelectableButton> _researchStartButton;
    Link<Node> _emptyWidget;
    Link<UILabel> _emptyLabel;
};

class ResearchGroup : public UIBase {
    COMPONENT(ResearchGroup, UIBase)

public:
    std::string_view UriKey() const override { return "Research"; }
    using UIBase::Open;
    void Open(Artifact& structure);
    /// What its structure's ring does.
    void OnInteraction(InteractionObject* target);
    bool TryOpen() override;
    ResearchPageWidget& Page() const { return *_researchPage; }
    /// The last offer of the structure; none while it loads.
    const std::optional<Messages::AvailablePersonalResearch>& Offer() const { return _research; }

protected:
    void OnStart() override;

private:
    void UpdateResearchList();
    void OnStartResearch(const std::string& id);
    void OnStatusEffectsUpdated(Logic::StatusEffects* effects);

    Link<UITitle> _title;
    Link<ResearchPageWidget> _researchPage;
    Ref<Artifact> _target;
    bool _resetFlag = false;
    /// Counts the asks for an offer: only the answer to the latest ends the spinner.
    int _offersAsked = 0;
    std::optional<Messages::AvailablePersonalResearch> _research;
};

} // namespace Tarvish
