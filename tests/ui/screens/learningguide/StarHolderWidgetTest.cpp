/*
 * Builds a row of three stars from an inline template and counts how many look lit after each
 * change of the star count or of the enabled state. Counts outside 0 to 3 must be clamped, and
 * disabling the row must dim its stars without changing how many are lit.
 */
#include "ui/screens/learningguide/StarHolderWidget.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

TEST(StarHolder, LightsSoManyStarsInTheLookOfItsState) {
    Node& row = *MakeInterface(R"(
        <Node size="120 24">
          <StarHolderWidget base-star="Star" max-count="3">
            <icon-star-on sprite="icon_sp" color="#ff0000"/>
            <icon-star-off sprite="icon_sp" color="#0000ff"/>
            <icon-star-on-disabled sprite="icon_sp" color="#800000"/>
            <icon-star-off-disabled sprite="icon_sp" color="#000080"/>
          </StarHolderWidget>
          <Node name="Star" size="24"><UISprite sprite="icon_sp"/></Node>
        </Node>)");
    auto& stars = *row.Get<StarHolderWidget>();
    const auto lit = [&] {
        int count = 0;
        // Red alone tells lit from unlit in both states: the two on colours have red 1.0 and
        // 0x80/0xff, about 0.5, both over 0.4, while both off colours have red 0.
        for (const UISprite* star : row.GetAllInChildren<UISprite>())
            if (star->GetNode()->IsActive() && star->GetColor().r > 0.4f) ++count;
        return count;
    };
    stars.SetStars(2);
    EXPECT_EQ(lit(), 2);
    stars.SetStars(7);
    EXPECT_EQ(lit(), 3) << "more than there are lights them all";
    stars.SetStars(-1);
    EXPECT_EQ(lit(), 0);
    stars.SetStars(3);
    stars.SetEnabled(false);
    EXPECT_EQ(lit(), 3);
    for (const UISprite* star : row.GetAllInChildren<UISprite>())
        if (star->GetNode()->IsActive()) EXPECT_LT(star->GetColor().r, 0.6f) << "a disabled row is dimmer";
}

} // namespace
} // namespace Tarvish::Testing
