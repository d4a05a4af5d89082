/*
 * Checks whether a commodity list keeps or drops its choice when a new page of goods is set on it.
 * The test selects one product, then sets two more pages through the same Commodities object: one
 * still holds the chosen id, the other lacks it. A listener records what the list announces, so
 * the test also fixes when the list speaks and when it stays silent.
 */
#include "ui/screens/market/CommodityList.h"
#include "engine/templates/Templates.h"
#include "logic/items/ItemData.h"
#include "logic/market/Commodities.h"
#include "logic/market/Commodity.h"
#include "net/messages/items/Items.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

// Each call makes a new object, so two products with one id match by id but not by pointer.
std::shared_ptr<Logic::Market::Commodity> Product(const std::string& id) {
    auto product = std::make_shared<Logic::Market::Commodity>();
    product->Id = id;
    product->Price = 100;
    product->Items.push_back(std::make_shared<ItemData>(
        Messages::Item{.Id = "item-" + id, .Name = "Door", .Prototype = "door_02_plank", .Level = 1}));
    return product;
}

TEST(CommodityList, TheChoiceOutlivesANewPageThatStillHoldsItsProductAndGoesWithOneThatDoesNot) {
    Node& root = *Templates::Instantiate("ui/market/commodity_list");
    CommodityList& list = *root.Get<CommodityList>();
    Logic::Market::Commodities goods;
    goods.Goods = {Product("p1"), Product("p2")};
    list.Set(&goods);
    Owner listener;
    std::vector<std::string> heard;
    // A missing product is recorded as "", which tells a cleared choice apart from no
    // announcement.
    list.CommoditySelected.Add(
        &listener, [&](const CommodityList::Item& product) { heard.push_back(product ? product->Id : ""); });

    list.Select(goods.Goods[1]);
    ASSERT_TRUE(list.Selected);
    EXPECT_EQ(list.Selected->Id, "p2");

    // The next page comes as fresh copies of the products, the chosen one among them.
    goods.Goods = {Product("p1"), Product("p2"), Product("p3")};
    list.Set(&goods);
    ASSERT_TRUE(list.Selected) << "the choice dropped by a page that still lists it";
    // Equality here is that of the pointers, so the list has to exchange its old product for the
    // new page's.
    EXPECT_EQ(list.Selected, goods.Goods[1]) << "the choice to be the list's own copy of the product";
    EXPECT_EQ(heard, std::vector<std::string>{"p2"}) << "a kept choice is not announced again";

    goods.Goods = {Product("p1"), Product("p3")};
    list.Set(&goods);
    EXPECT_FALSE(list.Selected);
    EXPECT_EQ(heard, (std::vector<std::string>{"p2", ""})) << "the product that left is told as no choice";
}

} // namespace
} // namespace Tarvish
