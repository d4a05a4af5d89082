// Whom a structure's own access settings let in.
#pragma once

namespace Tarvish::Messages {
struct ArtifactAccess;
}

namespace Tarvish::ArtifactAccessExtension {

/// Whether the owning tribe's role of that id may use the structure; not when the settings name no such role.
bool CheckClanRole(const Messages::ArtifactAccess& access, int roleId);

} // namespace Tarvish::ArtifactAccessExtension
