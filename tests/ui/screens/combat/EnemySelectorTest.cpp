#include "ui/screens/combat/alerts/EnemySelector.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace Testing;

class EnemyArrows : public testing::Test {
protected:
    EnemyArrows() {
        // A slow growth, so that the tail's chase stops short of the head.
        WriteContent("arrows.xml", R"(<Node><EnemySelector arrow-base="Arrow"/>
            <Node name="Arrow"><EnemySelectorArrow select-time="1"/></Node></Node>)");
        Selector = Templates::Instantiate<EnemySelector>("arrows");
        RunFrames(1);
    }

    /// The arrows made so far, showing or not.
    int Pooled() const { return Selector->GetNode()->ChildCount(); }

    EnemySelector* Selector;
};

// Grows for a second, its tail chases the head for 0.6 s of the 0.7 allowed, and it goes two seconds after it has
// grown; the end that follows a character goes along with it.
TEST_F(EnemyArrows, AnArrowGrowsItsTailChasesForAMomentAndItGoesTwoSecondsAfter) {
    Node* target = Node::Create("Target");
    target->SetPosition({1000, 50, 0});
    Selector->SetTargetImpl({.Position = Vector3(0, 80, 0)}, {.Transform = target});
    ASSERT_EQ(Selector->ShowingCount(), 1);
    auto* arrow = Selector->GetNode()->FindDescendant("Arrow")->Get<EnemySelectorArrow>();

    RunFor(0.5);
    EXPECT_NEAR(arrow->Length(), 500, 25);
    EXPECT_EQ(arrow->Tail(), Vector3(0, 0, 0)) << "on the ground, and still at the start";
    RunFor(0.8);
    EXPECT_NEAR(arrow->Tail().x, 300, 25);
    RunFor(1);
    EXPECT_NEAR(arrow->Tail().x, 600, 1) << "the chase ends 0.1 s before its allowance";
    target->SetPosition({1000, 0, 400});
    RunFrames(1);
    EXPECT_NEAR(arrow->Tail().z, 240, 1);
    EXPECT_EQ(Selector->ShowingCount(), 1);
    RunFor(0.8);
    EXPECT_EQ(Selector->ShowingCount(), 0);
}

TEST_F(EnemyArrows, AnEndThatGoesTakesItsArrowAndFinishedArrowsAreUsedAgain) {
    Node* target = Node::Create("Target");
    Selector->SetTargetImpl({.Position = Vector3(0, 0, 0)}, {.Transform = target});
    Selector->SetTargetImpl({.Position = Vector3(0, 0, 0)}, {.Position = Vector3(0, 0, 500)});
    EXPECT_EQ(Selector->ShowingCount(), 2);
    const int pooled = Pooled();
    target->Destroy();
    RunFrames(2);
    EXPECT_EQ(Selector->ShowingCount(), 1);
    Selector->SetTargetImpl({.Position = Vector3(0, 0, 0)}, {.Position = Vector3(500, 0, 0)});
    EXPECT_EQ(Pooled(), pooled) << "the finished arrow shows again";
    Selector->SetTargetImpl({.Position = Vector3(0, 0, 0)}, {.Position = Vector3(500, 0, 500)});
    EXPECT_EQ(Selector->ShowingCount(), 3);
    EXPECT_EQ(Pooled(), pooled + 1);
}

} // namespace
} // namespace Tarvish
