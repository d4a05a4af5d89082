/*
 * Checks how a cost is turned into pioneer points and how the screen for sending material uses the
 * grade. The calculator runs against a small provider with round numbers, spending a cost through
 * tiers in order and carrying what is left into the next grade. The screen's static checks take
 * items built by hand, while the last test opens the real screen, fed through the estate and
 * inventory systems before it opens. Both halves treat a grade without a next one as the end,
 * where nothing can be gained or sent.
 */
#include "ui/screens/map/sailing/PioneerPointCalculator.h"
#include "data/progress/Pioneer.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

/// Grades 1 and 2 of 200 points each; grade 3 is the last.
class Tiers final : public IPioneerProvider {
public:
    // The tiers are spent in this order. A paid tier counts only when the run is paid for, and a
    // Point of -1 sets no limit, so the last tier takes whatever is left.
    Yaml::PioneerCostExchangeRate Exchange{.Grade = 1,
                                           .Rates = {{.Paid = false, .Point = 100, .Rate = 1.0f},
                                                     {.Paid = true, .Point = 40, .Rate = 0.8f},
                                                     {.Paid = false, .Point = -1, .Rate = 0.5f}}};
    const Yaml::PioneerCostExchangeRate* GetPioneerCostExchangeRate(int grade) const override {
        // Grade 3 has tiers like the others, so getting nothing there comes from the missing next
        // grade. Outside 1 to 3 there are no tiers at all. The pointer is to a member and lasts as
        // long as this object.
        return grade >= 1 && grade <= 3 ? &Exchange : nullptr;
    }
    // Zero says that no grade follows.
    int GetNextGradePoint(int grade) const override { return grade < 3 ? 200 : 0; }
};

} // namespace

TEST(PioneerPointCalculator, SpendsTheCostTierByTierAndIntoTheNextGrade) {
    const Tiers tiers;
    // Points are those held within the grade that is reached, not the sum over all grades. Rate is
    // that of the tier in which the cost ran out.
    struct Case {
        const char* What;
        float Cost;
        bool Paid;
        int Grade;
        float Points, Rate;
    };
    // A cost of 150 gives 100 * 1.0 + 50 * 0.5 = 125, and 130 with the paid tier gives 100 + 30 *
    // 0.8 = 124. For 550, the first 300 complete grade 1, and the 250 left give 100 + 150 * 0.5 =
    // 175 in grade 2.
    const std::vector<Case> cases{
        {"within the first tier's allowance", 60, false, 1, 60, 1.0f},
        {"past it, the unlimited tier at half", 150, false, 1, 125, 0.5f},
        {"the paid tier only with the amplifier", 130, true, 1, 124, 0.8f},
        // 100 at 1.0 and 100 at 0.5 reach grade 2 for 300, whose counters start afresh with the 20 left.
        {"into the next grade", 320, false, 2, 20, 1.0f},
        {"through the next grade's first tier", 550, false, 2, 175, 0.5f},
    };
    for (const Case& test : cases) {
        // Run changes the counters, the grade and the points it is given. They start afresh for
        // each case, or one case would use up the allowance of the next.
        PioneerPointCalculator::ExchangedPoints exchanged;
        int grade = 1;
        float points = 0;
        const float rate = PioneerPointCalculator::Run(exchanged, grade, points, test.Paid, test.Cost, &tiers);
        EXPECT_EQ(grade, test.Grade) << test.What;
        EXPECT_NEAR(points, test.Points, 0.01f) << test.What;
        EXPECT_FLOAT_EQ(rate, test.Rate) << test.What;
    }
}

TEST(PioneerPointCalculator, GivesNothingAtTheLastGradeOrWithoutTiers) {
    const Tiers tiers;
    PioneerPointCalculator::ExchangedPoints exchanged;
    int grade = 3;
    float points = 0;
    EXPECT_EQ(PioneerPointCalculator::Run(exchanged, grade, points, false, 500, &tiers), 0);
    // Here the provider has no tiers and returns null, which must give nothing just as the last
    // grade does.
    grade = 7;
    EXPECT_EQ(PioneerPointCalculator::Run(exchanged, grade, points, false, 500, &tiers), 0);
    // Neither call may have added to the points, which are still those set at the start.
    EXPECT_EQ(points, 0);
}

} // namespace Tarvish::Testing

#include "data/util/Loader.h"
#include "logic/estates/EstateSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/sailing/PioneerGradeManageGroup.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish::Testing {

TEST(PioneerGradeManageGroup, SendsOnlyTradableMaterialWithinTheGradesLevel) {
    Yaml::Util::Loader::Load();
    // The access level of 20 lies between the material levels used below: 10 is within it and 25
    // is above it.
    EstateSystem::Instance()->OnPioneerGradeInfo({.Grade = 2, .CurrentAccessLevel = 20});
    const auto item = [](float cost, bool tradable, int materialLevel) {
        ItemData data;
        Messages::Item record{.Id = "i", .Prototype = "plank", .Level = 1, .Size = 1};
        record.PioneerCost = cost;
        record.Tradable = tradable;
        // A level of 0 leaves the tag out altogether, which makes an item that is no pioneering
        // material.
        if (materialLevel > 0) record.Tags = {{"pioneering_material", materialLevel}};
        data.Set(record);
        return data;
    };
    // No item at all gives no message, the same answer as for an item that can be sent.
    EXPECT_EQ(PioneerGradeManageGroup::GetNotUsableMsg(nullptr), std::nullopt);
    const ItemData sendable = item(30, true, 10);
    EXPECT_EQ(PioneerGradeManageGroup::GetNotUsableMsg(&sendable), std::nullopt);
    // Each item differs from the sendable one in a single respect: no cost, not tradable, level 25
    // above 20, or no material tag. Each refusal therefore has just one possible reason.
    for (const ItemData& refused : {item(0, true, 10), item(30, false, 10), item(30, true, 25), item(30, true, 0)})
        EXPECT_NE(PioneerGradeManageGroup::GetNotUsableMsg(&refused), std::nullopt);
}

TEST(PioneerGradeManageGroup, NamesTheMostGuardedItemOfALot) {
    ItemData plain, guarded;
    plain.Name = "plank";
    guarded.Name = "rope";
    guarded.SafeLevel = SafeLevel::Locked;
    // The guarded item stands second, so a text that simply named the first would fail. The lot
    // without it shows that an unguarded item is named when there is no other.
    EXPECT_NE(PioneerGradeManageGroup::ConfirmText({&plain, &guarded}).find("rope"), std::string::npos);
    EXPECT_NE(PioneerGradeManageGroup::ConfirmText({&plain}).find("plank"), std::string::npos);
}

TEST(PioneerGradeManageGroup, NamesAnItemWithoutANameOfItsOwnByItsPrototype) {
    ItemData unnamed;
    // Name stays empty, so the text has to fall back on the prototype's name, set off with
    // emphasis as shown.
    unnamed.PrototypeName = "plank";
    EXPECT_NE(PioneerGradeManageGroup::ConfirmText({&unnamed}).find("<em>plank</em>"), std::string::npos);
}

// The table's grade 5 has its day's tiers and no next grade: the bar stays empty, without its points or the mark of
// the tier's end, and what is chosen cannot be sent. Grade 4 beside it shows all of them.
TEST(PioneerGradeManageGroup, AtTheLastGradeTheBarIsEmptyAndNothingCanBeSent) {
    Display display;
    Yaml::Util::Loader::Load();
    StartScreens({"map/sailing/PioneerGradeManageGroup", "inventory/"});
    // The plank could be sent by every rule for items: it has a cost, is tradable, and its
    // material level of 10 is within the access level of 50 set below. Only the grade can then
    // disable the button.
    Messages::Item plank{.Id = "plank-1", .Prototype = "plank", .Level = 10, .Size = 1};
    plank.PioneerCost = 40;
    plank.Tradable = true;
    plank.Tags = {{"pioneering_material", 10}};
    auto item = std::make_shared<ItemData>();
    item->Set(plank);
    InventorySystem::Instance()->PlayerInventory().Items = {item};
    auto& station = *UIManager::FindScript<PioneerGradeManageGroup>();
    Node& screen = *station.GetNode();
    // The last grade comes second on the same screen, so it also has to clear what grade 4 left on
    // the bar.
    for (const int grade : {4, 5}) {
        SCOPED_TRACE(grade);
        const bool last = grade == 5;
        // The grade is told before the screen opens. Both grades hold 40 points, so an empty bar
        // at grade 5 cannot come from having none.
        EstateSystem::Instance()->OnPioneerGradeInfo({.Grade = grade, .Point = 40, .CurrentAccessLevel = 50});
        station.Open(nullptr);
        RunFrames(2);
        screen.FindDescendant("Grid")->Get<ItemList>()->SelectItem("plank-1", true, false);
        // Leaves time for the bar and the button to settle after the choice before they are read.
        RunFor(1);
        // Each expectation compares a state with last, so the same four lines require the opposite
        // of each widget at grade 4 and at grade 5.
        EXPECT_EQ(screen.Find("Content/Items/Grade/Points")->Get<UISpriteLabel>()->GetText().empty(), last);
        EXPECT_EQ(screen.Find("Content/Items/Grade/Bar/Fill")->Get<UISprite>()->GetFillAmount() == 0, last);
        EXPECT_EQ(screen.Find("Content/Items/Grade/Bar/Fill/Mark")->IsActiveSelf(), !last);
        EXPECT_EQ(screen.Find("Content/Info/Buttons/Use")->Get<SelectableButton>()->IsDisabled(), last);
        // Closed and given two frames, so that the next grade goes through a full opening of its
        // own.
        station.Close();
        RunFrames(2);
    }
}

} // namespace Tarvish::Testing
