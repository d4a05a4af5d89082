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
/// What a tap on the widget would reach in its stead, somewhere inside it, by path; or nothing when it is in front
/// all over.
std::string WhatCovers(const Node& widget);
/// Every button of the bar that shows, and every button of the fight's corner beside it, in front all over.
void ExpectContextBarClear(Player& player);

} // namespace Tarvish::Testing::Road
