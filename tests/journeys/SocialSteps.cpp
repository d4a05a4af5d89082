/*
 * Works the menu, the tabs and the search field as a player would, waiting for a screen's widgets
 * to appear before clicking in it.
 */
#include "journeys/SocialSteps.h"

#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "support/client/journey/MenuColumns.h"
#include "support/client/journey/Player.h"
#include "support/client/journey/Road.h"

namespace Tarvish::Testing::SocialSteps {

void OpenFriendRequests(Player& player) {
    // The mobile menu keeps the friends screen in the category of its own name.
    if (player.IsMobile()) {
        MenuColumns::OpenCategory(player, MenuType::CategorySocial);
        MenuColumns::DragWithCategoryOpen(player, MenuType::CategorySocial);
        MenuColumns::ChooseEntry(player, MenuType::Social);
    } else {
        Road::ChooseFromMenu(player, "Social");
    }
    player.WaitFor("SocialGroup/Tabs");
    player.Click(Concat("SocialGroup/Tabs/'", L10N::T::_("친구 추가"), "'"));
    // This row is the sign that the page is filled, so the world in use must hold a request from
    // Oskar.
    player.WaitFor("SocialGroup/Received/Rows/'Oskar'");
}

void PickFoundByName(Player& player, std::string_view name) {
    player.WaitFor("PlayerSearchGroup/Input/Name");
    player.Click("PlayerSearchGroup/Input/Name");
    player.Type(name);
    player.Press(KeyCode::Return);
    // The typed text is also the row's name in the path, so a part of a name would not find its
    // row.
    const std::string row = Concat("PlayerSearchGroup/Rows/'", name, "'");
    player.WaitFor(row);
    player.Click(row);
    player.Look("search_picked");
    player.Click("PlayerSearchGroup/Bar/Confirm");
}

} // namespace Tarvish::Testing::SocialSteps
