// The taming cage's list: how many places its reins take of how many, a place to add one while there is room, and an
// entry for each rein with the animal's portrait, name, level and where its taming stands.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "net/messages/pets/PetCages.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class Artifact;
class NodesScrollView;
class TweenerPlayer;
class UILabel;
class UISprite;

// An entry has two forms, a rein or a place to add, and Set and SetAsAddable switch the same node
// between them.
class DomesticCagePetListItemWidget : public UIWidget {
    COMPONENT(DomesticCagePetListItemWidget, UIWidget)

public:
    Event<const Messages::DomesticationInfo&> SkipProgressCheat;
    // Empty while the entry is a place to add. Set fills it and SetAsAddable clears it.
    std::optional<Messages::DomesticationInfo> Rein;

    void Set(const Messages::DomesticationInfo& rein);
    // Writes the status without storing the rein, so while the stored one is being tamed OnUpdate
    // soon writes over it from Rein.
    void SetStatus(const Messages::DomesticationInfo& rein);
    void SetAsAddable();
    void SetSelect(bool selected);
    void PlayYammyAnimation();

    UILabel& Detail() const { return *_denoDetail; }

private:
    void OnStart() override;
    void OnUpdate() override;

    Link<UISprite> _portrait;
    Link<Node> _dinoStatus;
    Link<UILabel> _dinoName;
    Link<UILabel> _denoDetail;
    Link<UISprite> _statusSprite;
    Link<UISprite> _glowSprite;
    Link<UISprite> _addableSprite;
    Link<TweenerPlayer> _yammyAnimation;
    Link<Node> _cheatButton;
    // Time::Now() of the last write made by OnUpdate. Set does not move it.
    double _statusWrittenAt = 0;
};

class DomesticCagePetListWidget : public Component, public IUIInitializable {
    COMPONENT(DomesticCagePetListWidget, Component)

public:
    // Carries the clicked entry's own copy, which the next load may replace, so a handler that
    // needs the rein later should copy it.
    Event<const Messages::DomesticationInfo&> Selected;
    // Raised by a click on the place to add. The list itself stays unchanged until the next Set.
    Event<> ReinAdded;
    Event<const Messages::DomesticationInfo&> SkipProgressCheat;

    void Init() override;
    void Set(const Artifact& structure);
    // Set does not touch the selected look, so call this after a Set that may have moved reins to
    // other nodes.
    void Select(const std::optional<std::string>& itemId);
    void PlayYammyAnimation(const std::string& itemId);

    std::vector<DomesticCagePetListItemWidget*> Entries() const;
    UILabel& Capacity() const { return *_capacityLabel; }

private:
    void OnAwake() override { Init(); }
    void OnDisable() override;
    void OnClickEntry(Node* entry);
    void ShowHelp();

    Link<UIWidget> _titleWidget;
    Link<UILabel> _titleLabel;
    Link<UILabel> _capacityLabel;
    Link<NodesScrollView> _petList;

    // True from the first Set that finds a cage until the widget is disabled.
    bool _resetFlag = false;
    bool _initialized = false;
};

} // namespace Tarvish
