// The icons that float over objects of the world: one let go from the middle gives its place, and its depth, to the
// last, and an icon fades in again each time its object comes back into view.
#include "actors/player/PlayerBehavior.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "support/client/IslandSession.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/playguide/NavigateGroup.h"
#include "ui/screens/playguide/TargetFloatingNode.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

// Steps the frames in slices of 0.05 s, so fades and removals run over several frames instead of
// one long jump: Pass(0.1) takes two frames.
void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

// Each test gets a landed player and the icons' controller. SetUp lands first and only then looks
// for the screen that holds the controller; if it isn't found, the fatal assertion keeps the test
// body from running with a null Floating.
class FloatingMarks : public IslandSession {
protected:
    void SetUp() override {
        IslandSession::SetUp();
        LandPastTheCurtain();
        auto* navigation = UIManager::FindScript<NavigateGroup>();
        ASSERT_NE(navigation, nullptr);
        Floating = &navigation->Floating();
    }

    /// Something of the world beside the player, for an icon to float over.
    Node* Thing(const std::string& key, Vector3 beside = {}) {
        Node* thing = Node::Create(key);
        thing->SetPosition(Me().GetNode()->Position() + beside);
        Floating->MakeOrAdd(key).SetTarget(thing);
        return thing;
    }
    // Goes by the same key that Thing gave the icon.
    int DepthOf(const std::string& key) { return Floating->MakeOrAdd(key).GetNode()->Get<UIPanel>()->GetDepth(); }
    UIWidget& FaceOf(const std::string& key) {
        return *Floating->MakeOrAdd(key).GetNode()->Find("Face")->Get<UIWidget>();
    }

    TargetFloatingController* Floating = nullptr;
};

// The places run first 0, second 1, third 2. Once the first is gone the third stands at 0 and the
// second still at 1; had the rest moved down by one, the second would be at 0.
TEST_F(FloatingMarks, AnIconLetGoFromTheMiddleGivesItsPlaceAndDepthToTheLast) {
    Node* first = Thing("first", {-100, 0, 0});
    Thing("second");
    Thing("third", {100, 0, 0});
    Pass(0.1);
    EXPECT_LT(DepthOf("first"), DepthOf("second"));
    EXPECT_LT(DepthOf("second"), DepthOf("third"));
    // Read before the object goes, as this place and its depth belong to another icon afterwards.
    const int firstDepth = DepthOf("first");

    // Only the object is destroyed. The controller has to notice that by itself in the frames that
    // follow and drop the icon.
    first->Destroy();
    Pass(0.1);
    EXPECT_EQ(Floating->IndexOf("first"), -1);
    EXPECT_EQ(Floating->IndexOf("third"), 0);
    EXPECT_EQ(Floating->IndexOf("second"), 1);
    EXPECT_EQ(DepthOf("third"), firstDepth) << "the depth of the place it took, in the same pass";
    EXPECT_GT(DepthOf("second"), DepthOf("third"));
}

// The waits bracket the fade: below half after 0.2 s in view, full by 1.4 s (0.2 and then 1.2).
TEST_F(FloatingMarks, AnIconFadesInAgainEachTimeItsObjectComesBackIntoView) {
    Node* thing = Thing("carcass");
    Pass(1.5);
    ASSERT_TRUE(FaceOf("carcass").GetNode()->IsActive());
    EXPECT_FLOAT_EQ(FaceOf("carcass").GetAlpha(), 1);

    const Vector3 here = thing->Position();
    thing->SetPosition(here + Vector3(60000, 0, 0));
    Pass(0.2);
    // The face's own switch is asked, not its parents', so a hidden parent can't make this pass.
    EXPECT_FALSE(FaceOf("carcass").GetNode()->IsActiveSelf()) << "hidden while its object is out of view";

    thing->SetPosition(here);
    Pass(0.2);
    ASSERT_TRUE(FaceOf("carcass").GetNode()->IsActive());
    EXPECT_LT(FaceOf("carcass").GetAlpha(), 0.5f) << "back in view, it fades in from the start";
    Pass(1.2);
    EXPECT_FLOAT_EQ(FaceOf("carcass").GetAlpha(), 1);
}

} // namespace
} // namespace Tarvish::Testing
