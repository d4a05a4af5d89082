/*
 * Checks what a market row shows for a product: the pips for modifications, the words for its
 * duration and the button that collects a payment. Each test instantiates the row template, hands
 * a product and a ProductType to CommodityNode::Set, and reads the outcome from the row's child
 * nodes. The same row is set more than once in each test, so whatever an earlier product left
 * behind has to be replaced.
 */
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "engine/templates/Templates.h"
#include "logic/items/ItemData.h"
#include "logic/market/Commodity.h"
#include "net/Connections.h"
#include "net/messages/items/Items.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/effects/items/ItemModifiedCountViewer.h"
#include "ui/screens/market/CommodityNode.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using Logic::Market::ProductType;
using Shared::Market::ProductState;

std::shared_ptr<Logic::Market::Commodity> Product(int modified) {
    auto product = std::make_shared<Logic::Market::Commodity>();
    product->Id = "p1";
    product->Price = 120;
    product->Items.push_back(std::make_shared<ItemData>(Messages::Item{
        .Id = "i1", .Name = "Door", .Prototype = "door_02_plank", .Level = 3, .ModifiedCount = modified}));
    return product;
}

// A missing node or label gives a fixed text in place of a null dereference, and that text then
// appears in the failure message.
std::string Text(Node& row, const std::string& path) {
    Node* node = row.Find(path);
    auto* label = node ? node->Get<UILabel>() : nullptr;
    return label ? label->GetText() : "(no label)";
}

TEST(CommodityRow, ShowsHowOftenTheItemWasModified) {
    Node& row = *Templates::Instantiate("ui/market/commodity_row");
    auto* pips = row.Find("Item/Icon/Pips") ? row.Find("Item/Icon/Pips")->Get<ItemModifiedCountViewer>() : nullptr;
    ASSERT_TRUE(pips);
    row.Get<CommodityNode>()->Set(Product(3), ProductType::Searched);
    EXPECT_EQ(pips->Count(), 3);
    row.Get<CommodityNode>()->Set(Product(0), ProductType::Searched);
    EXPECT_EQ(pips->Count(), 0) << "a row used again for an unmodified item shows no pips";
}

TEST(CommodityRow, SaysHowLongAgoItWasBoughtOrHowLongItStays) {
    using L10N::T::_;
    // The row's words and the expected ones come from one catalogue, whichever test ran before in the same process.
    LocalizeSystem::SetLocale("en_US");
    Node& row = *Templates::Instantiate("ui/market/commodity_row");
    auto* node = row.Get<CommodityNode>();
    // Read once, so that the times of all the cases are offsets from the same moment.
    const double now = Connections::Frontend().GetPredictedServerTime();
    struct Case {
        ProductType type;
        std::optional<double> purchasedAgo;
        double expiresIn;
        bool justNow, expired;
    };
    // A purchase 59 before now still reads as just now and one 61 before does not, so the limit
    // lies between them. A sold product with no purchase time also reads as just now, and a
    // searched one whose expiry passed 5 ago reads as expired.
    for (const Case& c :
         {Case{ProductType::Purchased, 59, 0, true, false}, Case{ProductType::Sold, std::nullopt, 0, true, false},
          Case{ProductType::Purchased, 61, 0, false, false},
          Case{ProductType::Searched, std::nullopt, -5, false, true}}) {
        auto product = Product(0);
        if (c.purchasedAgo) product->PurchasedAt = now - *c.purchasedAgo;
        product->ExpireAt = now + c.expiresIn;
        node->Set(product, c.type);
        const std::string shown = Text(row, "Duration");
        // Comparing the match with the flag checks both directions: the words must appear in their
        // own case and must not appear in the others.
        EXPECT_EQ(shown == _("방금"), c.justNow) << shown;
        EXPECT_EQ(shown == _("만료"), c.expired) << shown;
        // Only the purchase 61 ago gets here. Its text just has to contain a space, as a number
        // with a unit would, so its exact wording stays free.
        if (!c.justNow && !c.expired) EXPECT_NE(shown.find(" "), std::string::npos) << shown;
    }
    LocalizeSystem::Unload();
}

TEST(CommodityRow, ASoldProductCanBeCollectedOnlyWhileItsPaymentWaits) {
    Node& row = *Templates::Instantiate("ui/market/commodity_row");
    auto* node = row.Get<CommodityNode>();
    auto* receive = row.Find("Receive")->Get<SelectableButton>();
    auto product = Product(0);
    product->State = ProductState::PaymentPending;
    node->Set(product, ProductType::Sold);
    EXPECT_TRUE(row.Find("Receive")->IsActiveSelf());
    EXPECT_FALSE(receive->IsDisabled());
    product->State = ProductState::PaymentReceived;
    // The product is changed in place after Set and only the button is refreshed, so the row must
    // read the state from the shared product and not from a value it took earlier.
    node->RefreshReceiveButton();
    EXPECT_TRUE(receive->IsDisabled());
    node->Set(product, ProductType::Searched);
    EXPECT_FALSE(row.Find("Receive")->IsActiveSelf()) << "only sold goods have the column";
}

} // namespace
} // namespace Tarvish
