// The party screen: a slot for each of up to five members, and the buttons that make a party, answer an invitation,
// leave, hand the lead over and switch the party's cards on the HUD. It is made when first opened; a hook beside it
// announces an invitation.
#pragma once

#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class NodesScrollView;
class PartyPlayerInfoWidget;
class RectLayoutComponent;
class SelectableButton;
class UILabel;
class UISprite;

class PartyGroup : public UIBase {
    COMPONENT(PartyGroup, UIBase)

public:
    static constexpr int MaxPartyCount = 5;

    std::string_view UriKey() const override { return "Party"; }
    void Refresh();
    /// Picks players for the free places in the player search and invites them.
    static void InviteParty();

protected:
    void OnAwake() override;
    bool TryOpen() override;

private:
    void ToggleElectLeader();
    void ToggleShowPartyHud();
    void ShowHudButtonLook();
    void OnKicked(const std::string& entityId);
    void OnSlotButton(const std::string& entityId, int mode);
    void OnLeave();

    Link<Node> _contents;
    Link<Node> _noParty;
    Link<UILabel> _noPartyLabel;
    Link<UILabel> _partyName;
    Link<UILabel> _partyCount;
    Link<NodesScrollView> _scrollView;
    Link<SelectableButton> _makeParty;
    Link<SelectableButton> _acceptParty;
    Link<SelectableButton> _rejectParty;
    Link<SelectableButton> _leaveParty;
    Link<SelectableButton> _electLeader;
    Link<SelectableButton> _showPartyHud;
    Link<SelectableButton> _inviteParty;
    /// Lines up the buttons that show, where the bar has a layout for this orientation.
    Ref<RectLayoutComponent> _barLayout;
    std::string _showPartyHudIcon = "icon_party_hud_on";
    std::string _hidePartyHudIcon = "icon_party_hud_off";
};

} // namespace Tarvish
