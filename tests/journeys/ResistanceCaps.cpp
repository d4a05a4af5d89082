// The daily cap on a resistance's experience against the online test world, for a player of the highest level: a cap
// that the server sends unasked marks the island's resistance in the resistances' popup, and once its reset has come
// the game asks for the caps again, so the mark goes with the cap that the server no longer holds.
#include "app/GameManager.h"
#include "data/constants/Constants.h"
#include "journeys/Journey.h"
#include "logic/explore/Region.h"
#include "net/Connections.h"
#include "net/messages/progression/Statistics.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/character/CharacterAbilityWidget.h"
#include "ui/screens/character/CharacterInfoGroup.h"
#include "ui/screens/character/ResistanceInfoPopup.h"

namespace Tarvish::Testing {
namespace {

constexpr double CapSeconds = 20;
constexpr const char* CapMark = "ResistanceInfoPopup/Header/Info";

const ResistanceInfoPopup* Resistances() {
    return UIManager::Popup()->FindTooltip<ResistanceInfoPopup>();
}

} // namespace

JOURNEY(resistance_caps) {
    Online::OnlineWorld world(Online::Fixture::Named("resistance_caps"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("the island's resistance capped for the day, unasked");
    const auto& types = Yaml::Constants::Instance()->Resistance.TypeByBiome;
    const auto trained = types.find(GameManager::Region->MajorBiome());
    player.Expect(trained != types.end(), "a resistance that the island trains");
    player.WaitUntil("the caps asked for on arrival", [&] { return world.TimesGranted("GetResistanceExpCaps") == 1; });
    const double resetAt = Connections::Frontend().GetPredictedServerTime() + CapSeconds;
    world.Push(Messages::ResistanceExpCaps{.Caps = {{trained->second, {.ExpRate = 0.5f, .ExpiresAt = resetAt}}}});
    if (player.IsMobile()) Road::ChooseFromMenu(player, "CategoryCharacter");
    Road::ChooseFromMenu(player, "Character");
    player.WaitUntil("the character screen", [] { return UIManager::FindScript<CharacterInfoGroup>()->IsOpened(); });
    player.Wait(0.5);
    const auto* abilities =
        UIManager::FindScript<CharacterInfoGroup>()->GetNode()->GetInChildren<CharacterAbilityWidget>();
    player.Expect(abilities && abilities->ResistanceRow(), "the resistances' row");
    if (player.IsMobile()) {
        // The phone shows three rows at a time: the list is pushed up to the fourth.
        const Vector2 from = Player::CenterOf(*player.Find("CharacterInfoGroup/Content/Info/Abilities/List/View/Row"));
        player.Drag(from, from + Vector2(0, 160));
        player.Wait(0.8);
    }
    player.ClickAt(Player::CenterOf(*abilities->ResistanceRow()));
    player.WaitUntil("the resistance popup", [] { return Resistances() && Resistances()->IsVisible(); });
    player.WaitFor(CapMark);
    player.Look("resistance_capped");

    player.Step("asked for again once the reset has come");
    player.WaitUntil("the caps asked for again", [&] { return world.TimesGranted("GetResistanceExpCaps") == 2; });
    player.WaitUntilGone(CapMark);
    player.Look("resistance_reset");
    UIManager::Popup()->FindTooltip<ResistanceInfoPopup>()->Hide();
    player.WaitUntil("the resistance popup gone", [] { return !Resistances()->IsVisible(); });
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("CharacterInfoGroup/Equip");
    if (player.Find("MenuListGroup/Outside")) Road::CloseMenu(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
