// What a grow cage's record says of one pet's task.
#pragma once

#include "net/messages/pets/PetCages.h"

#include <optional>
#include <string>

namespace Tarvish::GrowCageExtension {

/// The task of that pet; none when the cage keeps no task for it.
inline std::optional<Messages::TaskStatus> GetTaskStatus(const Messages::GrowCage& cage, const std::string& petId) {
    const auto found = cage.Tasks.find(petId);
    if (found == cage.Tasks.end()) return std::nullopt;
    return found->second;
}

} // namespace Tarvish::GrowCageExtension
