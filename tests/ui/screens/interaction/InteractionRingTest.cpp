#include "app/GameManager.h"
#include "logic/interaction/InteractionSystem.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"

#include <gmock/gmock.h>

#include <map>

namespace Tarvish {
namespace {

using namespace Testing;
using Interaction = InteractionData::Interaction;

/// The slot of each interaction that the ring shows.
std::map<Interaction, int> Slots(const InteractionMenuListWidgetBase& ring) {
    std::map<Interaction, int> slots;
    for (const auto& menu : ring.Menus) {
        if (menu && menu->Valid) slots[menu->Data.Action] = menu->Index;
    }
    return slots;
}

void Offer(std::initializer_list<Interaction> codes, bool reset) {
    InteractionMenuList& list = InteractionSystem::Instance()->MenuList();
    if (reset)
        list.Reset();
    else
        list.Clear();
    for (const Interaction code : codes) list.Add(code);
    list.Apply();
}

TEST(InteractionRing, EntriesKeepTheirSlotsAndANewcomerTakesTheFreedOne) {
    Display display;
    // The game manager makes the systems afresh when it starts, so it comes first, as in the game.
    GameManager::Instance();
    display.Skip(0.1);
    StartScreens({"interaction/"});
    auto& ring = *UIManager::FindScript<InteractionGroup>()->InteractionMenu();
    ring.Show();
    Offer({Interaction::Rest, Interaction::Wash, Interaction::DestructArtifact}, true);
    display.Skip(0.3);
    EXPECT_THAT(Slots(ring),
                testing::UnorderedElementsAre(testing::Pair(Interaction::Rest, 0), testing::Pair(Interaction::Wash, 1),
                                              testing::Pair(Interaction::DestructArtifact, 2)));

    // The same target's menu changes: the middle one goes, another comes.
    Offer({Interaction::Rest, Interaction::DestructArtifact, Interaction::Plant}, false);
    display.Skip(0.3);
    EXPECT_THAT(Slots(ring),
                testing::UnorderedElementsAre(testing::Pair(Interaction::Rest, 0), testing::Pair(Interaction::Plant, 1),
                                              testing::Pair(Interaction::DestructArtifact, 2)));

    // Asking for a fan twice closes it again.
    Offer({Interaction::ExtendFloor}, true);
    display.Skip(0.3);
    const std::vector fan{Interaction::ExtendFloorWithRoof, Interaction::ExtendFloorWithoutRoof};
    ring.ShowSubmenus(Interaction::ExtendFloor, fan);
    EXPECT_NE(ring.SubMenuParent(), nullptr);
    ring.ShowSubmenus(Interaction::ExtendFloor, fan);
    EXPECT_EQ(ring.SubMenuParent(), nullptr);
    ring.Hide();
}

} // namespace
} // namespace Tarvish
