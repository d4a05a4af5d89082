// Tickets from the bag against the online world: the skill reset ticket shows the skill points now and after it and
// asks before it is used, and once used every point is free and the ticket gone; the appearance ticket opens the
// appearance editor on the player's own looks, and the change is sent with the ticket once the player confirms it; a
// recipe note offers to be learned from, and once learned it has left the bag.
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/skills/SkillSystem.h"
#include "support/client/journey/Creator.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/creator/EditPlayerDisplayGroup.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

ItemList& Grid() {
    return *Ref(Ref(UIManager::Inventory())->Container())->GetItemList();
}

// Needs the bag closed on entry, because the key it presses would close an open one. It returns
// once the item's details are shown, with nothing used yet, so a caller can still read the panel's
// buttons.
void SelectInBag(Player& player, const std::string& itemId) {
    player.Press(KeyCode::I);
    player.WaitFor("InventoryGroup/Content/Bag/Grid");
    player.WaitUntil(Concat("the icon of ", itemId), [&] { return Grid().FindIcon(itemId) != nullptr; });
    player.Wait(0.4);
    player.ClickAt(Player::CenterOf(*Grid().FindIcon(itemId)->GetNode()));
    player.WaitFor("InventoryGroup/Content/Info/Details");
}

// Returns right after the click; what follows, a question or an editor, is for the caller to wait
// for.
void UseFromBag(Player& player, const std::string& itemId) {
    SelectInBag(player, itemId);
    player.Click("InventoryGroup/Content/Info/Buttons/Use");
}

} // namespace

JOURNEY(online_tickets) {
    Online::OnlineWorld world(Online::Fixture::Named("tickets"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    // Counts all messages of that name since the world began, not since the last step, so the
    // expected number grows through the journey: UseItem is 1 after the skill ticket and 2 after
    // the note.
    const auto heard = [&](const char* name) { return std::ranges::count(world.FrontendHeard(), std::string(name)); };
    player.WaitUntil("the skills and the bag", [] {
        return SkillSystem::Instance()->IsInitialized() && InventorySystem::Instance()->FindItem("ticket-skills");
    });

    player.Step("the skill reset ticket");
    UseFromBag(player, "ticket-skills");
    const auto skills = SkillSystem::Instance();
    player.WaitFor("MessageBox/" + Player::Label("사용"));
    player.Wait(0.4);
    // The box's texts are joined with a line break after each, so a match below cannot run from
    // one label into the next.
    std::string box;
    for (const UILabel* label : UIManager::GetMessageBox()->GetNode()->GetAllInChildren<UILabel>())
        box += label->GetText() + "\n";
    // Needed for the next check to mean anything: if no points were spent, the texts for now and
    // after would be the same, and one label would satisfy both searches.
    player.Expect(skills->RemainSkillPoint < skills->SkillPoint, "some points spent");
    // With 3 of 10 points free, for example, the box must hold both "<em>3</em> / 10" and
    // "<em>10</em> / 10".
    player.Expect(box.find(Concat("<em>", skills->RemainSkillPoint, "</em> / ", skills->SkillPoint)) !=
                          std::string::npos &&
                      box.find(Concat("<em>", skills->SkillPoint, "</em> / ", skills->SkillPoint)) != std::string::npos,
                  "the points now and after");
    player.Expect(heard("UseItem") == 0, "nothing used before the answer");
    player.Look("ticket_skill_reset");
    player.Click("MessageBox/" + Player::Label("사용"));
    player.WaitUntil("the ticket used", [&] { return heard("UseItem") == 1; }, 10);
    // Every point is free again, and the ticket has left the bag.
    player.WaitUntil(
        "the skills reset and the ticket gone",
        [&] {
            // The bag may have closed by now, so the grid is asked for the icon only if it is
            // found. If it is still open, the icon must have gone too, not just the item in the
            // inventory.
            return skills->RemainSkillPoint == skills->SkillPoint &&
                   !InventorySystem::Instance()->FindItem("ticket-skills") &&
                   (!player.Find("InventoryGroup/Content/Bag/Grid") || !Grid().FindIcon("ticket-skills"));
        },
        10);
    // The next step opens the bag by its key, which would shut it if it were still open.
    if (player.Find("InventoryGroup/Content/Bag/Grid")) player.Click("InventoryGroup/Title/Close");

    player.Step("the appearance ticket");
    UseFromBag(player, "ticket-looks");
    // Looked up anew on each call, since there may be no editor yet; the first wait therefore
    // tests for null before asking whether it is open.
    const auto editor = [] { return UIManager::FindScript<EditPlayerDisplayGroup>(); };
    player.WaitUntil("the appearance editor", [&] { return editor() && editor()->IsOpened(); });
    player.WaitFor("CostumePage/Next");
    player.Wait(1);
    Creator::ChooseLook(player, "DisplayTab", 0, 2);
    player.Wait(0.5);
    player.Look("ticket_appearance");
    // This only brings up the question. The change is expected to be sent after the confirmation
    // that follows.
    player.Click("CostumePage/Next");
    player.WaitFor("MessageBox/" + Player::Label("확인"));
    player.Click("MessageBox/" + Player::Label("확인"));
    player.WaitUntil("the change sent with the ticket", [&] { return heard("ChangePlayerDisplay") == 1; }, 10);
    player.WaitUntil("the editor closed", [&] { return !editor()->IsOpened(); }, 10);

    player.Step("the recipe note");
    if (player.Find("InventoryGroup/Content/Bag/Grid")) player.Click("InventoryGroup/Title/Close");
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
    // Chosen without being used, so that the button's text can be read before it is pressed.
    SelectInBag(player, "note-recipes");
    const std::string offered = player.Read("InventoryGroup/Content/Info/Buttons/Use");
    player.Expect(offered.find(L10N::T::_("배우기")) != std::string::npos,
                  Concat("the note offered to be learned from, not ", offered));
    player.Look("recipe_note");
    player.Click("InventoryGroup/Content/Info/Buttons/Use");
    // The second UseItem of the journey. The appearance ticket adds none, as it travels with
    // ChangePlayerDisplay; had it sent one as well, the count would not stop at 2 here.
    player.WaitUntil("the note used", [&] { return heard("UseItem") == 2; }, 10);
    player.WaitUntil(
        "the note gone from the bag", [] { return !InventorySystem::Instance()->FindItem("note-recipes"); }, 10);
}

} // namespace Tarvish::Testing
