// The PC HUD of the player's state: a gauge explains itself while the pointer is on it, and the level badge opens
// the character's profile.
#pragma once

#include "ui/screens/hud/player/PlayerHudGroupBase.h"

namespace Tarvish {

class SelectableWidget;
class UILabel;

class PlayerHudGroup_PC : public PlayerHudGroupBase {
    COMPONENT(PlayerHudGroup_PC, PlayerHudGroupBase)

private:
    void StartVariant() override;
    void OnLocalPlayer(CharacterBehavior& player) override;
    void OnHoverHudGauge(Node* gauge, bool hovered);

    Link<UILabel> _playerLevel;
    Link<SelectableWidget> _levelBackground;
};

} // namespace Tarvish
