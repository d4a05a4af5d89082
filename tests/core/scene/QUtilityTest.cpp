#include "core/scene/QUtility.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

#include <set>

namespace Tarvish {
namespace {

class Waiter : public Component {
    COMPONENT(Waiter, Component)
};
DEFINE_COMPONENT(Waiter);

// The pair is hashed in its order, and a range holds its own values and no others.
TEST(QUtility, HashesTakeThePairInOrderAndKeepToTheirRange) {
    EXPECT_NE(QUtility::GetRandomHash(1, 2), QUtility::GetRandomHash(2, 1));
    std::set<int> seen;
    for (int key = 0; key < 200; ++key) seen.insert(QUtility::GetRandomHashRange(0, 5, key));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(QUtility::GetRandomHashRange(-3, -2, 99), -3);
}

// The entity itself comes before its descendants, and an inactive branch is searched only when asked.
TEST(QUtility, SearchesStartAtTheEntityAndSkipWhatIsInactive) {
    Node* root = Node::Create("Spot");
    Node* child = Node::Create("Spot", root);
    Node* hidden = Node::Create("Hidden", root);
    Node* far = Node::Create("SpotFar", hidden);
    root->SetLocalPosition({0, 0, 10});
    child->SetLocalPosition({0, 0, -9});
    far->SetLocalPosition({0, 0, -10});
    hidden->SetActive(false);

    EXPECT_EQ(QUtility::FindObjectByName(root, "Spot"), root);
    EXPECT_EQ(QUtility::FindObjectByName(root, "SpotFar"), nullptr);
    EXPECT_EQ(QUtility::FindObjectByName(root, "SpotFar", Inactive::Include), far);
    // Its own position counts too; of the named ones the child stands nearest to the origin.
    EXPECT_EQ(QUtility::FindTransformByDist(root, {0, 0, 12}), root);
    EXPECT_EQ(QUtility::FindTransformByDist(root, {0, 0, 0}, "Spot"), child);
    EXPECT_EQ(QUtility::FindTransformByDist(root, {0, 0, 0}, "Spot", Inactive::Include), far);
    EXPECT_EQ(QUtility::FindTransformByDist(root, {0, 0, 0}, "None"), nullptr);
}

// A negative delay calls at once, no delay on the next frame, and the call goes with its owner.
TEST(QUtility, ADelayedCallWaitsItsTimeAndLapsesWithItsOwner) {
    auto* owner = Node::Create("Owner")->Add<Waiter>();
    int calls = 0;
    QUtility::DelayedCall(owner, [&] { ++calls; }, -1);
    EXPECT_EQ(calls, 1);
    QUtility::DelayedCall(owner, [&] { ++calls; }, 0);
    EXPECT_EQ(calls, 1);
    Testing::RunFrames(2);
    EXPECT_EQ(calls, 2);
    QUtility::DelayedCall(owner, {}, 0);
    QUtility::DelayedCall(owner, [&] { ++calls; }, 1);
    Testing::RunFor(0.5);
    EXPECT_EQ(calls, 2);
    Testing::RunFor(0.6);
    EXPECT_EQ(calls, 3);
    QUtility::DelayedCall(owner, [&] { ++calls; }, 1);
    owner->GetNode()->SetActive(false);
    Testing::RunFor(1.5);
    EXPECT_EQ(calls, 3);
}

} // namespace
} // namespace Tarvish
