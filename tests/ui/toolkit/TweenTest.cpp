/*
 * Plays interface tweens over simulated time and checks their values, callbacks and places at
 * chosen moments. The tweens come from a node's markup or from a static Begin that takes the node.
 * RunFor moves the clock, so the expected figures follow from durations and elapsed seconds, while
 * Sample sets the progress directly.
 */
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/tweens/TweenFloat.h"
#include "ui/toolkit/tweens/TweenMultipleAlpha.h"
#include "ui/toolkit/tweens/TweenOffset.h"
#include "ui/toolkit/tweens/TweenShape.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::Testing {
namespace {

TEST(Tween, OfATemplateWaitsToBePlayedUnlessItRunsByItself) {
    Node* node = MakeInterface(
        R"(<Node size="10" tween="alpha 0 1 1 linear delay=0.5 group=2; scale 1 3,5 1 linear ping-pong"/>)");
    // The scale's y goes from 1 to 5 in a second and turns back, so 1.5 seconds leave it halfway,
    // at 3. The alpha has not moved, though its delay is long over.
    RunFor(1.5 - FrameSeconds);
    EXPECT_NEAR(node->LocalScale().y, 3, 0.1f);
    EXPECT_EQ(node->Get<UIWidget>()->GetAlpha(), 1);

    auto* fade = node->Get<TweenAlpha>();
    int finishes = 0;
    fade->AddOnFinishedOnce({node, [&] { ++finishes; }});
    fade->ResetToBeginning();
    fade->PlayForward();
    // Half a second of delay and half of the one-second fade give 0.5. Played back from there, it
    // needs only half a second more to reach 0.
    RunFor(1);
    EXPECT_NEAR(fade->GetValue(), 0.5f, 0.03f);
    fade->PlayReverse();
    RunFor(0.6);
    EXPECT_EQ(fade->GetValue(), 0);
    EXPECT_FALSE(fade->IsEnabled());
    fade->PlayForward();
    RunFor(2);
    EXPECT_EQ(finishes, 1);
}

TEST(Tween, BegunAgainGoesOnFromWhereItIsAlsoFromItsOwnEnd) {
    Node* node = Node::Create("Number");
    TweenFloat* tween = TweenFloat::Begin(node, 1, 100);
    RunFor(0.5);
    EXPECT_EQ(TweenFloat::Begin(node, 1, 0), tween);
    EXPECT_NEAR(tween->From, 50, 2);
    // The callback starts a second run of one second from the end of the first, so 2.1 seconds
    // cover both.
    tween->AddOnFinishedOnce({node, [&] { tween->Begin(7); }});
    RunFor(2.1);
    EXPECT_EQ(tween->GetValue(), 7);

    std::vector<std::pair<float, bool>> calls;
    tween->SetCallback({node, [&](float value, bool finished) { calls.emplace_back(value, finished); }});
    TweenFloat::Begin(node, 0, 9);
    RunFrames();
    EXPECT_EQ(calls, (std::vector{std::pair{9.f, true}}));
    EXPECT_EQ(TweenMultipleAlpha::Begin(node, 0, 0)->GetValue(), 1) << "without a renderer";
}

TEST(Tween, AnOffsetEndsAtTheAnchoredPlaceHoweverItWasInterrupted) {
    Node* node = MakeInterface(R"(<Node size="100" anchor="right" tween="offset 80,0 1 auto"/>)");
    EXPECT_GT(node->LocalPosition().x, 660);
    RunFor(0.3);
    node->Get<TweenOffset>()->SetEnabled(false);
    TweenOffset::Begin(node, 1, {80, 0, 0});
    RunFor(1.1);
    EXPECT_EQ(node->LocalPosition().x, 590);
}

TEST(Tween, AShapeMorphsBetweenRectanglesWhateverTheirPivots) {
    MakeInterface(
        R"(<Node><Node name="From" size="100" pivot="top-left"/><Node name="To" size="20" scale="2" position="100 0"/>
        <Node name="Shape" size="10" pivot="bottom-right"/></Node>)");
    TweenShape* tween = TweenShape::Begin(&Named("Shape"), 1, &Named<UIWidget>("From"), &Named<UIWidget>("To"));
    tween->Sample(0.5f, false);
    // From is 100 wide about (50, -50), To is 20 doubled to 40 about (100, 0): halfway lies 70
    // about (75, -25).
    EXPECT_EQ(Named<UIWidget>("Shape").BoxIn(nullptr), Box2::Around({75, -25}, {70, 70}));
}

} // namespace
} // namespace Tarvish::Testing
