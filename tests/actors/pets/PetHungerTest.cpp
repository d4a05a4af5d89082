#include "actors/pets/PetAI.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

// Empty is too hungry to ride; at the battle share or below, too hungry to fight; above it, well.
TEST(PetHunger, TheGaugeSaysWhatThePetWillDo) {
    constexpr float Battle = 0.3f;
    const struct {
        float Value;
        PetAI::HungryState Expected;
    } cases[] = {{0, PetAI::HungryState::NoRide},      {-1, PetAI::HungryState::NoRide},
                 {0.1f, PetAI::HungryState::NoBattle}, {30, PetAI::HungryState::NoBattle},
                 {30.01f, PetAI::HungryState::Good},   {100, PetAI::HungryState::Good}};
    for (const auto& each : cases)
        EXPECT_EQ(PetAI::HungryStateOf(each.Value, 100, Battle), each.Expected) << each.Value;
}

} // namespace
} // namespace Tarvish
