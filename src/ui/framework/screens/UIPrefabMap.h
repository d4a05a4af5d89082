// Which screen templates a scene has. There is no list: a template under ui/screens/ says so itself, with
// scenes="main prologue" on its root. On the PC interface NAME_PC takes the place of NAME, unless that adds
// "mobile-only"; the mobile interface skips every NAME_PC.
#pragma once

#include "engine/reflect/Enum.h"

#include <string>
#include <vector>

namespace Tarvish::UIPrefabMap {

ENUM(Type, Mobile, PC);
/// PrologueAdditional holds the screens that only the prologue has; they are created after its others.
ENUM(Category, Main, Title, Prologue, PrologueAdditional);

/// Template names, in order of their last part.
std::vector<std::string> GetUIList(Type type, Category category);

// For the platform's interface.
std::vector<std::string> GetMain();
std::vector<std::string> GetTitle();
std::vector<std::string> GetPrologue();

} // namespace Tarvish::UIPrefabMap
