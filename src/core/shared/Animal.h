// The states, ranks and tasks of animals.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Animal {

/// What an animal is doing, as shown over its head.
ENUM(AnimalStatus, Invalid = -1, Acting, AvoidCollide = 4, AvoidHot, Blow, Dead = 8, Eat, KnockDown, FoundBody, Battle,
     GiveUp, Groggy, Help, Hungry, Move, NotReachable, Peace, Runaway, RunwayNoticed, Sleep, Thirsty = 24, Scared,
     Alert);

ENUM(PetRank, Invalid = -1, D = 10, C, B, A, S);

/// What a pet does in a grow cage.
ENUM(PetTaskType, Invalid = -1, Production, Training);

} // namespace Tarvish::Shared::Animal
