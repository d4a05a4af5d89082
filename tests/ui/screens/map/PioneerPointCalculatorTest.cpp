#include "ui/screens/map/sailing/PioneerPointCalculator.h"
#include "data/progress/Pioneer.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

/// Grades 1 and 2 of 200 points each; grade 3 is the last.
class Tiers final : public IPioneerProvider {
public:
    Yaml::PioneerCostExchangeRate Exchange{.Grade = 1,
                                           .Rates = {{.Paid = false, .Point = 100, .Rate = 1.0f},
                                                     {.Paid = true, .Point = 40, .Rate = 0.8f},
                                                     {.Paid = false, .Point = -1, .Rate = 0.5f}}};
    const Yaml::PioneerCostExchangeRate* GetPioneerCostExchangeRate(int grade) const override {
        return grade >= 1 && grade <= 3 ? &Exchange : nullptr;
    }
    int GetNextGradePoint(int grade) const override { return grade < 3 ? 200 : 0; }
};

} // namespace

TEST(PioneerPointCalculator, SpendsTheCostTierByTierAndIntoTheNextGrade) {
    const Tiers tiers;
    struct Case {
        const char* What;
        float Cost;
        bool Paid;
        int Grade;
        float Points, Rate;
    };
    const std::vector<Case> cases{
        {"within the first tier's allowance", 60, false, 1, 60, 1.0f},
        {"past it, the unlimited tier at half", 150, false, 1, 125, 0.5f},
        {"the paid tier only with the amplifier", 130, true, 1, 124, 0.8f},
        // 100 at 1.0 and 100 at 0.5 reach grade 2 for 300, whose counters start afresh with the 20 left.
        {"into the next grade", 320, false, 2, 20, 1.0f},
        {"through the next grade's first tier", 550, false, 2, 175, 0.5f},
    };
    for (const Case& test : cases) {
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
    grade = 7;
    EXPECT_EQ(PioneerPointCalculator::Run(exchanged, grade, points, false, 500, &tiers), 0);
    EXPECT_EQ(points, 0);
}

} // namespace Tarvish::Testing

#include "data/util/Loader.h"
#include "logic/estates/EstateSystem.h"
#include "logic/items/ItemData.h"
#include "ui/screens/map/sailing/PioneerGradeManageGroup.h"

namespace Tarvish::Testing {

TEST(PioneerGradeManageGroup, SendsOnlyTradableMaterialWithinTheGradesLevel) {
    Yaml::Util::Loader::Load();
    EstateSystem::Instance()->OnPioneerGradeInfo({.Grade = 2, .CurrentAccessLevel = 20});
    const auto item = [](float cost, bool tradable, int materialLevel) {
        ItemData data;
        Messages::Item record{.Id = "i", .Prototype = "plank", .Level = 1, .Size = 1};
        record.PioneerCost = cost;
        record.Tradable = tradable;
        if (materialLevel > 0) record.Tags = {{"pioneering_material", materialLevel}};
        data.Set(record);
        return data;
    };
    EXPECT_EQ(PioneerGradeManageGroup::GetNotUsableMsg(nullptr), std::nullopt);
    const ItemData sendable = item(30, true, 10);
    EXPECT_EQ(PioneerGradeManageGroup::GetNotUsableMsg(&sendable), std::nullopt);
    for (const ItemData& refused : {item(0, true, 10), item(30, false, 10), item(30, true, 25), item(30, true, 0)})
        EXPECT_NE(PioneerGradeManageGroup::GetNotUsableMsg(&refused), std::nullopt);
}

TEST(PioneerGradeManageGroup, NamesTheMostGuardedItemOfALot) {
    ItemData plain, guarded;
    plain.Name = "plank";
    guarded.Name = "rope";
    guarded.SafeLevel = SafeLevel::Locked;
    EXPECT_NE(PioneerGradeManageGroup::ConfirmText({&plain, &guarded}).find("rope"), std::string::npos);
    EXPECT_NE(PioneerGradeManageGroup::ConfirmText({&plain}).find("plank"), std::string::npos);
}

TEST(PioneerGradeManageGroup, NamesAnItemWithoutANameOfItsOwnByItsPrototype) {
    ItemData unnamed;
    unnamed.PrototypeName = "plank";
    EXPECT_NE(PioneerGradeManageGroup::ConfirmText({&unnamed}).find("<em>plank</em>"), std::string::npos);
}

} // namespace Tarvish::Testing
