// The taming cage's panel of the chosen rein: the animal's model, name, level and taming chance, how far its taming
// has come, and what can be done now: start or stop the taming, feed it, take it out or release it, see the result.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "net/messages/pets/PetCages.h"

#include <string>
#include <vector>

namespace Tarvish {

class DomesticRatioWidget;
class SelectableButton;
class UILabel;
class UIModelViewer;
class UIWidget;

// A view that sends no requests itself: its owner fills it through Set or one of the empty views
// and listens to the events.
class DomesticCagePetInfoWidget : public Component {
    COMPONENT(DomesticCagePetInfoWidget, Component)

public:
    // The events pass a reference to the panel's own copy of the rein, which the next Set
    // overwrites. A handler that finishes later has to copy what it needs.
    Event<const Messages::DomesticationInfo&> Released;
    Event<const Messages::DomesticationInfo&> DomesticateStarted;
    Event<const Messages::DomesticationInfo&> DomesticateStoped;
    Event<const Messages::DomesticationInfo&> DomesticateFinished;
    Event<const Messages::DomesticationInfo&> ReinTookOut;
    Event<const Messages::DomesticationInfo&> OnFeed;

    void Set(const Messages::DomesticationInfo& rein);
    // Shows the escape message while an escape is remembered, and otherwise the invitation to add
    // an animal.
    void SetEmpty();
    void SetEmpty(const std::string& text);
    void SetEscaped();
    // Works from the stored target, so it gives the right buttons only after Set.
    void RefreshButtons();
    void PlayYammyAnimation();

    // The last rein given to Set. It remains after the panel goes empty, so ShowsContents has to
    // tell whether it is on view.
    const Messages::DomesticationInfo& Target() const { return _target; }
    DomesticRatioWidget& Ratio() const { return *_ratioWidget; }
    SelectableButton& DomesticateButton() const { return *_domesticateButton; }
    SelectableButton& CancelButton() const { return *_cancelDomesticateButton; }
    SelectableButton& FeedButton() const { return *_feedButton; }
    SelectableButton& TakeOutButton() const { return *_takeoutButton; }
    SelectableButton& ReleaseButton() const { return *_releaseButton; }
    SelectableButton& ActionButton() const { return *_actionButton; }
    UILabel& EmptyLabel() const { return *_emptyLabel; }
    bool ShowsContents() const;

private:
    void OnAwake() override { Init(); }
    void Init();
    void OnAction();

    Link<Node> _contentsWidget;
    Link<UILabel> _nameLabel;
    Link<UILabel> _infoLabel;
    Link<UIModelViewer> _viewer;
    Link<DomesticRatioWidget> _ratioWidget;
    Link<SelectableButton> _releaseButton;
    Link<Node> _manageButtonsArea;
    Link<SelectableButton> _domesticateButton;
    Link<SelectableButton> _cancelDomesticateButton;
    Link<SelectableButton> _feedButton;
    Link<SelectableButton> _takeoutButton;
    Link<SelectableButton> _actionButton;
    Link<UIWidget> _emptyWidget;
    Link<UILabel> _emptyLabel;

    Messages::DomesticationInfo _target;
    // Not owned; they point to the widgets of four of the linked buttons and are filled once by
    // Init.
    std::vector<UIWidget*> _domesticButtons;
    // Set by SetEscaped and cleared when Set shows an animal, so refreshes without a selection in
    // between keep the message.
    bool _escapedView = false;
    bool _initialized = false;
    // Prefab path of the model last asked for, empty until the first animal is shown.
    std::string _shownModel;
};

} // namespace Tarvish
