// The rules by which the client predicts what feeding does to a taming or to a pet's task.
#pragma once

#include "data/util/Formula.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Fields.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct DomesticationInfo;
struct TaskStatus;
} // namespace Tarvish::Messages

namespace Tarvish::Yaml {

struct Battle {
    float HungryRatioEnterBattle = 0;
    SNAKE_FIELDS(Required(HungryRatioEnterBattle))
};

struct ConstantPet {
    /// Sums one float attribute over the items being fed. Left empty, nothing is being fed.
    using AttributeSum = std::function<double(const std::string& attribute)>;

    Formula DomesticateProbability;
    Formula DomesticateTime;
    Formula TaskTime;
    Yaml::Battle Battle;
    float DomesticateDecreaseLimit = 0; ///< The smallest share of its time to which a taming can be cut.
    OrderedMap<std::string, std::vector<std::string>> PerformanceReference; ///< Item attributes by formula parameter.
    std::vector<std::string> ReinifyTags;
    OrderedMap<int, std::vector<std::vector<int>>> MilestoneLevel;
    float DefaultFeedEnergy = 0;
    SNAKE_FIELDS(Required(DomesticateProbability), Required(DomesticateTime), Required(TaskTime), Required(Battle),
                 Required(DomesticateDecreaseLimit), Required(PerformanceReference), Required(ReinifyTags),
                 Required(MilestoneLevel), Required(DefaultFeedEnergy))

    float GetDomesticationProbability(float maxProbability, float current, const AttributeSum& food = {}) const;
    std::optional<double> GetDomesticationEndTime(const Messages::DomesticationInfo& info,
                                                  const AttributeSum& food = {}) const;
    std::optional<double> GetTaskEndTime(const Messages::TaskStatus& status, const AttributeSum& food = {}) const;

    /// Whether the taming is already as short as feeding can make it.
    bool IsDomesticationTimeFullyModified(const Messages::DomesticationInfo& info) const;
    bool IsDomesticationTimeFullyModified(const Messages::DomesticationInfo& info, double endTime) const;

    /// The keys of `PerformanceReference` that the two taming formulas use.
    std::vector<std::string> GetDomesticationParameters() const;

private:
    Formula::Arguments WithFood(Formula::Arguments arguments, const AttributeSum& food) const;
};

} // namespace Tarvish::Yaml
