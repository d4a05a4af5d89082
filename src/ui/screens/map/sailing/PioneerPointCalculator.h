// The day's exchange of pioneering material into pioneer points: each grade's rate tiers convert item cost into points
// up to their daily allowances, and points beyond a grade carry on into the next one with fresh counters.
#pragma once

#include "engine/base/OrderedMap.h"

namespace Tarvish::Yaml {
struct PioneerCostExchangeRate;
struct PioneerRate;
} // namespace Tarvish::Yaml

namespace Tarvish {

/// Where the exchange reads the tiers and the grades' points; the pioneer table by default.
class IPioneerProvider {
public:
    virtual ~IPioneerProvider() = default;
    /// None for a grade without tiers.
    virtual const Yaml::PioneerCostExchangeRate* GetPioneerCostExchangeRate(int grade) const = 0;
    /// Below 1 at the last grade.
    virtual int GetNextGradePoint(int grade) const = 0;
};

namespace PioneerPointCalculator {

using ExchangedPoints = OrderedMap<float, float>;

const IPioneerProvider& DefaultProvider();

/// Spends `itemCost` over the tiers from the given state, which it updates; the rate of the last tier used, 0 when
/// none could be.
float Run(ExchangedPoints& exchanged, int& grade, float& gradePoints, bool paid, float itemCost,
          const IPioneerProvider* provider = nullptr);
/// What one tier gives of the remaining cost, which it lessens.
float CalcPoint(const Yaml::PioneerRate& tier, float exchanged, float& itemCost, float& gradePoints,
                int nextGradePoint);

} // namespace PioneerPointCalculator

} // namespace Tarvish
