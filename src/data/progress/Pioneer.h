// Pioneer grades: the points they take, how spending turns into points, and what each grade opens.
#pragma once

#include "core/text/Gettext.h"
#include "data/util/Singleton.h"
#include "engine/base/OrderedMap.h"

#include <vector>

namespace Tarvish::Yaml {

struct PioneerRate {
    bool Paid = false; ///< Counts only for paid spending.
    int Point = 0;     ///< The most points that this rate gives; negative for no limit.
    float Rate = 0;
    SNAKE_FIELDS(Paid, Point, Rate)

    float GetRemainPoint(float exchanged) const;
};

struct PioneerCostExchangeRate {
    int Grade = 0;
    std::vector<PioneerRate> Rates; ///< In the order in which they apply.
    SNAKE_FIELDS(Grade, Rates)
};

struct Pioneer : Util::Singleton<Pioneer> {
    std::vector<PioneerCostExchangeRate> DailyCostExchangeRate;
    OrderedMap<int, int> GradePoint;            ///< The points needed to reach each grade from the one below.
    std::vector<std::vector<int>> RegionAccess; ///< [grade, highest unstable factor], ascending.
    SNAKE_FIELDS(DailyCostExchangeRate, GradePoint, RegionAccess)

    const PioneerCostExchangeRate* GetPioneerCostExchangeRate(int grade) const;
    /// 0 at the highest grade.
    int GetNextGradePoint(int grade) const;
    /// The grade that a route of this unstable factor asks for.
    int GetAcceptableGrade(int unstableFactor) const;
};

struct PioneerGradeRewardText {
    Gettext After;
    Gettext Before;
    SNAKE_FIELDS(After, Before)
};

struct PioneerGradeReward {
    int Grade = 0;
    PioneerGradeRewardText Texts;
    SNAKE_FIELDS(Grade, Required(Texts))
};

struct PioneerGradeRewards : Util::Singleton<PioneerGradeRewards> {
    std::vector<PioneerGradeReward> Rewards;
    SNAKE_FIELDS(Required(Rewards))
};

} // namespace Tarvish::Yaml
