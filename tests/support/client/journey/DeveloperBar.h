// The developer bar of debug builds, turned on from the settings as a developer does, for journeys that use its
// console.
#pragma once

#include "support/client/journey/Player.h"

namespace Tarvish::Testing::Road {

/// The settings' switch for the developer screens turned on, and the bar waited for.
void ShowDeveloperBar(Player& player);

} // namespace Tarvish::Testing::Road
