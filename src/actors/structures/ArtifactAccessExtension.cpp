/*
 * Answers from the access settings' role table alone, refusing when in doubt.
 */
#include "actors/structures/ArtifactAccessExtension.h"

#include "net/messages/structures/ArtifactState.h"

namespace Tarvish::ArtifactAccessExtension {

bool CheckClanRole(const Messages::ArtifactAccess& access, int roleId) {
    // The table may be absent, and must not be searched then.
    if (!access.ClanMembers) return false;
    const auto found = access.ClanMembers->find(roleId);
    // A listed role can still be refused: 3 mapped to false gives false.
    return found != access.ClanMembers->end() && found->second;
}

} // namespace Tarvish::ArtifactAccessExtension
