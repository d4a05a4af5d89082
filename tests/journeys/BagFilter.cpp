// Filtering the bag by a tag through the tag selection popup, and taking the filter off again.
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "support/client/journey/Road.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tags/TagSelectPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

constexpr std::string_view Tag = "armor";

ItemList& BagList() {
    return *Ref(Ref(UIManager::Inventory())->Container())->GetItemList();
}

// True for an empty list as well, so the wait after confirming also asks for a count above zero. A
// null entry counts as untagged.
bool OnlyTagged(const ItemList& list) {
    return std::ranges::all_of(list.Shown(), [](const auto& item) { return item && item->HasTag(Tag); });
}

// Null when there is no popup group, no such popup in it, or one that is hidden, so a null result
// serves as "closed" in the waits below.
TagSelectPopup* ShownPopup() {
    PopupGroup* popups = UIManager::Popup();
    TagSelectPopup* popup = popups ? popups->FindTooltip<TagSelectPopup>() : nullptr;
    return popup && popup->IsVisible() ? popup : nullptr;
}

} // namespace

JOURNEY(bag_filter) {
    Road::ReachIsland(player);
    for (const std::string_view prototype : {"hat_straw", "axe_stone", "repair_kit"})
        Connections::Frontend().Send(Messages::Cheat{Concat("it ", prototype, " 1")});
    // The cheats are sent without waiting for each, so this waits for their outcome. Both kinds
    // must be held: with tagged items alone, a filtered bag would look the same as an unfiltered
    // one.
    player.WaitUntil("a hat and other things in the bag", [] {
        const auto& items = InventorySystem::Instance()->PlayerItemList();
        return std::ranges::count_if(items, [](const auto& item) { return item->HasTag(Tag); }) > 0 &&
               std::ranges::count_if(items, [](const auto& item) { return !item->HasTag(Tag); }) > 0;
    });

    player.Step("opening the bag and its tag filter");
    player.Press(KeyCode::I);
    player.WaitFor("InventoryGroup/Content/Bag/Grid");
    player.Wait(0.4);
    player.Expect(!OnlyTagged(BagList()), "untagged things in the bag before filtering");
    // On the PC the key that the filter's hint names opens it.
    if (player.IsMobile())
        player.Click("InventoryGroup/Content/Bag/Menu/Filter");
    else
        player.Press(KeyCode::F);
    player.WaitUntil("the tag popup", [] { return ShownPopup() != nullptr; });
    player.Wait(0.3);
    player.Look("tags_offered");

    player.Step("choosing the clothing tag and confirming");
    player.Click(Concat("TagSelectPopup/Grid/", Player::Label("의복")));
    // The button is found by its translated label, while the popup keeps the tag's own name, so
    // the two texts differ here.
    player.WaitUntil("the tag chosen", [] { return ShownPopup() && ShownPopup()->SelectedTags().contains("armor"); });
    player.Look("tag_chosen");
    if (player.IsMobile())
        player.Click("TagSelectPopup/Footer/Confirm");
    else
        player.Press(KeyCode::Space);
    player.WaitUntil("the popup gone", [] { return ShownPopup() == nullptr; });
    // The filter takes hold some time after the popup closes, so the list is polled. The count
    // rules out a grid that is merely empty.
    player.WaitUntil("only clothing in the bag", [] { return BagList().Count() > 0 && OnlyTagged(BagList()); });
    player.Look("bag_filtered");

    player.Step("taking the filter off");
    // While a filter is on, this button clears it at once instead of opening the popup, which the
    // expectation below confirms.
    player.Click("InventoryGroup/Content/Bag/Menu/Filter");
    player.WaitUntil("everything back in the bag", [] { return !OnlyTagged(BagList()); });
    player.Expect(ShownPopup() == nullptr, "taking the filter off opens no popup");

    player.Step("closing the popup without confirming keeps the bag whole");
    // With no filter left, the same button opens the popup again. The tag is clicked as before,
    // but Escape takes the place of the confirmation.
    player.Click("InventoryGroup/Content/Bag/Menu/Filter");
    player.WaitUntil("the tag popup", [] { return ShownPopup() != nullptr; });
    player.Click(Concat("TagSelectPopup/Grid/", Player::Label("의복")));
    player.Press(KeyCode::Escape);
    player.WaitUntil("the popup gone", [] { return ShownPopup() == nullptr; });
    // The bag is already whole at this point, so a wait for that would pass at once. The pause
    // gives a filter applied by mistake time to show before the check.
    player.Wait(0.3);
    player.Expect(!OnlyTagged(BagList()), "a cancelled choice filters nothing");
    player.Press(KeyCode::I);
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
}

} // namespace Tarvish::Testing
