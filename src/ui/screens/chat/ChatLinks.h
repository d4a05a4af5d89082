// What a link in a chat line may open. Lines come from other players, so a link opens only the screens that chat
// itself links to, and a web address only after the player has seen whose site it is and agreed.
#pragma once

#include "core/maths/Point2.h"

#include <string>
#include <string_view>

namespace Tarvish::ChatLinks {

/// The tribe invitation that chat sends: "ui://Clan/Join/" and the tribe's id.
inline constexpr std::string_view ClanJoinPrefix = "ui://Clan/Join/";
/// A shared music sheet: "ui://Music/Import/" and the sheet's id. Importing asks the player first.
inline constexpr std::string_view MusicImportPrefix = "ui://Music/Import/";

/// The `ui://` links that chat carries.
bool IsChatUri(std::string_view link);
/// The target of a link record: its "link" parameter, or the whole text when it has no parameters.
std::string TargetOf(std::string_view link);
/// The point of the map that a shared pin marks. Its tile travels as two unsigned 16-bit numbers, which stand for
/// signed ones.
Vector2 PinPoint(Point2 tile);
/// Opens what chat carries; asks before a web address; ignores anything else.
void Open(const std::string& target);

} // namespace Tarvish::ChatLinks
