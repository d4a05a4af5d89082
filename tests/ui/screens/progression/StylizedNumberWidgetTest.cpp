/*
 * Sets numbers on a small widget built from markup, then checks which sprites it draws, in what
 * order, and where they stand.
 */
#include "ui/screens/progression/StylizedNumberWidget.h"

#include "support/toolkit/Interface.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using testing::ElementsAre;

StylizedNumberWidget& Combo() {
    MakeInterface(R"(<Node name="Combo" size="240 88"><StylizedNumberWidget sprite="Digit" margin="-4"/>
                       <Node name="Digit" size="60 88"><UISprite sprite="num_big_0"/></Node></Node>)");
    return Named<StylizedNumberWidget>("Combo");
}

TEST(StylizedNumberWidget, DrawsEachCharacterFromTheRightWithGroupedThousands) {
    StylizedNumberWidget& number = Combo();
    // The names run from the ones place leftwards, with a comma after each three digits: seven
    // digits and two commas make nine sprites.
    number.Set(1234567);
    EXPECT_THAT(number.SpriteNames(), ElementsAre("num_big_7", "num_big_6", "num_big_5", "num_big_comma", "num_big_4",
                                                  "num_big_3", "num_big_2", "num_big_comma", "num_big_1"));
    number.Set(0);
    EXPECT_THAT(number.SpriteNames(), ElementsAre("num_big_0")) << "a shorter number leaves no sprite behind";
}

TEST(StylizedNumberWidget, TheRowIsCentredAndTheLastCharacterRightmost) {
    StylizedNumberWidget& number = Combo();
    number.Set(12);
    // "Digit", the node from the markup, shows the 2 of 12, and "Digit_1" the 1 to its left.
    const Node& last = Named("Digit");
    const Node& first = Named("Digit_1");
    EXPECT_GT(last.LocalPosition().x, first.LocalPosition().x);
    // Places equally far either side of the middle add up to 0.
    EXPECT_NEAR(last.LocalPosition().x + first.LocalPosition().x, 0, 1) << "centred on the widget";
}

} // namespace
} // namespace Tarvish::Testing
