// Changing the language in the game's settings on the island, and playing on in the new one without quitting: the
// screens that the player reaches afterwards read as a fresh start in that language would, on a local island and on
// one of the online service.
#include "actors/naturals/NaturalObject.h"
#include "actors/player/PlayerBehavior.h"
#include "core/formatting/Hangul.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/Strings.h"
#include "core/text/Utf8.h"
#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Node.h"
#include "journeys/Bag.h"
#include "journeys/Journey.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/market/CommodityList.h"
#include "ui/screens/market/CommodityNode.h"
#include "ui/screens/market/MarketGroup.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

// Two journeys share these helpers. Each asserts that the locale is Korean, reaches an island,
// switches to English through the settings, which leads back to the title, and reaches the island
// again. The helpers then open one screen after another and fail where a shown line still holds
// Hangul. They close what they opened, because the next one starts again from the island or its
// menu. The local journey also buys an item before the change, and ExpectBag depends on that
// purchase.
constexpr std::string_view Goods = "MarketGroup/Content/Goods/Pages/";
/// The pets that the reins among the taming goods bring, as the English texts name them.
constexpr std::string_view PetNames[] = {"Mossback", "Reedrunner", "Tuftling"};

/// The shown lines of the widget that hold a Hangul syllable.
std::vector<std::string> KoreanLines(const Player& player, std::string_view widget) {
    std::vector<std::string> korean;
    for (const std::string& line : Strings::Split(player.Read(widget), '\n')) {
        // The loop has no increment of its own: Utf8::Next moves the offset past the character it
        // decodes. The break at the first syllable lists a line once, however much Korean it
        // holds.
        for (std::size_t offset = 0; offset < line.size();) {
            if (!Hangul::IsSyllable(Utf8::Next(line, offset))) continue;
            korean.emplace_back(line);
            break;
        }
    }
    return korean;
}

// Puts the offending lines into the message, so a failure shows which texts stayed Korean. A
// widget without text passes too, so callers first wait for the content they mean to check.
void ExpectNoKorean(Player& player, std::string_view widget) {
    const std::vector<std::string> korean = KoreanLines(player, widget);
    player.Expect(korean.empty(), Concat("no Korean on ", widget, ", not \"", Strings::Join(korean, "\", \""), "\""));
}

/// Backs out of the screen, a page at a time.
void Leave(Player& player, std::string_view widget) {
    // Looks for the widget before each Escape, so no further key reaches what lies beneath once
    // the screen is gone. After four presses the wait below decides.
    for (int step = 0; step < 4 && player.Find(widget); ++step) {
        player.Press(KeyCode::Escape);
        player.Wait(0.5);
    }
    player.WaitUntilGone(widget);
}

// Ends at the title screen, not on the island, so a caller has to enter the game again before it
// can open any menu.
void ChangeToEnglishInTheSettings(Player& player) {
    player.Step("changing the language to English in the settings");
    Road::ChooseFromMenu(player, "Config");
    player.WaitFor("ConfigGroup/Tabs/default");
    player.Wait(0.5);
    const std::string english = Concat("locale/'", LocalizeSystem::GetLocaleName("en_US"), "'");
    // Steps through the choices until English shows, so the order of the languages does not
    // matter. Twelve clicks are the limit, and the wait after the loop covers the case where
    // English never came up.
    for (int step = 0; step < 12 && !player.Find(english); ++step) {
        player.Click("locale/Right");
        player.Wait(0.2);
    }
    player.WaitFor(english);
    player.Click("ConfigGroup/Close");
    // Closing the settings raises a question, and the locale is checked only after it is confirmed
    // and the title is back.
    player.WaitFor("MessageBox/" + Player::Label("확인"));
    player.Look("question");
    player.Click("MessageBox/" + Player::Label("확인"));
    Road::AwaitTitle(player);
    player.Expect(LocalizeSystem::Locale() == "en_US", "English after the answer");
}

// Gives an empty vector while the market or its list is not there, so a wait can poll it from the
// moment the screen is opened. The pointers are raw; use them only while the market is open.
std::vector<CommodityNode*> Rows() {
    const auto* market = UIManager::FindScript<MarketGroup>();
    const Node* list = market ? market->GetNode()->Find("Content/Goods/Pages/Goods/Main/List") : nullptr;
    return list ? list->Get<CommodityList>()->VisibleRows() : std::vector<CommodityNode*>{};
}

// Works before and after the change, because the category is recognised by the current locale's
// text for a fixed key.
void OpenTamingGoods(Player& player) {
    Road::ChooseFromMenu(player, "WarpShop");
    player.WaitFor(Concat(Goods, "Categories/Grid/View/Entry_2"));
    player.Wait(0.5);
    bool chosen = false;
    // Tries entries 2 to 11 and stops at the first missing one. If Entry_4 is the first to carry
    // the taming text, 2 and 3 are skipped, 4 is clicked and the loop ends.
    for (int i = 2; i < 12 && !chosen; ++i) {
        const std::string entry = Concat(Goods, "Categories/Grid/View/Entry_", i);
        if (!player.Find(entry)) break;
        if (player.Read(entry) != LocalizeSystem::Get("#prototype_category_taming")) continue;
        player.Click(entry);
        chosen = true;
    }
    player.Expect(chosen, "a category of taming goods");
    player.WaitUntil("the goods", [] { return !Rows().empty(); });
    player.Wait(0.5);
}

void ExpectTamingGoods(Player& player) {
    player.Step("the taming goods of the Warp Ruins");
    OpenTamingGoods(player);
    player.Look("taming_goods");
    const std::string shown = player.Read(Concat(Goods, "Goods/Main/List"));
    // The newline makes the name end its line: "Mossback" alone on a line matches, while
    // "Mossback" followed by more words does not.
    for (const std::string_view name : PetNames)
        player.Expect(shown.find(Concat(name, "\n")) != std::string::npos, Concat("a row named ", name));
    ExpectNoKorean(player, "MarketGroup");
    Leave(player, "MarketGroup/Content");
}

// Needs the reins that locale_change bought in Korean. They are found by prototype id, which does
// not depend on the language, and their details must then show the English name.
void ExpectBag(Player& player) {
    player.Step("the bag, and the reins taken in Korean");
    const auto reins = std::ranges::find(InventorySystem::Instance()->PlayerItemList(), "reins_mossback",
                                         [](const auto& item) { return item->PrototypeId; });
    player.Expect(reins != InventorySystem::Instance()->PlayerItemList().end(), "the reins in the bag");
    Bag::Choose(player, (*reins)->Id);
    player.WaitFor("InventoryGroup/Content/Info/'Mossback'");
    player.Wait(0.5);
    player.Look("bag");
    ExpectNoKorean(player, "InventoryGroup");
    Leave(player, "InventoryGroup/Content/Bag/Grid");
}

void ExpectCraftList(Player& player) {
    player.Step("the craft list");
    Road::ChooseFromMenu(player, "Craft");
    // The Korean text is a key here: on a screen that may show no Hangul, the entry can only be
    // found by its translation.
    player.Click(Concat("RecipeSelectorGroup/Content/Recipes/List/", Player::Label("모닥불")));
    player.WaitFor(Concat("RecipeSelectorGroup/Content/Detail/", Player::Label("모닥불")));
    player.Wait(0.5);
    player.Look("craft_list");
    ExpectNoKorean(player, "RecipeSelectorGroup");
    Leave(player, "RecipeSelectorGroup/Content");
}

void ExpectEncyclopedia(Player& player) {
    player.Step("the encyclopedia");
    Road::ChooseFromMenu(player, "Encyclopedia");
    player.WaitFor("EncyclopediaGroup/Content");
    player.Wait(0.8);
    player.Look("encyclopedia");
    ExpectNoKorean(player, "EncyclopediaGroup");
    Leave(player, "EncyclopediaGroup/Content");
}

// Opens the ring by setting the interaction target directly, so the player need not walk to the
// tree or click it.
void ExpectTreeRing(Player& player) {
    player.Step("a tree's ring");
    Road::CloseMenu(player);
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    Node* tree = nullptr;
    // Searches growing squares around the player, from 5 by 5 tiles at reach 2 to 15 by 15 at
    // reach 7. Inner tiles are scanned again each time, and the tree test in all three conditions
    // ends the whole search at the first hit.
    for (int reach = 2; reach < 8 && !tree; ++reach)
        for (int dy = -reach; dy <= reach && !tree; ++dy)
            for (int dx = -reach; dx <= reach && !tree; ++dx) {
                const TileObject* object = TerrainBase::Instance()->GetTileObject(here + Point2(dx, dy));
                // A tile may have no object, or an object without a natural one, so both are
                // tested before the node is asked whether it is active.
                if (object && object->NaturalObject && object->NaturalObject->GetNode()->IsActive())
                    tree = object->NaturalObject->GetNode();
            }
    player.Expect(tree != nullptr, "a tree near the landing place");
    InteractionSystem::Instance()->SetInteractionTarget(InteractionObject(tree));
    player.WaitUntil("the tree's ring", [] { return InteractionMenuListWidgetBase::IsShow; });
    player.Wait(0.8);
    player.Look("tree_ring");
    ExpectNoKorean(player, "InteractionGroup");
    // Clearing the target takes the place of the Leave call used for other screens.
    InteractionSystem::Instance()->SetInteractionTarget(std::nullopt);
}

void ExpectQuests(Player& player) {
    player.Step("the quests, and the to-do column");
    player.Click("MenuButton");
    // The mobile menu keeps the quests under the to-dos.
    if (player.IsMobile()) player.Click("CategoryToDo");
    player.Click("Quest");
    // Waits for a quest card and not just the page, so the check reads a list that has content.
    player.WaitFor("QuestGroup/Content/Page/Contents/Quests/List/View/Card");
    player.Wait(0.6);
    player.Look("quests");
    ExpectNoKorean(player, "QuestGroup");
    player.Click("QuestGroup/Title/Close");
    player.WaitUntilGone("QuestGroup/Content");
    // The column is read with the menu closed, after the quest screen is gone.
    Road::CloseMenu(player);
    player.WaitFor("ToDoListGroup/Column");
    player.Wait(1);
    player.Look("to_do_column");
    ExpectNoKorean(player, "ToDoListGroup");
}

} // namespace

JOURNEY(locale_change) {
    // Without a Korean start the later checks would prove nothing about a change.
    player.Expect(LocalizeSystem::Locale() == "ko_KR", "a journey that starts in Korean");
    Road::ReachIsland(player);

    player.Step("taking reins from the taming goods, in Korean");
    OpenTamingGoods(player);
    player.Look("taming_goods_korean");
    const std::string korean = player.Read(Concat(Goods, "Goods/Main/List"));
    // Shows that this list did carry Korean names, so their absence later comes from the change.
    player.Expect(korean.find(L10N::T::_("이끼등")) != std::string::npos, "the Korean names before the change");
    CommodityNode* mossback = nullptr;
    for (CommodityNode* row : Rows())
        if (row->Data->GetItem()->PrototypeId == "reins_mossback") mossback = row;
    player.Expect(mossback != nullptr, "a row of the Mossback's reins");
    player.ClickAt(Player::CenterOf(*mossback->GetNode()->Find("Item")));
    player.Click(Concat(Goods, "Goods/Main/Bar/Buy"));
    // Waits for exactly one, so the bag must hold no such reins before the purchase.
    player.WaitUntil("the reins in the bag", [] { return Bag::Held("reins_mossback") == 1; });
    Leave(player, "MarketGroup/Content");

    ChangeToEnglishInTheSettings(player);
    Road::ReachIsland(player);
    ExpectTamingGoods(player);
    ExpectBag(player);
    ExpectCraftList(player);
    ExpectEncyclopedia(player);
    ExpectTreeRing(player);
}

} // namespace Tarvish::Testing

namespace Tarvish::Testing {

// The same on an island of the online service, whose tables the gateway serves: the quests and the to-do column.
JOURNEY(online_locale_change) {
    player.Expect(LocalizeSystem::Locale() == "ko_KR", "a journey that starts in Korean");
    Online::OnlineWorld world(Online::Fixture::Named("quests"));
    // Serving has to begin before the player sets out for the online island, since the world
    // answers while frames run.
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    ChangeToEnglishInTheSettings(player);
    // From the title, the way back to the online island is taken step by step: cluster, start,
    // landing, guide.
    Road::ChooseCluster(player, Online::OnlineWorld::ClusterName);
    Road::PressStart(player);
    Road::StepAshore(player);
    Road::PassGuide(player);
    ExpectQuests(player);
}

} // namespace Tarvish::Testing
