// The credits: a short wait, then a steady roll upwards that a drag holds back for a moment; a tap shows the close
// hint and a second tap closes them.
#include "ui/screens/credits/CreditGroup.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

class Credits : public testing::Test {
protected:
    void SetUp() override {
        StartScreens({"credits/"});
        Group = UIManager::FindScript<CreditGroup>();
        ASSERT_NE(Group, nullptr);
        ASSERT_TRUE(Group->Open());
        Text = Group->GetNode()->FindDescendant("Text");
        ASSERT_NE(Text, nullptr);
    }

    /// How far the text rose in that time.
    float RiseOver(double seconds) {
        const float before = Text->Position().y;
        RunFor(seconds);
        return Text->Position().y - before;
    }

    CreditGroup* Group = nullptr;
    Node* Text = nullptr;
};

TEST_F(Credits, WaitASecondThenRollSteadilyAndADragHoldsTheRollForASecondAfterItStops) {
    EXPECT_NEAR(RiseOver(0.8), 0, 0.01f) << "the first second is still";
    RunFor(0.4);
    const float steady = RiseOver(0.5);
    EXPECT_GT(steady, 0);
    EXPECT_NEAR(RiseOver(0.5), steady, steady * 0.1f) << "at a fixed speed";

    Drag(ScreenCenterOf(*Text), {0, 40}, 4);
    EXPECT_NEAR(RiseOver(0.5), 0, 0.01f) << "nothing rolls while the player holds the text";
    Release();
    RunFor(0.3);
    EXPECT_NEAR(RiseOver(0.5), 0, 0.01f) << "held for a second after the view stops";
    RunFor(0.6);
    EXPECT_NEAR(RiseOver(0.5), steady, steady * 0.1f);
}

TEST_F(Credits, TheFirstTapShowsHowToCloseAndTheSecondCloses) {
    const Vector2 margin = ScreenCenterOf(Named("Touch")) * Vector2(0.05f, 1);
    ClickAt(margin);
    RunFor(0.6);
    EXPECT_TRUE(Group->IsOpened());
    ClickAt(margin);
    RunFor(0.6);
    EXPECT_FALSE(Group->IsOpened());
}

} // namespace
} // namespace Tarvish::Testing
