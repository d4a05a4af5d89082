/*
 * Checks the texts an item card shows: the warning line, the displayed name and the durability
 * line. Each test builds an item by hand, changes one or two fields at a time and reads the text
 * again, so a later expectation depends on the values left by the steps before it. The expected
 * strings are Korean, which is why the fixture selects that locale before each test and unloads it
 * afterwards.
 */
#include "ui/screens/inventory/info/ItemInfoView.h"
#include "ui/screens/inventory/info/ItemInfoWidget.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "data/constants/Constants.h"
#include "data/items/Prototypes.h"
#include "data/util/Loader.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

class ItemInfoTextsTest : public testing::Test {
protected:
    void SetUp() override { LocalizeSystem::SetLocale("ko_KR"); }
    void TearDown() override { LocalizeSystem::Unload(); }
};

TEST_F(ItemInfoTextsTest, WarningNamesWhatTheItemMayNotDoUnlessItIsUnstable) {
    Yaml::Prototype locked;
    // Declared before the item that points at it, so it outlives that pointer.
    locked.DumpLocked = true;
    ItemData item;
    item.Tradable = false;
    item.Prototype = &locked;
    EXPECT_EQ(ItemInfoWidget::DefaultWarning(item), "[icon=icon_make_alert] 거래, 버리기 불가");

    item.Tradable = true;
    EXPECT_EQ(ItemInfoWidget::DefaultWarning(item), "[icon=icon_make_alert] 버리기 불가");

    // The prototype is still locked here, so this covers an unstable item that also has a
    // restriction to report.
    item.Unstable = true;
    EXPECT_NE(ItemInfoWidget::DefaultWarning(item).find("안정화"), std::string::npos);

    // Tradable is still true from above, so with no prototype there is nothing left to warn about
    // and the text is empty.
    item.Unstable = false;
    item.Prototype = nullptr;
    EXPECT_EQ(ItemInfoWidget::DefaultWarning(item), "");
}

TEST_F(ItemInfoTextsTest, GivenNamesAreEscapedAndBrokenItemsSaySo) {
    ItemData item;
    item.Name = "[icon=gem]<em>Mine</em>";
    const std::string shown = ItemInfoView::NameOf(item);
    EXPECT_EQ(shown.find("[icon"), std::string::npos);
    EXPECT_EQ(shown.find("<em>"), std::string::npos);

    item.Name = "도끼";
    // The last argument is the value held, here 0 out of 10, which puts the word for broken before
    // the name.
    item.Durability = Gauge::Constant(10, 0, 0);
    EXPECT_EQ(ItemInfoView::NameOf(item), "부서진 도끼");
}

TEST_F(ItemInfoTextsTest, ATimeLimitedItemTellsItsTimeLeftWhetherOrNotItNamesAnEnd) {
    // Must come before the constants instance is dereferenced below.
    Yaml::Util::Loader::Load();
    // The const is cast away so the test can set the daily wear itself; the writes reach the
    // shared instance, not a copy.
    auto& constants = const_cast<Yaml::Constants&>(*Yaml::Constants::Instance());
    Yaml::Prototype limited;
    limited.TimeLimited = true;
    ItemData item;
    item.Prototype = &limited;
    item.Durability = Gauge::Constant(10, 0, 3);

    // 3 left at 2 a day: a day and a half.
    constants.Durability.DailyVelocity = -2;
    // At 2 a day one point lasts 43200 seconds, so 3 points give 129600.
    EXPECT_NE(ItemInfoView::DurabilityText(item).find(TimedeltaFormatter::Format(3 * 43200.0, 1, "min")),
              std::string::npos)
        << ItemInfoView::DurabilityText(item);
    // Without wear it tells the durability itself.
    constants.Durability.DailyVelocity = 0;
    EXPECT_NE(ItemInfoView::DurabilityText(item).find(ItemUtil::LocalizedDurability(3, 10)), std::string::npos);
    item.Durability = Gauge::Constant(10, 0, 0);
    EXPECT_NE(ItemInfoView::DurabilityText(item).find(L10N::T::_("파괴됨")), std::string::npos);

    // One that names its end tells the time left, and once that time has passed, that it is gone.
    const double now = Gauge::CurrentTime();
    const double left = 3.25 * 86400; // far from a unit's edge, whatever the moments between here and the card
    // Falls from 10 to 0 over dated points, the last one 280800 seconds ahead.
    item.Durability = Gauge(10, 0, {{now - 100, 10}, {now + left, 0}});
    EXPECT_EQ(ItemInfoView::DurabilityText(item), L10N::T::_("{0} 남음", TimedeltaFormatter::Format(left, 1, "min")));
    // The zero point now lies 100 seconds in the past, so the end has been reached.
    item.Durability = Gauge(10, 0, {{now - 7200, 10}, {now - 100, 0}});
    EXPECT_EQ(ItemInfoView::DurabilityText(item), L10N::T::_("파괴됨"));
}

} // namespace
} // namespace Tarvish
