// The pet records as they cross the wire: ranks and reward kinds outside their ranges, the growth's ability maps,
// the lists that travel wrapped in a record of one field, and the fields that go out as nil or as an empty text.
#include "net/messages/pets/PetCages.h"
#include "net/messages/pets/PetCare.h"
#include "net/messages/pets/PetGrowth.h"
#include "net/messages/pets/Pets.h"
#include "net/messages/shop/RewardEffects.h"
#include "net/wire/MessagePacking.h"
#include "support/net/Wire.h"

#include <gmock/gmock.h>

namespace Tarvish::Messages {
namespace {

using namespace Testing;

TEST(PetRecords, ReadOutOfRangeValuesAsInvalid) {
    const std::string_view cases[][3] = {
        // A preview's rank keeps D to S and reads anything else as invalid.
        {"GetPreviewPet", "93 01 09 02", "93 01 ff 02"},
        {"GetPreviewPet", "93 01 0a 02", "93 01 0a 02"},
        {"GetPreviewPet", "93 01 0e 02", "93 01 0e 02"},
        {"GetPreviewPet", "93 01 0f 02", "93 01 ff 02"},
        // A reward kind keeps the gaps inside its range.
        {"PetLevelUpEffect", "95 06 c0 03 c3 c2", "95 06 c0 03 c3 c2"},
        {"PetLevelUpEffect", "95 12 c0 03 c3 c2", "95 12 c0 03 c3 c2"},
        {"PetLevelUpEffect", "95 18 c0 03 c3 c2", "95 ff c0 03 c3 c2"},
        {"PetLevelUpEffect", "95 fe c0 03 c3 c2", "95 ff c0 03 c3 c2"},
        {"PetTaskFinishedEffect", "93 18 a174 05", "93 ff a174 05"},
        // An ability past the last is invalid; a skill's rank is checked as a pet's is; a milestone's tag may be
        // missing.
        {"PetStatistics", "96 01 00 00 81 cd0143 ca3f800000 90 90", "96 01 00 00 81 ff ca3f800000 90 90"},
        {"PetStatistics", "96 01 00 00 80 91 94 02 03 c0 c2 92 92a173 09 92a174 0e",
         "96 01 00 00 80 91 94 02 03 c0 c2 92 92a173 ff 92a174 0e"},
        // A full cage of 255 places.
        {"GrowCage", "94 ccff 00 9190 80", "94 ccff 00 9190 80"},
    };
    for (const auto& [name, input, output] : cases)
        EXPECT_EQ(RoundTrip(name, input), ToHex(FromHex(output))) << name << " " << input;
}

TEST(PetRecords, TwoAbilitiesPastTheLastAreOneKeyTwice) {
    EXPECT_THAT(RoundTrip("PetStatistics", "96 01 00 00 82 cd0143 ca3f800000 cd0144 ca3f800000 90 90"),
                testing::Not(testing::StartsWith("96")));
}

TEST(PetRecords, GoOutInTheirOwnForms) {
    // A pet without a name or a cage writes nil in their places; its body values and growth carry no codes.
    EXPECT_THAT(ToHex(Packed(Pet{})), testing::StartsWith(ToHex(FromHex("9b a0 00 a0 c0 00 00 c2 c2 9e"))));
    EXPECT_THAT(ToHex(Packed(Pet{})), testing::EndsWith(ToHex(FromHex("96 00 00 00 80 90 90 c0"))));
    // Each list of pets is an array of one element that holds the list.
    EXPECT_EQ(ToHex(Packed(PetsInfo{})), ToHex(FromHex("93 9190 9190 00")));
    // The nested parts ignore the hint.
    EXPECT_EQ(ToHex(Packed(PetActiveSkill{"s", Shared::Pet::SkillRank::S}, true)), ToHex(FromHex("92 a173 0e")));
    EXPECT_EQ(ToHex(Packed(MilestoneInfo{}, true)), ToHex(FromHex("94 00 00 c0 c2")));
    EXPECT_EQ(ToHex(Packed(GetGrazedPets{}, true)), ToHex(FromHex("91 ce01c86cb0")));
    EXPECT_EQ(ToHex(Packed(GetGrazedPets{})), ToHex(FromHex("90")));
    // A draw without a tag writes an empty text, one without a reward nil.
    EXPECT_THAT(ToHex(Packed(MilestoneResult{})), testing::StartsWith(ToHex(FromHex("95 a0 80 80 c0"))));
    EXPECT_EQ(ToString(GetGrazedPets{}), "<GetGrazedPets>");
}

} // namespace
} // namespace Tarvish::Messages
