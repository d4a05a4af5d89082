// The context action bar's buttons, for journeys that act without a target: found by their code, and clicked once
// nothing covers them.
#pragma once

#include "core/shared/System.h"
#include "support/client/journey/Player.h"

namespace Tarvish {
class ContextActionGroupBase;
}

namespace Tarvish::Testing::Road {

using Shared::System::Interaction;

ContextActionGroupBase& ContextBar();
/// The button of that code while it shows, or null.
Node* ContextButton(Interaction code);
/// Once nothing covers it, such as the curtain of a teleport.
void AwaitContextButton(Player& player, Interaction code);
void ClickContextButton(Player& player, Interaction code);

} // namespace Tarvish::Testing::Road
