// The names and descriptions of the rights that an estate gives its audiences, in the words of its owner's kind.
#pragma once

#include "core/shared/Estate.h"

#include <string>

namespace Tarvish::Logic::Estate::Util {

/// Empty for an owner kind whose estates have no rights to set.
std::string GetName(Shared::Estate::OwnerType owner, Shared::Estate::AccessRights right);
std::string GetDescription(Shared::Estate::OwnerType owner, Shared::Estate::AccessRights right);

} // namespace Tarvish::Logic::Estate::Util
