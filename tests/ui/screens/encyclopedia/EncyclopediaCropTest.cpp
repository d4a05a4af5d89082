#include "data/progress/Encyclopedia.h"
#include "data/util/Loader.h"
#include "ui/screens/encyclopedia/EncyclopediaCropWidget.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Shared::Encyclopedia::EncyclopediaType;
using testing::ElementsAre;

TEST(EncyclopediaCrop, ChosenTraitsLineUpFromTheLowestMasteryLevelWhateverTheRecordsOrder) {
    Yaml::Util::Loader::Load();
    const Yaml::EncyclopediaItem* corn = Yaml::EncyclopediaItems::Get(EncyclopediaType::Farming, "seed_corn");
    ASSERT_NE(corn, nullptr);
    const std::string yield = Yaml::EncyclopediaModifiersYaml::Get("crop_yield")->Icon;
    const std::string growTime = Yaml::EncyclopediaModifiersYaml::Get("crop_grow_time")->Icon;

    Messages::FarmingEncyclopediaData data;
    data.MasteryLevelToIndex = {{10, 1}, {5, 0}};
    EXPECT_THAT(EncyclopediaCropWidget::ChosenTraitIcons(*corn, data), ElementsAre(yield, growTime));

    // A choice out of the options, or at a level that offers none, is left out.
    data.MasteryLevelToIndex = {{10, 0}, {7, 0}, {5, 2}};
    EXPECT_THAT(EncyclopediaCropWidget::ChosenTraitIcons(*corn, data), ElementsAre(yield));
}

} // namespace
} // namespace Tarvish::Testing
