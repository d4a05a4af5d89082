// The gallery's own character as the character screen shows it: Robin at level 12, with powers and abilities.
#pragma once

namespace Tarvish {
class CharacterInfoGroup;
}

namespace Tarvish::Gallery {

/// Hands the character's numbers to the screen's column and shows its portrait and name there.
void ShowSampleCharacter(CharacterInfoGroup& screen);

} // namespace Tarvish::Gallery
