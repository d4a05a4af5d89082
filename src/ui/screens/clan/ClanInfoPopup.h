// Another tribe's card: emblem, name, level, home island, members and introduction, with what the player may do
// towards it: apply to join, or propose an alliance as a tribe's owner. It fills itself again on each tribe update
// while shown, so that the join button turns into the pending mark as soon as the application is registered.
#pragma once

#include "ui/framework/popups/TooltipBase.h"

#include <memory>

namespace Tarvish {
class SelectableButton;
class UILabel;
} // namespace Tarvish

namespace Tarvish::Logic::Clan {
class Clan;
}

namespace Tarvish::UI {

class ClanEmblem;

class ClanInfoPopup : public TooltipBase {
    COMPONENT(ClanInfoPopup, TooltipBase)

public:
    using ClanPtr = std::shared_ptr<Logic::Clan::Clan>;

    void SetForClan(ClanPtr clan, bool hideJoin);
    const ClanPtr& Clan() const { return _clan; }

private:
    void OnAwake() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnClanInfoUpdated();
    void OnJoin();
    void OnSuggestAlly();
    void OnReport();

    Link<ClanEmblem> _emblem;
    Link<UILabel> _textClanName;
    Link<UILabel> _textLevel;
    Link<UILabel> _textRegionName;
    Link<UILabel> _textMembers;
    Link<UILabel> _textNotice;
    Link<Node> _buttons;
    Link<SelectableButton> _joinButton;
    Link<SelectableButton> _allyButton;
    Link<SelectableButton> _reportButton;
    /// What the row of buttons adds to the card's height; without a button the card ends under the introduction.
    int _buttonsHeight = 64;
    /// The card's height with its buttons, as the template gives it.
    int _defaultHeight = 0;
    ClanPtr _clan;
    bool _isWaitingClan = false;
    bool _hideJoin = false;
};

} // namespace Tarvish::UI
