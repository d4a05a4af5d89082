// Titles against the online test world: the character screen's title opens the list of the titles the player holds,
// a star makes one a favourite that is kept on the server, and shown so again when the server welcomes the player
// anew, and the chosen title shows over the character.
#include "logic/progression/statistics/Titles.h"
#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "data/progress/Titles.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "journeys/Journey.h"
#include "logic/progression/StatisticsSystem.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/character/CharacterTitleSelector.h"
#include "ui/screens/hud/plates/PlayerFloatingControl.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cctype>

namespace Tarvish::Testing {
namespace {

CharacterTitleSelectorItem* RowOf(std::string_view titleId) {
    auto* selector = UIManager::Popup() ? UIManager::Popup()->FindTooltip<CharacterTitleSelector>() : nullptr;
    if (!selector) return nullptr;
    for (auto* row : selector->GetNode()->GetAllInChildren<CharacterTitleSelectorItem>())
        if (row->TargetTitle() && row->TargetTitle()->Id == titleId) return row;
    return nullptr;
}

/// Whether the row's star is lit, as the player sees it.
bool Starred(std::string_view titleId) {
    const CharacterTitleSelectorItem* row = RowOf(titleId);
    const Node* mark = row ? row->GetNode()->FindDescendant("Mark") : nullptr;
    const UISprite* sprite = mark ? mark->Get<UISprite>() : nullptr;
    return sprite && sprite->GetSpriteName() == "craft_icon_star_enable_big";
}

/// The number beside the star at the top of the selector, as the player reads it.
std::string FavoriteCount(Player& player) {
    std::string digits;
    for (const char c : player.Read("CharacterTitleSelector/Title/Favorites/Count"))
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return digits;
}

/// The ids of the listed titles in their order, empty for the row of no title.
std::vector<std::string> ListedIds() {
    std::vector<std::string> ids;
    for (const auto* title : UIManager::Popup()->FindTooltip<CharacterTitleSelector>()->AvailableTitles())
        ids.push_back(title ? title->Id : std::string());
    return ids;
}

/// What the plate over the player's own character shows as its title; empty while it shows none.
std::string OwnPlateTitle() {
    for (PlayerFloatingControl* plate : Scene::FindAll<PlayerFloatingControl>()) {
        if (!plate->Target || !plate->Target->IsLocalPlayer()) continue;
        const Node* title = plate->GetNode()->FindDescendant("Title");
        return title && title->IsActive() ? title->Get<UILabel>()->GetText() : std::string();
    }
    return {};
}

} // namespace

JOURNEY(titles) {
    Online::OnlineWorld world(Online::Fixture::Named("titles"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening the titles from the character screen");
    if (player.IsMobile()) Road::ChooseFromMenu(player, "CategoryCharacter");
    Road::ChooseFromMenu(player, "Character");
    player.Click("CharacterInfoGroup/Equip/Left/Title");
    player.WaitFor(Concat("CharacterTitleSelector/List/'", L10N::T::_("칭호 없음"), "'"));
    player.WaitUntil("both held titles listed", [] { return RowOf("castaway") && RowOf("homesteader"); });
    player.Wait(0.3);
    player.Look("titles");

    player.Step("starring the homesteader");
    // The last title is below the list's end: the player drags it into view.
    const Vector2 list = Player::CenterOf(*player.Find("CharacterTitleSelector/List/View"));
    player.Drag(list, list + Vector2(0, 200), 0.3);
    player.Wait(0.5);
    player.ClickAt(Player::CenterOf(*RowOf("homesteader")->GetNode()->FindDescendant("Star")));
    player.WaitUntil("a favourite",
                     [] { return StatisticsSystem::Instance()->FavoriteTitles().IsFavorite("homesteader"); });
    // The star and the count change at once; the rows keep their places until the list is opened again.
    player.Expect(Starred("homesteader"), "the homesteader's star lit");
    player.Expect(FavoriteCount(player) == "2", Concat("two favourites counted, not ", FavoriteCount(player)));
    player.Expect(ListedIds() == std::vector<std::string>{"", "castaway", "homesteader"}, "the rows where they were");

    player.Step("carrying the homesteader's title");
    player.ClickAt(Player::CenterOf(*RowOf("homesteader")->GetNode()->FindDescendant("Text")));
    player.Look("chosen");
    player.Click("CharacterTitleSelector/Footer/Confirm");
    // The character screen names it as the title table does; the plate shows what the server said, only after it
    // granted the choice.
    player.WaitFor(Concat("CharacterInfoGroup/Equip/Left/Title/'",
                          StatisticsSystem::GetTitle("homesteader")->name.ToString(), "'"));
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("CharacterInfoGroup/Equip");
    if (player.Find("MenuListGroup/Outside")) Road::CloseMenu(player);
    player.WaitUntil("the title over the character", [] { return OwnPlateTitle() == "Homesteader"; });
    player.Wait(0.3);
    player.Look("over_the_head");

    player.Step("welcomed again after a lost connection, with the favourites that the server kept");
    const long readies = world.TimesHeard("Ready");
    world.DropGame();
    player.WaitUntil("the game let in again", [&] { return world.TimesHeard("Ready") > readies; });
    player.WaitFor("MenuButton");
    player.Wait(1);
    if (player.IsMobile()) Road::ChooseFromMenu(player, "CategoryCharacter");
    Road::ChooseFromMenu(player, "Character");
    player.Click("CharacterInfoGroup/Equip/Left/Title");
    player.WaitUntil("both held titles listed", [] { return RowOf("castaway") && RowOf("homesteader"); });
    player.WaitUntil("both titles listed as favourites after no title", [] {
        const auto& titles = UIManager::Popup()->FindTooltip<CharacterTitleSelector>()->AvailableTitles();
        return titles.size() == 3 && Starred(titles[1]->Id) && Starred(titles[2]->Id);
    });
    player.Look("favourites_kept");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("CharacterTitleSelector/List");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("CharacterInfoGroup/Equip");
    if (player.Find("MenuListGroup/Outside")) Road::CloseMenu(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
