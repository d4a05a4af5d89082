// Saved worlds that journeys start from.
#pragma once

#include <string>

namespace Tarvish::Testing::SavedWorlds {

/// A saved world in the first slot that nobody has played yet, on that island (by default the one beside the home
/// waters' landing place), where the play guide begins from the start; its character, new too, bears the name.
void MakeNew(const std::string& terrainId = "pe10gr_1", const std::string& name = "Robin");

} // namespace Tarvish::Testing::SavedWorlds
