/*
 * Checks the texts and arrows that explain a fatigue rate, calling the static functions directly
 * on bare widgets with no screens started. A rate comes in per second and is shown per minute,
 * with its direction told by the arrow's flip and colour and not by a minus sign.
 */
#include "ui/screens/hud/fatigue/FatigueMomentum.h"
#include "engine/scene/Node.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using Reason = FatigueMomentum::FatigueReason;
using Type = FatigueMomentum::ReasonType;

TEST(FatigueMomentum, ShowsARateAMinuteToATenthWithItsArrow) {
    Node* node = Node::Create("Rate");
    UILabel& label = *node->Add<UILabel>();
    UISprite& sign = *Node::Create("Sign", node)->Add<UISprite>();

    // The two small rates lie on either side of the rounding limit: 0.0008 * 60 = 0.048 gives 0,
    // while 0.0009 * 60 = 0.054 gives 0.1.
    FatigueMomentum::ShowVelocity(0.0008f, label, sign);
    EXPECT_EQ(label.GetText(), "0") << "0.048 a minute rounds to nothing";
    EXPECT_EQ(sign.GetAlpha(), 0);

    FatigueMomentum::ShowVelocity(0.0009f, label, sign);
    EXPECT_EQ(label.GetText(), "0.1");
    EXPECT_EQ(sign.GetAlpha(), 1) << "a row reused after 0 shows its arrow again";
    EXPECT_EQ(sign.GetFlip(), Sprites::Flip::Vertically);
    EXPECT_EQ(sign.GetColor(), PresetColor::UILightRed);

    // -0.05 * 60 is -3, written without its sign but with its tenth.
    FatigueMomentum::ShowVelocity(-0.05f, label, sign);
    EXPECT_EQ(label.GetText(), "3.0") << "a fall shows its size";
    EXPECT_EQ(sign.GetFlip(), Sprites::Flip::Nothing);
    EXPECT_EQ(sign.GetColor(), PresetColor::UISkyBlue);
    // Also destroys the arrow's node, its child. The checks above use EXPECT, so a failed one
    // still reaches this line.
    node->DestroyNow();
}

// Percentages come in as fractions, so 0.25 reads +25%; plain values are written as they are, and
// the unsigned kind leaves out the plus.
TEST(FatigueMomentum, WritesEachKindOfCause) {
    const std::vector<std::pair<Reason, std::string>> cases{{{"Wool", "", 0.25f, Type::SignedPercentage}, "Wool +25%"},
                                                            {{"Sun", "", -0.1f, Type::SignedPercentage}, "Sun -10%"},
                                                            {{"Coat", "", 3, Type::SignedValue}, "Coat +3"},
                                                            {{"Coat", "", -2, Type::SignedValue}, "Coat -2"},
                                                            {{"Body", "", 2, Type::UnsignedValue}, "Body 2"}};
    for (const auto& [reason, text] : cases) EXPECT_EQ(FatigueMomentum::ReasonText(reason), text);
}

} // namespace
} // namespace Tarvish::Testing
