// What a tribe's role is shown as, and whether it is the role above all rules.
#pragma once

#include <string>

namespace Tarvish::Messages {
struct MemberRole;
}

namespace Tarvish::MemberRoleExtension {

/// The founder's role: it holds every right, and nobody may take one from it.
bool IsSuperuser(const Messages::MemberRole& role);
/// The role's name, which its tribe chose and so carries no markup of theirs; the superuser's wears a crown.
std::string GetName(const Messages::MemberRole& role);

} // namespace Tarvish::MemberRoleExtension
