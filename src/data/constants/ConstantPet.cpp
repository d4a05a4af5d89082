#include "data/constants/ConstantPet.h"

#include "data/pets/Pets.h"
#include "net/messages/pets/PetCages.h"

#include <algorithm>

namespace Tarvish::Yaml {

float ConstantPet::GetDomesticationProbability(float maxProbability, float current, const AttributeSum& food) const {
    return DomesticateProbability.Evaluate<float>(
        WithFood({{"max_prob", maxProbability}, {"current_prob", current}}, food));
}

std::optional<double> ConstantPet::GetDomesticationEndTime(const Messages::DomesticationInfo& info,
                                                           const AttributeSum& food) const {
    if (DomesticateTime.IsEmpty()) return std::nullopt;
    const Formula::Arguments state{{"starts_at", info.DomesticateSince},
                                   {"total_time", info.TotalTime},
                                   {"ends_at", info.DomesticateUntil},
                                   {"decrease_limit", DomesticateDecreaseLimit}};
    return DomesticateTime.Evaluate<double>(WithFood(state, food));
}

std::optional<double> ConstantPet::GetTaskEndTime(const Messages::TaskStatus& status, const AttributeSum& food) const {
    const PetTask* task = PetTasks::Get(status.TaskId);
    if (TaskTime.IsEmpty() || !task) return std::nullopt;
    const Formula::Arguments state{{"since", status.Since}, {"total_time", task->Duration}, {"until", status.Until}};
    return TaskTime.Evaluate<double>(WithFood(state, food));
}

bool ConstantPet::IsDomesticationTimeFullyModified(const Messages::DomesticationInfo& info) const {
    return IsDomesticationTimeFullyModified(info, info.DomesticateUntil);
}

bool ConstantPet::IsDomesticationTimeFullyModified(const Messages::DomesticationInfo& info, double endTime) const {
    return info.DomesticationInProgress &&
           DomesticateDecreaseLimit >= (endTime - info.DomesticateSince) / info.TotalTime;
}

std::vector<std::string> ConstantPet::GetDomesticationParameters() const {
    std::vector<std::string> names;
    for (const Formula* formula : {&DomesticateTime, &DomesticateProbability}) {
        for (const std::string& name : formula->ParameterNames()) {
            if (PerformanceReference.contains(name) && std::ranges::find(names, name) == names.end())
                names.push_back(name);
        }
    }
    return names;
}

Formula::Arguments ConstantPet::WithFood(Formula::Arguments arguments, const AttributeSum& food) const {
    for (const auto& [parameter, attributes] : PerformanceReference) {
        double sum = 0;
        for (const std::string& attribute : attributes) sum += food ? food(attribute) : 0;
        arguments.emplace_back(parameter, sum);
    }
    return arguments;
}

} // namespace Tarvish::Yaml
