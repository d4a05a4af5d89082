// The views of an estate page while the player holds no estate of its kind: what it takes, and the way to declare
// one, on the personal island, a town island, for the tribe and for the tribe's base.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class SelectableButton;
class SelectPersonalRegion;
class UILabel;
class UISpriteLabel;

class EmptyPersonalEstatePage : public Component {
    COMPONENT(EmptyPersonalEstatePage, Component)

public:
    Event<> DeclareButtonClicked;
    void Refresh();
    SelectableButton* DeclareButton() const { return _contextButton; }

private:
    void OnAwake() override;

    Link<SelectableButton> _contextButton;
    Link<Node> _hasPersonalRegion;
    Link<Node> _selectPersonalRegion;
    Link<SelectPersonalRegion> _picker;
    bool _onPersonalIsland = false;
    bool _pickerReady = false;
};

class EmptyUrbanEstatePage : public Component {
    COMPONENT(EmptyUrbanEstatePage, Component)

public:
    /// Declaring from here takes this level.
    static constexpr int DeclareLevel = 30;

    Event<> DeclareButtonClicked;
    void Refresh();
    SelectableButton* DeclareButton() const { return _declareButton; }

private:
    void OnAwake() override;

    Link<UISpriteLabel> _commentLabel;
    Link<SelectableButton> _declareButton;
};

class EmptyClanEstatePage : public Component {
    COMPONENT(EmptyClanEstatePage, Component)

public:
    /// A tribe holds land from this level.
    static constexpr int ClanEstateLevel = 5;

    Event<> DeclareButtonClicked;
    void Refresh();
    SelectableButton* DeclareButton() const { return _contextButton; }

private:
    void OnAwake() override;

    Link<UISpriteLabel> _commentLabel;
    Link<UISpriteLabel> _warningLabel;
    Link<SelectableButton> _contextButton;
    bool _declares = false;
};

class EmptyBaseEstatePage : public Component {
    COMPONENT(EmptyBaseEstatePage, Component)

public:
    /// The bases lie on lawless islands of this level.
    static constexpr int BaseLevel = 60;

    void Refresh();

private:
    void OnAwake() override;

    Link<UISpriteLabel> _commentLabel;
    Link<UISpriteLabel> _warningLabel;
    Link<SelectableButton> _contextButton;
};

} // namespace Tarvish
