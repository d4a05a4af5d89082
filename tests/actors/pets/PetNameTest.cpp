#include "actors/pets/PetExtension.h"
#include "actors/pets/PetManager.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

std::string Repeated(std::string_view letter, std::size_t count) {
    std::string text;
    for (std::size_t index = 0; index < count; ++index) text += letter;
    return text;
}

// The rename box takes as long a name as the server may accept, counted in letters rather than bytes; only an empty
// name, or one longer than the box can hold, is refused here.
TEST(PetName, TheClientRefusesOnlyWhatTheRenameBoxCouldNotHold) {
    EXPECT_EQ(PetManager::MaxNameLength, 140u);
    const struct {
        std::string Name;
        bool Refused;
    } cases[] = {
        {"", true},
        {"   ", true},
        {"Clover", false},
        {Repeated("a", 13), false},
        {Repeated("클", 140), false},
        {Repeated("a", 141), true},
    };
    for (const auto& name : cases) {
        SCOPED_TRACE(name.Name.size());
        EXPECT_EQ(!PetManager::NameRefusal(name.Name).empty(), name.Refused);
    }
}

// A pet of a kind that this client's table lacks is still named, by its kind's number, and ranked like any other.
TEST(PetName, AnUnnamedPetOfAnUnknownKindIsNamedByItsNumber) {
    using Shared::Animal::PetRank;
    Messages::Pet pet{.EntityType = 65000, .Rank = PetRank::B};
    EXPECT_EQ(PetExtension::GetPetName(pet), "65000");
    EXPECT_EQ(PetExtension::GetPetName(pet, true), "[preset=circle_box?B] 65000");
    pet.Name = "Clover";
    EXPECT_EQ(PetExtension::GetPetName(pet), "Clover");
}

} // namespace
} // namespace Tarvish::Testing
