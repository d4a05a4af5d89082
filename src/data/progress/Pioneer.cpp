/*
 * Answers questions about pioneer grades from the loaded tables: points left, points to the next
 * grade, and the grade a region asks for.
 */
#include "data/progress/Pioneer.h"

#include "core/collections/Collections.h"
#include "data/util/TableRegistry.h"

#include <algorithm>
#include <limits>

namespace Tarvish::Yaml {

REGISTER_TABLE(Pioneer, "/assets/pioneer");
REGISTER_TABLE(PioneerGradeRewards, "/assets/pioneer_grade_rewards");

float PioneerRate::GetRemainPoint(float exchanged) const {
    // Finite, so that callers can still add to it.
    constexpr float Unlimited = std::numeric_limits<float>::max() / 2;
    // With Point 100, 30 exchanged leaves 70, and 130 leaves 0 rather than -30.
    return Point < 0 ? Unlimited : std::max(0.0f, static_cast<float>(Point) - exchanged);
}

const PioneerCostExchangeRate* Pioneer::GetPioneerCostExchangeRate(int grade) const {
    const auto found = std::ranges::find(DailyCostExchangeRate, grade, &PioneerCostExchangeRate::Grade);
    return found != DailyCostExchangeRate.end() ? &*found : nullptr;
}

int Pioneer::GetNextGradePoint(int grade) const {
    const int* points = Collections::TryGet(GradePoint, grade + 1);
    return points ? *points : 0;
}

// Takes the first row whose limit reaches the factor, so rows must ascend. With [1, 10] and [2,
// 20], factor 15 gives 2; factor 25 exceeds every limit and keeps the last grade, also 2.
int Pioneer::GetAcceptableGrade(int unstableFactor) const {
    if (unstableFactor < 1) return 0;
    int grade = 0;
    for (const std::vector<int>& row : RegionAccess) {
        if (row.size() < 2) continue;
        grade = row[0];
        if (row[1] >= unstableFactor) break;
    }
    return grade;
}

} // namespace Tarvish::Yaml
