#include "engine/input/KeyCode.h"
#include "logic/items/ItemData.h"
#include "net/messages/items/Items.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/effects/items/ItemModifiedCountViewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarvish {
namespace {

using namespace Testing;

/// Two icons side by side, each telling what the pointer did to it.
class ItemIconEvents : public testing::Test, public Owner {
protected:
    void SetUp() override {
        MakeInterface(R"(<Node name="Row" size="400 120">
                           <Node name="A" extends="ui/screens/inventory/item_icon" position="-80 0 0"/>
                           <Node name="B" extends="ui/screens/inventory/item_icon" position="80 0 0"/>
                         </Node>)");
        for (const char* name : {"A", "B"}) {
            auto& icon = Named<ItemIconWidget>(name);
            icon.SetGridItem(std::make_shared<ItemData>(Messages::Item{.Id = name, .Prototype = "log", .Level = 1}));
            icon.OnItemClick.Add(this, [this](ItemIconWidget* at) { _told.push_back("click " + at->Item()->Id); });
            icon.OnItemLongTouch.Add(this, [this](ItemIconWidget* at) { _told.push_back("long " + at->Item()->Id); });
            icon.OnItemDragOver.Add(this, [this](ItemIconWidget* at) { _told.push_back("over " + at->Item()->Id); });
        }
        RunFrames(2);
    }

    std::vector<std::string> _told;
};

TEST_F(ItemIconEvents, AControlClickIsALongTouchAndNoClick) {
    Click(Named("A"));
    SetKey(KeyCode::LeftControl, true);
    Click(Named("B"));
    SetKey(KeyCode::LeftControl, false);
    EXPECT_EQ(_told, (std::vector<std::string>{"click A", "long B"}));
}

TEST_F(ItemIconEvents, ADragFromOneIconOntoAnotherTellsTheOtherOnly) {
    const Vector2 from = ScreenCenterOf(Named("A"));
    Drag(from, ScreenCenterOf(Named("B")) - from);
    Release();
    RunFrames(1);
    EXPECT_EQ(_told, (std::vector<std::string>{"over B"}));
}

TEST_F(ItemIconEvents, AModifiedItemShowsAPipForEachModificationAndARewardNone) {
    auto& icon = Named<ItemIconWidget>("A");
    const auto& pips = *Named("A").Find("Modified")->Get<ItemModifiedCountViewer>();
    EXPECT_EQ(pips.Count(), 0) << "a log as it grew";
    icon.SetGridItem(
        std::make_shared<ItemData>(Messages::Item{.Id = "axe", .Prototype = "log", .Level = 1, .ModifiedCount = 3}));
    EXPECT_EQ(pips.Count(), 3);
    icon.Set(Money(5, Shared::Economy::Currency::Coin));
    EXPECT_EQ(pips.Count(), 0) << "coins were never modified";
}

} // namespace
} // namespace Tarvish
