#include "core/json/Json.h"
#include "core/text/LocalizeSystem.h"
#include "net/messages/items/Items.h"
#include "offline/world/Cheats.h"
#include "offline/world/CropYaml.h"
#include "offline/world/PerformanceYaml.h"
#include "offline/world/ShippedTable.h"

#include <gmock/gmock.h>

namespace Tarvish::Offline {
namespace {

using testing::ElementsAre;

// The keys under a prototype are of free choice: the first in the file counts, whatever its name.
TEST(ShippedTables, OnlyAPrototypesFirstRowInTheFileCounts) {
    const auto crops = Json::Read<RowsByPrototype<Crop>>(R"({
        "seed_carrot": {"zeta": {"grown_looks": ["carrot_a", "carrot_b"]}, "alpha": {"grown_looks": ["carrot_c"]}},
        "seed_none": {}
    })");
    ASSERT_TRUE(crops);
    const Crop* carrot = FirstRow(*crops, "seed_carrot");
    ASSERT_TRUE(carrot);
    EXPECT_THAT(carrot->GrownLooks, ElementsAre("carrot_a", "carrot_b"));
    EXPECT_EQ(FirstRow(*crops, "seed_none"), nullptr) << "a prototype without rows";
    EXPECT_EQ(FirstRow(*crops, "seed_beet"), nullptr) << "a prototype not in the file";

    // An add-on whose first row names no model is still an add-on.
    const auto addOns = Json::Read<RowsByPrototype<PerformanceYaml::AddOn>>(
        R"({"door_oak": {"plain": {}, "carved": {"add_on_model_key": "door_carved"}}})");
    ASSERT_TRUE(addOns);
    const PerformanceYaml::AddOn* door = FirstRow(*addOns, "door_oak");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->AddOnModelKey, "");
}

// Its texts are translated as they are read: a change of language reads the table again, and a row held from before
// stays as it was.
TEST(ShippedTables, AChangeOfLanguageReadsTheTableAgain) {
    const std::string before = LocalizeSystem::Locale();
    LocalizeSystem::SetLocale("ko_KR");
    const PerformanceYaml::Rein* korean = PerformanceYaml::GetRein("reins_mossback");
    ASSERT_TRUE(korean);
    EXPECT_EQ(korean->PetName.ToString(), "이끼등");

    LocalizeSystem::SetLocale("en_US");
    const PerformanceYaml::Rein* english = PerformanceYaml::GetRein("reins_mossback");
    ASSERT_TRUE(english);
    EXPECT_EQ(english->PetName.ToString(), "Mossback");
    EXPECT_EQ(korean->PetName.ToString(), "이끼등");
    // The pet that the local server puts in new reins is named in the new language.
    EXPECT_EQ(Cheats::PetOfReins(Messages::Item{.Prototype = "reins_tuftling"})->Name, "Tuftling");

    // Back again: the same language as before reads nothing anew.
    LocalizeSystem::SetLocale("en_US");
    EXPECT_EQ(PerformanceYaml::GetRein("reins_mossback"), english);
    if (before.empty())
        LocalizeSystem::Unload();
    else
        LocalizeSystem::SetLocale(before);
}

} // namespace
} // namespace Tarvish::Offline
