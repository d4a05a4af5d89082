/*
 * Checks what the player is told when items are destroyed or a balance changes, by reading the
 * text and icons on the screen. Destroyed items arrive as server messages pushed into a logged-in
 * session, while balance changes are raised directly on the inventory system. Notices held back by
 * the arrival curtain wait for the bag to open, so the order of waiting, opening and closing
 * matters.
 */
#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "logic/inventory/InventorySystem.h"
#include "net/messages/items/Inventory.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/indicators/IndicatorGroup.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Messages::LocalizedText;
using testing::HasSubstr;

// Joins the text of every label under "Messages", one to a line, so a substring check covers them
// all at once.
std::string Notices() {
    std::string shown;
    for (const UILabel* label : Named("Messages").GetAllInChildren<UILabel>()) shown += label->GetText() + "\n";
    return shown;
}

class BagNotices : public GameSession {
protected:
    /// On the island, with the arrival curtain still up.
    void SetUp() override {
        // The base fixture is set up first, since the login and the screens build on its session.
        GameSession::SetUp();
        LogIn();
        StartScreens({"curtains/", "inventory/", "messagebox/", "alarms/", "hud/indicators/"});
        UIManager::Alarm();
    }
};

TEST_F(BagNotices, ItemsDestroyedBehindTheArrivalCurtainAreToldAtTheBagsNextOpening) {
    ASSERT_TRUE(UIManager::IsLoadingCurtain());
    Server->Push(Messages::ItemExpired{.ItemNames = {{"a", LocalizedText("Axe")}}});
    // The two messages add up to three items, told as one notice: the first by name, "Axe", and
    // the other two as a count.
    Server->Push(Messages::ItemExpired{.ItemNames = {{"b", LocalizedText("Net")}, {"c", LocalizedText("Rope")}}});
    RunFor(1);
    EXPECT_THAT(Notices(), testing::Not(HasSubstr("Axe"))) << "nothing while the curtain is up";
    RunFor(11);
    ASSERT_FALSE(UIManager::IsLoadingCurtain());
    // The curtain's end alone does not bring the notice out; it waits for the bag.
    EXPECT_THAT(Notices(), testing::Not(HasSubstr("Axe")));

    ASSERT_TRUE(UIManager::Inventory()->Open());
    RunFor(0.5);
    EXPECT_THAT(Notices(),
                HasSubstr(L10N::T::_("<em>{0}</em> 외 <em>{1}</em>개의 아이템이 파괴되었습니다.", "Axe", 2)));
    ASSERT_TRUE(UIManager::Inventory()->Close());
    // Gives the first notice time to leave the screen, so that "Axe" found after this would mean a
    // second telling.
    RunFor(5);
    ASSERT_TRUE(UIManager::Inventory()->Open());
    RunFor(0.5);
    EXPECT_THAT(Notices(), testing::Not(HasSubstr("Axe"))) << "told once";

    // Once the curtain is gone, one item is told at once, by its name alone.
    Server->Push(Messages::ItemExpired{.ItemNames = {{"d", LocalizedText("Hoe")}}});
    RunFor(0.5);
    EXPECT_THAT(Notices(), HasSubstr(L10N::T::_("<em>{0}</em>{0:-이} 파괴되었습니다.", "Hoe")));
}

// A gain beside its currency's icon, with thousands separated; coins and losses show nothing.
TEST_F(BagNotices, AGainShowsBesideItsCurrencysIconButACoinsOrALossDoesNot) {
    using Shared::Economy::Currency;
    InventorySystem& bag = *InventorySystem::Instance();
    // The last argument is the change and the one before it the new balance: the gem's notice
    // reads "1,500", not 1,600.
    bag.BalanceChanged.Raise(Currency::Coin, 2000, 1000);
    bag.BalanceChanged.Raise(Currency::TStone, 10, -5);
    bag.BalanceChanged.Raise(Currency::Gem, 1600, 1500);
    RunFor(0.5);
    std::vector<std::pair<std::string, std::string>> shown;
    for (const UISprite* icon : UIManager::FindScript<IndicatorGroup>()->GetNode()->GetAllInChildren<UISprite>()) {
        // Other sprites may sit in the group, so only nodes named "Icon" count; the amount is read
        // from the "Text" node under the same parent.
        if (icon->GetNode()->Name != "Icon") continue;
        const Node* text = icon->GetNode()->Parent()->Find("Text");
        shown.emplace_back(icon->GetSpriteName(), text->Get<UILabel>()->GetText());
    }
    // Exactly one pair is allowed, so a notice for the coin or the loss would fail the check too.
    EXPECT_THAT(shown, testing::ElementsAre(std::pair(CurrencyText::GetIcon(Currency::Gem), std::string("1,500"))));
}

} // namespace
} // namespace Tarvish::Testing
