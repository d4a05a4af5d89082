/*
 * Gives the shared player HUD its mouse behaviour: hovering over a gauge shows its tooltip, and
 * clicking the level badge toggles the character screen. The level on the badge comes from two
 * sources, the avatar when it is bound and the statistics whenever they are updated.
 */
#include "ui/screens/hud/player/PlayerHudGroup_PC.h"

#include "actors/character/CharacterBehavior.h"
#include "core/text/L10N.h"
#include "logic/progression/StatisticsSystem.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/character/CharacterInfoGroup.h"
#include "ui/screens/hud/cursor/GameCursorManager.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"

#include <limits>

namespace Tarvish {

DEFINE_COMPONENT(PlayerHudGroup_PC, _playerLevel, _levelBackground);

void PlayerHudGroup_PC::StartVariant() {
    // The pointer takes the game's pictures with the first HUD.
    GameCursorUtil::Manager();
    for (Node* gauge : {LifeGauge(), EnergyGauge(), FatigueGauge()})
        PointerEvents::Get(gauge)->Hovered.Add(this, &PlayerHudGroup_PC::OnHoverHudGauge);
    // The level badge opens the character screen, or closes it when it is open.
    _levelBackground->Clicked.Add(this, [] {
        // Looked up at each click, so no reference to the screen is held and its absence merely
        // makes the click do nothing.
        auto* character = UIManager::FindScript<CharacterInfoGroup>();
        if (!character) return;
        if (character->IsOpened())
            character->Close();
        else
            character->Open();
    });
    StatisticsSystem::Instance()->StatisticsUpdated.Add(this, [this] {
        // A level of 0 or less is not shown; the badge keeps its last text.
        if (const int level = StatisticsSystem::Instance()->Level(); level > 0)
            _playerLevel->SetText(L10N::T::Format("{0}", level));
    });
}

void PlayerHudGroup_PC::OnLocalPlayer(CharacterBehavior& player) {
    if (player.Level > 0) _playerLevel->SetText(L10N::T::Format("{0}", player.Level));
}

void PlayerHudGroup_PC::OnHoverHudGauge(Node* gauge, bool hovered) {
    // The largest float keeps the tooltip up for as long as the pointer stays; the 0 on leaving is
    // what ShowGaugeTooltip takes as the order to hide.
    ShowGaugeTooltip(gauge, hovered ? std::numeric_limits<float>::max() : 0);
}

} // namespace Tarvish
