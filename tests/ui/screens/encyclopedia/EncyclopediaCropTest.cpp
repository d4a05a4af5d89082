/*
 * Checks what the encyclopedia shows of a crop: the icons of its chosen traits, its own picture,
 * and the text of its needs. Traits and needs are computed by static functions that take their
 * data directly, so those tests open no screen. The pictures are compared by where they lie in the
 * sprite atlases, which calls for the encyclopedia's screens to be started first. The tests of
 * traits and pictures read the real tables, so they follow changes to the corn and the pumpkin
 * there.
 */
#include "core/json/Json.h"
#include "data/items/Crops.h"
#include "data/progress/Encyclopedia.h"
#include "data/util/Loader.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "ui/screens/encyclopedia/EncyclopediaCropWidget.h"
#include "ui/screens/encyclopedia/FarmingEncyclopediaPopup.h"
#include "ui/toolkit/widgets/UISpriteManager.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Shared::Encyclopedia::EncyclopediaType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(EncyclopediaCrop, ChosenTraitsLineUpFromTheLowestMasteryLevelWhateverTheRecordsOrder) {
    Yaml::Util::Loader::Load();
    const Yaml::EncyclopediaItem* corn = Yaml::EncyclopediaItems::Get(EncyclopediaType::Farming, "seed_corn");
    ASSERT_NE(corn, nullptr);
    const std::string yield = Yaml::EncyclopediaModifiersYaml::Get("crop_yield")->Icon;
    const std::string growTime = Yaml::EncyclopediaModifiersYaml::Get("crop_grow_time")->Icon;

    Messages::FarmingEncyclopediaData data;
    // Each pair is a mastery level and the index of the option chosen at it. The higher level is
    // put first on purpose: level 5 gives the yield and level 10 the growth time, and the icons
    // must come out in that order.
    data.MasteryLevelToIndex = {{10, 1}, {5, 0}};
    EXPECT_THAT(EncyclopediaCropWidget::ChosenTraitIcons(*corn, data), ElementsAre(yield, growTime));

    // A choice out of the options, or at a level that offers none, is left out.
    data.MasteryLevelToIndex = {{10, 0}, {7, 0}, {5, 2}};
    EXPECT_THAT(EncyclopediaCropWidget::ChosenTraitIcons(*corn, data), ElementsAre(yield));
}

// Each crop is pictured as itself, in a picture that its row dyes, on the encyclopedia's page and in its entry alike:
// the pumpkin once borrowed the apple that stands for food in the bag, the feeding and the eatable tag, and the corn
// the wheat's ear.
TEST(EncyclopediaCrop, EachCropIsPicturedAsItselfNotAsAnotherThing) {
    Yaml::Util::Loader::Load();
    StartScreens({"encyclopedia/"});
    UISpriteManager& sprites = *UISpriteManager::Instance();
    // A picture is known by its atlas and its rectangle in it, so two names for the same picture
    // compare equal. An unknown name gives a null atlas and zeros.
    const auto place = [&](const std::string& icon) {
        const auto found = sprites.TryGet(icon);
        return found ? std::tuple(found->Atlas.get(), found->Data->X, found->Data->Y, found->Data->Width,
                                  found->Data->Height)
                     : std::tuple(static_cast<SpriteAtlas*>(nullptr), 0, 0, 0, 0);
    };
    for (const auto& [crop, other] :
         {std::pair{"seed_pumpkin", "icon_tag_eatable"}, {"seed_corn", "icon_crop_wheat"}}) {
        const Yaml::CropInfo* row = Yaml::CropData::Get(crop);
        ASSERT_NE(row, nullptr) << crop;
        // Asked first, because an icon that does not exist would also differ from the other
        // picture and pass the next check.
        EXPECT_NE(std::get<0>(place(row->Icon)), nullptr) << crop << "'s icon " << row->Icon;
        EXPECT_NE(place(row->Icon), place(other)) << crop << "'s icon " << row->Icon << " is the picture of " << other;
    }
}

TEST(EncyclopediaCrop, ACropsEntryNamesOnlyTheNeedsThatItHas) {
    // Builds a crop from just the fields in the JSON, so that each case states its needs and
    // leaves the rest at their defaults.
    const auto needs = [](std::string_view json) {
        return FarmingEncyclopediaPopup::CropInfoText(Json::Read<Yaml::CropInfo>(json).value());
    };
    // Water set to "level" follows the crop's level, so with a highest level of 5 it reads 1~5,
    // while the fertilizer's fixed "2" reads as it stands.
    const std::string all = needs(R"({"grows_until": "60", "required_water": "level", "required_fertilizer": "2",
                                      "max_level": 5})");
    EXPECT_THAT(all, HasSubstr("encyclopedia_info_1][-] 1~5")) << "water, which grows with the level";
    EXPECT_THAT(all, HasSubstr("encyclopedia_info_2][-] 2   <bar/>   "));
    EXPECT_THAT(all, HasSubstr("<help>")) << "the note on needs that grow with the level";

    const std::string dry = needs(R"({"grows_until": "60", "required_fertilizer": "2"})");
    EXPECT_THAT(dry, Not(HasSubstr("encyclopedia_info_1"))) << "no water for a crop that needs none";
    // The fertilizer comes straight after the opening of the box, so the missing water leaves no
    // gap or bar in front of it.
    EXPECT_THAT(dry, StartsWith("[preset=round_box?   [af8a59][icon=encyclopedia_info_2][-] 2   <bar/>   "));
    EXPECT_THAT(dry, Not(HasSubstr("<help>")));
    // With no needs even the box around them is left out, and the text is wholly empty.
    EXPECT_EQ(needs("{}"), "") << "nothing to name";
}

} // namespace
} // namespace Tarvish::Testing
