// A profile shown centred stands in the middle of the screen, wherever an earlier showing of it stood.
#include "actors/player/PlayerInfo.h"
#include "engine/scene/Frame.h"
#include "support/client/IslandSession.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/social/PlayerInfoPopup.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

/// On an island, where the profile's figure has its model to show.
class PlayerInfoPopupPlacement : public IslandSession {};

TEST_F(PlayerInfoPopupPlacement, ShownCentredItStandsInTheMiddleAfterAShowingPlacedElsewhere) {
    LandPastTheCurtain();
    auto other = std::make_shared<PlayerInfo>();
    other->Valid = true;
    other->EntityId = "other";
    other->Name = "Mira";
    auto& profile = *UIManager::Popup()->Tooltip<PlayerInfoPopup>();
    const auto middle = [&] { return UIUtility::GetPosition(profile.Widget(), {0.5f, 0.5f}); };

    // As a caller that anchors it to a portrait leaves it.
    profile.Set(other);
    profile.Show();
    Pass(0.5);
    UIUtility::SetPosition(profile.Widget(), {-300, -200}, {0.5f, 0.5f});
    Pass(0.5);
    ASSERT_GT(glm::length(middle()), 100) << "moved away";
    profile.Hide();
    Pass(0.5);

    profile.Set(other);
    profile.ShowCentred();
    Pass(0.5);
    EXPECT_LT(glm::length(middle()), 1) << "in the middle, not at " << middle().x << ", " << middle().y;
}

} // namespace
} // namespace Tarvish::Testing
