// The world map's column of ways out waits, unseen, for the licences that say which estates it leads to.
#include "engine/scene/Frame.h"
#include "support/client/IslandSession.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

using WorldMapButtons = IslandSession;

TEST_F(WorldMapButtons, ShowOnlyOnceTheEstateLicencesHaveCome) {
    LandPastTheCurtain();
    auto* worldMap = UIManager::FindScript<WorldMapGroup>();
    ASSERT_NE(worldMap, nullptr);
    const auto* column = worldMap->GetNode()->Find("Buttons");
    ASSERT_NE(column, nullptr);

    for (int opening = 0; opening < 2; ++opening) {
        worldMap->Open();
        // The licences are asked as the map opens; the local server answers them over its socket, a frame on.
        EXPECT_EQ(column->Get<UIWidget>()->GetAlpha(), 0) << "opening " << opening;
        Pass(1);
        EXPECT_EQ(column->Get<UIWidget>()->GetAlpha(), 1) << "opening " << opening;
        worldMap->Close();
        Pass(0.5);
    }
}

} // namespace
} // namespace Tarvish::Testing
