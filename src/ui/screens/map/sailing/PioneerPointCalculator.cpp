/*
 * Turns item cost into pioneer points by walking a grade's tiers in table order and moving up a
 * grade whenever its points are filled. Run works directly on the caller's counters, grade and
 * points, so a caller that only wants a preview must pass copies.
 */
#include "ui/screens/map/sailing/PioneerPointCalculator.h"

#include "data/progress/Pioneer.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

namespace {

class TableProvider final : public IPioneerProvider {
public:
    // Without a loaded table there are no tiers and no next grade, which makes Run return 0.
    const Yaml::PioneerCostExchangeRate* GetPioneerCostExchangeRate(int grade) const override {
        const auto* table = Yaml::Pioneer::Instance();
        return table ? table->GetPioneerCostExchangeRate(grade) : nullptr;
    }
    int GetNextGradePoint(int grade) const override {
        const auto* table = Yaml::Pioneer::Instance();
        return table ? table->GetNextGradePoint(grade) : 0;
    }
};

bool NearlyEqual(float a, float b) {
    return std::abs(a - b) <= 1e-5f * std::max({1.0f, std::abs(a), std::abs(b)});
}

} // namespace

namespace PioneerPointCalculator {

const IPioneerProvider& DefaultProvider() {
    static const TableProvider provider;
    return provider;
}

// Three limits apply: the tier's remaining allowance, the remaining cost at its rate, and the
// points missing to the next grade. With 50 left, cost 40 at rate 2 and 70 of 100 points, the
// least is 30; that uses 15 cost and leaves 25.
float CalcPoint(const Yaml::PioneerRate& tier, float exchanged, float& itemCost, float& gradePoints,
                int nextGradePoint) {
    const float points = std::min({tier.GetRemainPoint(exchanged), tier.Rate * itemCost,
                                   std::max(0.0f, static_cast<float>(nextGradePoint) - gradePoints)});
    const float used = tier.Rate > 0 ? points / tier.Rate : 0;
    // Snaps to zero so that rounding does not leave a sliver of cost to spend.
    itemCost = NearlyEqual(itemCost, used) ? 0 : itemCost - used;
    gradePoints += points;
    return points;
}

float Run(ExchangedPoints& exchanged, int& grade, float& gradePoints, bool paid, float itemCost,
          const IPioneerProvider* provider) {
    if (!provider) provider = &DefaultProvider();
    itemCost = std::max(0.0f, itemCost);
    while (true) {
        const auto* tiers = provider->GetPioneerCostExchangeRate(grade);
        if (!tiers) return 0;
        const int next = provider->GetNextGradePoint(grade);
        if (next < 1) return 0;
        float rate = 0;
        for (const Yaml::PioneerRate& tier : tiers->Rates) {
            if (tier.Paid && !paid) continue;
            const float before = exchanged.count(tier.Rate) ? exchanged[tier.Rate] : 0.0f;
            const float gained = CalcPoint(tier, before, itemCost, gradePoints, next);
            exchanged[tier.Rate] = before + gained;
            rate = tier.Rate;
            // Later tiers are reached only once this one's daily total has come up to its Point.
            if (before + gained < static_cast<float>(tier.Point)) break;
        }
        if (gradePoints < static_cast<float>(next)) return rate;
        exchanged.clear();
        // Surplus carries over: 120 points with 100 needed leave 20 in the next grade, and the
        // loop spends the remaining cost there.
        gradePoints -= static_cast<float>(next);
        ++grade;
    }
}

} // namespace PioneerPointCalculator

} // namespace Tarvish
