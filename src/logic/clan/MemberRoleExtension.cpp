/*
 * Decides by user type, not by name, whether a role is the superuser's, and builds the shown name
 * from it.
 */
#include "logic/clan/MemberRoleExtension.h"

#include "core/text/L10N.h"
#include "net/messages/clan/Clan.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish::MemberRoleExtension {

bool IsSuperuser(const Messages::MemberRole& role) {
    return role.UserType == Shared::Clan::UserType::Root;
}

std::string GetName(const Messages::MemberRole& role) {
    // Escaping comes before the crown is added; done afterwards, it would also escape the crown's
    // own markup.
    const std::string name = EscapeMarkup(role.Name.value_or(""));
    return IsSuperuser(role) ? L10N::T::Format("{0} <em>[icon=crown]</em>", name) : name;
}

} // namespace Tarvish::MemberRoleExtension
