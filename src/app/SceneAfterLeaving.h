// The scene that leaving the island loads: the title, unless a developer asked for a test scene. Leaving loads it and
// sets the title again.
#pragma once

#include <string>

namespace Tarvish {

inline std::string SceneAfterLeaving = "Title";

} // namespace Tarvish
