// A journey is a function that plays the game: `JOURNEY(first_landing) { player.Click("Start"); ... }`.
#pragma once

#include "support/client/journey/Player.h"

#include <map>

#define JOURNEY(name)                                                                                                  \
    static void Journey_##name(::Tarvish::Testing::Player& player);                                                    \
    [[maybe_unused]] static const bool registered_##name =                                                             \
        ::Tarvish::Testing::Journeys().emplace(#name, Journey_##name).second;                                          \
    static void Journey_##name(::Tarvish::Testing::Player& player)

namespace Tarvish::Testing {

std::map<std::string_view, void (*)(Player&)>& Journeys();

/// Whether the game keeps running after the last step, so that the journey should not end by quitting.
bool WillStay();
/// What --rounds asks of a journey that repeats itself, or else its usual number.
int Rounds(int usual);
/// What --seed asks of a journey that plays at random.
unsigned Seed();

} // namespace Tarvish::Testing
