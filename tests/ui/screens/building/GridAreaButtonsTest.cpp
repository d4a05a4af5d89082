// The buttons that stand over areas on the ground take a tap as theirs, but a drag begun on one is the world's.
#include "actors/player/PlayerBehavior.h"
#include "app/platform/Platform.h"
#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "support/client/IslandSession.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/building/GridAreaViewer.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace Tarvish::Testing {
namespace {

// Touch and walking advance only with stepped frames, so every wait in this test goes through
// here.
void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

// The caption has to match in full, and a button on an inactive node does not count; null when
// there is none.
const SelectableButton* ShownButton(std::string_view caption) {
    for (const SelectableButton* button : Scene::FindAll<SelectableButton>())
        if (button->GetNode()->IsActive() && button->GetText() == caption) return button;
    return nullptr;
}

/// On a phone, where a finger on the ground walks the player.
class GridAreaButtons : public IslandSession {
protected:
    void SetUp() override {
        // Installed before the session is set up, so that the session starts as on a phone, and
        // taken away only after it has ended.
        Platform::Install(std::make_unique<Platform_Android>());
        IslandSession::SetUp();
    }
    void TearDown() override {
        IslandSession::TearDown();
        Platform::Install(nullptr);
    }

    /// A finger put down there, moved a little way in even steps, held, and lifted.
    static void Swipe(Vector2 from, Vector2 way) {
        Input::Inject::Finger(0, from, true);
        Pass(0.1);
        // A way of 80 is covered in ten moves of 8, one per frame, so the finger is seen to travel
        // rather than to jump.
        for (int step = 1; step <= 10; ++step) {
            Input::Inject::Finger(0, from + way * (static_cast<float>(step) / 10), true);
            Pass(0.05);
        }
        // Held down at the end, which gives the player time to walk a measurable distance.
        Pass(1);
        Input::Inject::Finger(0, from + way, false);
        Pass(0.3);
    }
};

TEST_F(GridAreaButtons, TakeATapButLeaveADragToTheWorld) {
    LandPastTheCurtain();
    std::vector<Point2> selected;
    auto area = std::make_shared<RectGridArea>();
    // Two tiles away on both axes, so the button's area is not under the player.
    area->Tile = Me().CurrentTile() + Point2(2, 2);
    area->Size = {1, 1};
    area->ButtonText = "Here";
    // Collects every selection, so both an unwanted one from the drag and a repeated one from the
    // tap would show.
    area->OnSelect = {&Me(), [&](Point2 tile) { selected.push_back(tile); }};
    GridAreaViewer::Instance()->Show({area}, GridAreaViewer::LayerType::Upper, false);
    Pass(0.3);
    const SelectableButton* button = ShownButton("Here");
    ASSERT_NE(button, nullptr);

    const Vector3 before = Me().CurrentPosition();
    Swipe(ScreenCenterOf(*button->GetNode()), Vector2(0, -80));
    EXPECT_GT(glm::distance(Me().CurrentPosition(), before), 50) << "the player walks after the finger";
    EXPECT_TRUE(selected.empty()) << "a drag is no tap";

    // Gives the walk time to end. The button is then looked up anew and its place on the screen
    // taken again, as the player has moved since.
    Pass(2);
    if (const SelectableButton* again = ShownButton("Here")) {
        const Vector2 at = ScreenCenterOf(*again->GetNode());
        Input::Inject::Finger(0, at, true);
        // Down and up at the same point with a short pause is a tap, in contrast to the swipe
        // above.
        Pass(0.1);
        Input::Inject::Finger(0, at, false);
        Pass(0.3);
    }
    // Also fails when the button was not found again, since then no tap was made and the list is
    // empty.
    EXPECT_EQ(selected, std::vector<Point2>{area->Tile});
    GridAreaViewer::Instance()->Hide();
}

} // namespace
} // namespace Tarvish::Testing
