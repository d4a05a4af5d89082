// The farming page names its category as the tables stand when it shows, not as they stood when it was made.
#include "ui/screens/encyclopedia/EncyclopediaFarmingPage.h"
#include "core/text/LocalizeSystem.h"
#include "data/util/Loader.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

TEST(EncyclopediaFarmingPage, NamesItsCategoryInTheLanguageThatTheTablesWereLastReadIn) {
    LocalizeSystem::SetLocale("ko_KR");
    Yaml::Util::Loader::Load();
    Node& screen = *Templates::Instantiate("ui/screens/encyclopedia/EncyclopediaGroup");
    RunFrames(1);
    auto& page = *screen.GetInChildren<EncyclopediaFarmingPage>(Inactive::Include);
    const auto title = [&] { return page.GetNode()->Find("Title")->Get<UILabel>()->GetText(); };
    page.Show();
    EXPECT_EQ(title(), "농사");

    // Tables are translated as they are read: read again in English under the page, they name it so.
    LocalizeSystem::SetLocale("en_US");
    Yaml::Util::Loader::Load();
    page.Show();
    EXPECT_EQ(title(), "Farming");
}

} // namespace
} // namespace Tarvish::Testing
