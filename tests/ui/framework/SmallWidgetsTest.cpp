// The help icons, count badges and reward icons that sit inside texts and beside other controls.
#include "PopupFixture.h"

#include "engine/base/Strings.h"
#include "logic/items/ItemData.h"
#include "logic/notification/ToggleNotification.h"
#include "net/messages/items/Items.h"
#include "ui/framework/controls/badges/CountableNotificationLabel.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/badges/NotificationControl.h"
#include "ui/framework/controls/text/HelpTooltip.h"
#include "ui/framework/controls/text/LinkText.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/effects/items/ItemGradeViewer.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Direction = TooltipBase::TooltipDirection;

// Starts the popups before each test and offers helpers that turn a tag into its live element,
// read a tooltip's visible text and tell on which side of its opener it was placed.
class SmallWidgets : public PopupTest {
protected:
    void SetUp() override { StartPopups(); }

    /// A label whose text holds one tag, and the element that the tag became.
    template <class T>
    static T& Element(std::string_view text) {
        // The label is built empty and given its text afterwards. The element comes out of the tag
        // in that text, so two frames run before it is looked up.
        auto& label =
            *MakeInterface(R"(<Node size="600 auto"><UISpriteLabel font-size="20"/></Node>)")->Get<UISpriteLabel>();
        label.SetText(text);
        RunFrames(2);
        return *Ref(label.GetNode()->GetInChildren<T>());
    }

    /// The texts that the tooltip shows, as one line.
    static std::string Shown(const TooltipBase& popup) {
        std::string text;
        for (const UILabel* label : popup.GetNode()->GetAllInChildren<UILabel>()) {
            // Faded and empty labels are skipped, so a tooltip without a title gives "comment|"
            // and not "|comment|".
            if (label->CalculateFinalAlpha() > 0 && !label->GetText().empty()) text += label->GetText() + "|";
        }
        return text;
    }

    /// Beside the opener or above or below it: the direction is spent once the popup is placed.
    static Direction PlacedBy(const TooltipBase& popup, const UIWidget& opener) {
        // Both boxes are taken in the same space, without which their edges could not be compared.
        const Box2 shown = popup.Widget().BoxIn(nullptr);
        const Box2 at = opener.BoxIn(nullptr);
        // Horizontal means that the two do not overlap from left to right, and touching edges
        // count as apart: an opener from 260 to 300 and a popup from 300 to 500 are side by side.
        // Whatever overlaps in x counts as vertical.
        return shown.Min.x >= at.Max.x || shown.Max.x <= at.Min.x ? Direction::Horizontal : Direction::Vertical;
    }
};

TEST_F(SmallWidgets, AHelpIconExplainsItselfForAWhileOrOpensItsLink) {
    struct Case {
        std::string_view Value;
        std::string_view Shows;
        Direction Direction;
        int MaxWidth;
        float Seconds;
    };
    // The first value has no keys and is the comment as a whole, commas included. In the second,
    // "and hot" has no key and so still belongs to the comment. In the third, the quotes keep
    // "width=9" as text, and a width that is no number leaves the default of 400.
    const Case cases[] = {
        {"Nights differ from island to island, and so does the cold",
         "Nights differ from island to island, and so "
         "does the cold|",
         Direction::Vertical, 400, 10},
        {"title=Heat, comment=Dry, and hot, width=260, direction=horizontal, duration=3", "Heat|Dry, and hot|",
         Direction::Horizontal, 260, 3},
        {"comment='width=9, or so', width=wide", "width=9, or so|", Direction::Vertical, 400, 10},
    };
    auto& tooltip = Take<WidgetTooltipControl>();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Value);
        const auto& icon = Element<HelpTooltip>(Concat("Read <help>", test.Value, "</help> first"));
        Click(*icon.GetNode());
        Settle();
        ASSERT_TRUE(tooltip.IsVisible());
        EXPECT_EQ(Shown(tooltip), test.Shows);
        EXPECT_EQ(PlacedBy(tooltip, icon), test.Direction);
        EXPECT_LE(tooltip.Widget().Width(), test.MaxWidth);
        // Checked on both sides of the end: with a duration of 3 the tooltip is still there after
        // 2 more seconds and gone after 3.5.
        RunFor(test.Seconds - 1);
        EXPECT_TRUE(tooltip.IsVisible());
        RunFor(1.5f);
        EXPECT_FALSE(tooltip.IsVisible());
    }

    // The help of a whole line takes a click anywhere on it.
    const auto& wide = Element<HelpTooltip>(
        "<help>comment=Half and more, resize_collider=1</help> How do you get the look that you want?");
    const Node& line = *wide.GetNode()->Parent();
    // The icon stands at the start of the line and the click lands at three quarters of its width,
    // so it is the widened collider that takes it.
    ClickAt(ScreenCenterOf(line) + Vector2(line.Get<UIWidget>()->Width() / 4, 0));
    Settle();
    EXPECT_TRUE(tooltip.IsVisible());
    EXPECT_EQ(Shown(tooltip), "Half and more|");
    // Hidden here so that the last check speaks of the link's click and not of this tooltip still
    // being open.
    tooltip.Hide();
    Settle();

    Click(*Element<HelpTooltip>("Read <help>uri=ui://Bag, title=Not this</help> first").GetNode());
    Settle();
    EXPECT_EQ(UIBase::CurrentUI(), &Probe("Bag"));
    EXPECT_FALSE(tooltip.IsVisible()) << "a help icon with a link opens the link alone";
}

TEST_F(SmallWidgets, ALinkTextWithoutACaptionIsPlainText) {
    auto& plain = Element<LinkText>("Go to <ref>ui://Bag</ref> now");
    // With no comma there is no caption: the address itself is shown, and a click on it opens
    // nothing.
    EXPECT_EQ(Ref(plain.GetNode()->GetInChildren<UILabel>())->GetText(), "ui://Bag");
    Click(*plain.GetNode());
    EXPECT_FALSE(UIBase::HasOpenedUI());

    // The first comma parts the address from the caption, and the spaces around both are dropped.
    auto& link = Element<LinkText>("Go to <ref> ui://Bag , your bag </ref> now");
    EXPECT_EQ(Ref(link.GetNode()->GetInChildren<UILabel>())->GetText(), "your bag");
    Click(*link.GetNode());
    EXPECT_EQ(UIBase::CurrentUI(), &Probe("Bag"));
}

TEST_F(SmallWidgets, ACountBadgeShowsItsCountUpToItsMostAndGrowsItsBackground) {
    // Both as the game's badge has it, the second without a most.
    MakeInterface(R"(<Node>
        <Node name="Capped" extends="ui/controls/count_badge"/>
        <Node name="Open" size="22"><Node name="Count">
          <CountableNotificationLabel style="number" font-size="14" background-sprite="Back" min-size="22"
                                      horizontal-margin="6" vertical-margin="4" max-count="0"/>
          <Node name="Back" size="22" depth="-1"><UISprite sprite="pill"/></Node></Node></Node></Node>)");
    struct Case {
        std::string_view Badge;
        int Count;
        std::string_view Shows;
    };
    // The capped badge shows 99 in full and turns to "99+" above it, while a max-count of 0 sets
    // no cap. Zero and negative counts hide the badge.
    const Case cases[] = {
        {"Capped", 0, ""},    {"Capped", 5, "5"}, {"Capped", 99, "99"}, {"Capped", 150, "99+"},
        {"Open", 150, "150"}, {"Open", -2, ""},   {"Open", 1, "1"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(Concat(test.Badge, " ", test.Count));
        // A count of 0 switches the badge's node off, so the search has to include inactive nodes
        // or the next case would not find it.
        auto& badge = *Named(test.Badge).GetInChildren<CountableNotificationLabel>(Inactive::Include);
        badge.Set(test.Count);
        ASSERT_EQ(badge.GetNode()->IsActiveSelf(), !test.Shows.empty());
        if (test.Shows.empty()) continue;
        EXPECT_EQ(badge.GetText(), test.Shows);
        const auto& back = *Named(test.Badge).FindDescendant("Back")->Get<UISprite>();
        // The margins count on both sides, 2 * 6 across and 2 * 4 down, with 22 as the least. A
        // text 8 wide would need 20 and gets 22; one 24 wide gets 36.
        EXPECT_EQ(back.Width(), std::max(22, badge.Width() + 12));
        EXPECT_EQ(back.Height(), std::max(22, badge.Height() + 8));
    }
    // Relies on the order of the cases: the last count given to this badge was 150, so its
    // background is still sized for "99+".
    EXPECT_GT(Named("Capped").FindDescendant("Back")->Get<UISprite>()->Width(), 22) << "three digits overflow the dot";
}

// A dot follows the notification it was given last, in the colour of its urgency.
TEST_F(SmallWidgets, ABadgeFollowsItsNotificationAlone) {
    auto& badge = *MakeInterface(R"(<Node extends="ui/controls/badge"/>)")->Get<NotificationControl>();
    const Node& dot = Named("Dot");
    Notification::Toggle first(NotificationType::Important);
    Notification::Toggle second;
    badge.SetNotification(&first);
    EXPECT_FALSE(dot.IsActiveSelf());
    first.SetOn(true);
    EXPECT_TRUE(dot.IsActiveSelf());
    EXPECT_EQ(dot.Get<UISprite>()->GetColor(), Notification::GetTypeColor(NotificationType::Important));

    // The first notification is still on while the second is off, so the dot goes out only if the
    // badge has let go of the first.
    badge.SetNotification(&second);
    EXPECT_FALSE(dot.IsActiveSelf());

    second.SetOn(true);
    EXPECT_TRUE(dot.IsActiveSelf());
    EXPECT_EQ(dot.Get<UISprite>()->GetColor(), Notification::GetTypeColor(NotificationType::Normal));
    // The second is on at this point, so it is the missing notification, not a switched-off one,
    // that hides the dot.
    badge.SetNotification(nullptr);
    EXPECT_FALSE(dot.IsActiveSelf());
}

TEST_F(SmallWidgets, ARewardIconReusedForFriendshipShowsNoGradeAndTellsThePoints) {
    auto& icon = *MakeInterface(R"(<Node extends="ui/controls/reward_icon"/>)")->Get<ItemIconWidget>();
    // Filled with a graded item first, so that the points set next have something to clear: the
    // grade, the item's picture and its level.
    icon.Set(std::make_shared<ItemData>(Messages::Item{.Id = "a", .Prototype = "log", .Level = 3}), 2, false, {});
    RunFrames(1);
    EXPECT_TRUE(Named("Grades").IsActiveSelf());

    // The other form of Set takes the points alone. With an empty callback, the icon keeps its own
    // answer to a click, which is the tooltip.
    icon.Set(12, {});
    RunFrames(1);
    EXPECT_FALSE(Named("Grades").IsActiveSelf());
    EXPECT_FALSE(Named("Item").IsActiveSelf());
    EXPECT_EQ(Named<UILabel>("Count").GetText(), "12");
    EXPECT_EQ(Named<UILabel>("Level").GetText(), "");
    auto& tooltip = Take<WidgetTooltipControl>();
    Click(*icon.GetNode());
    Settle();
    ASSERT_TRUE(tooltip.IsVisible());
    EXPECT_THAT(Shown(tooltip), testing::HasSubstr("12"));
    EXPECT_EQ(PlacedBy(tooltip, icon), Direction::Vertical);

    int clicks = 0;
    icon.Set(0, {this, [&] { ++clicks; }});
    // The tooltip from the click before is still open. It has to be gone before the next click, or
    // the final check could not tell the two apart.
    tooltip.Hide();
    Settle();
    Click(*icon.GetNode());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(tooltip.IsVisible()) << "a callback replaces the tooltip";
}

} // namespace
} // namespace Tarvish::Testing
