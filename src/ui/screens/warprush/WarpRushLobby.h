// The warp rush's entry tab: the season's period and time left, rotating tips, the queue's count, and the button that
// registers with a ticket, cancels, or sends the player to buy a ticket.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/screens/IUIInitializable.h"

#include <array>
#include <string>

namespace Tarvish {

class RectLayoutComponent;
class SelectableButton;
class UILabel;
class UISpriteLabel;
class UIWidget;

namespace Messages {
struct S02EntreeInfo;
}

class WarpRushLobby : public Component, public IUIInitializable {
    COMPONENT(WarpRushLobby, Component)

public:
    void Init() override;

    /// What the button reads and does for a queue state and a number of tickets.
    enum class Entry { Cancel, BuyTicket, Register };
    static Entry EntryFor(bool queued, int tickets);

private:
    void OnEnable() override;
    void WarpRushSystem_IsInEntreeQueueChanged();
    void WarpRushSystem_EntreeInfoUpdated(const Messages::S02EntreeInfo& info);
    void SeasonSystem_SeasonUpdated();
    void EnterButton_Clicked();
    void HelpButton_Clicked();
    void ShowPeriodTooltip();
    void Layout();
    static int Tickets();

    Link<SelectableButton> _enterButton;
    Link<UISpriteLabel> _periodLabel;
    Link<UISpriteLabel> _leftDaysLabel;
    Link<UILabel> _playCountLabel;
    Link<UILabel> _tipsLabel;
    Link<SelectableButton> _helpButton;
    Link<UISpriteLabel> _queueCountLabel;
    Link<UIWidget> _brianWidget;
    Link<RectLayoutComponent> _rectLayout;

    std::array<std::string, 3> _tips;
    int _tipIndex = 0;
};

} // namespace Tarvish
