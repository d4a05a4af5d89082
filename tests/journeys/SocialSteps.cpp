#include "journeys/SocialSteps.h"

#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "support/client/journey/Player.h"
#include "support/client/journey/Road.h"
#include "ui/toolkit/widgets/Box2.h"

namespace Tarvish::Testing::SocialSteps {

namespace {

Box2 OnScreen(const Node& widget) {
    const Vector2 low = Player::PointOn(widget, {0, 0}), high = Player::PointOn(widget, {1, 1});
    return {glm::min(low, high), glm::max(low, high)};
}

/// A category's entries open level with the entry that was tapped, whole on the screen, not at the column's head.
void ExpectBesideItsCategory(Player& player, const Node& child, const Node& category) {
    player.Look("menu_category");
    const Node* column = child.Parent();
    while (column && !column->Name.ends_with("Children")) column = column->Parent();
    player.Expect(column != nullptr, "the category's entries in a column of their own");
    if (!column) return;
    const Box2 entries = OnScreen(*column), tapped = OnScreen(category), screen = OnScreen(*column->Parent());
    player.Expect(entries.Min.y <= tapped.Max.y && entries.Max.y >= tapped.Min.y,
                  "the category's entries level with the tapped category");
    player.Expect(screen.Contains(entries.Min) && screen.Contains(entries.Max), "the category's entries on the screen");
}

} // namespace

void OpenFriendRequests(Player& player) {
    // The mobile menu keeps the friends screen in the category of its own name.
    if (player.IsMobile()) {
        Road::ChooseFromMenu(player, "CategorySocial");
        ExpectBesideItsCategory(player, player.WaitFor("Social"), player.WaitFor("CategorySocial"));
        player.Click("Social");
    } else {
        Road::ChooseFromMenu(player, "Social");
    }
    player.WaitFor("SocialGroup/Tabs");
    player.Click(Concat("SocialGroup/Tabs/'", L10N::T::_("친구 추가"), "'"));
    player.WaitFor("SocialGroup/Received/Rows/'Oskar'");
}

void PickFoundByName(Player& player, std::string_view name) {
    player.WaitFor("PlayerSearchGroup/Input/Name");
    player.Click("PlayerSearchGroup/Input/Name");
    player.Type(name);
    player.Press(KeyCode::Return);
    const std::string row = Concat("PlayerSearchGroup/Rows/'", name, "'");
    player.WaitFor(row);
    player.Click(row);
    player.Look("search_picked");
    player.Click("PlayerSearchGroup/Bar/Confirm");
}

} // namespace Tarvish::Testing::SocialSteps
