// Puts some of the game's own screens under a screen manager, without the rest, which may want a session.
#pragma once

#include <initializer_list>
#include <string_view>

namespace Tarvish::Testing {

/// Each is the start of a path under ui/screens/, such as "messagebox/".
void StartScreens(std::initializer_list<std::string_view> wanted);

} // namespace Tarvish::Testing
