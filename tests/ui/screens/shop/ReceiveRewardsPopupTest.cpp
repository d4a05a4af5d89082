#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"
#include "core/text/L10N.h"
#include "data/progress/Advices.h"
#include "engine/scene/Frame.h"
#include "logic/learningguide/Advice.h"
#include "support/client/GameScreens.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using testing::ElementsAre;
using Entry = ReceiveRewardsPopup::ItemArgument;

void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

class RewardPopups : public testing::Test {
protected:
    void SetUp() override { StartScreens({"popups/"}); }

    static ReceiveRewardsPopup& Popup() { return *Ref(ReceiveRewardsPopup::Queue()); }
    static std::string Heading() { return Popup().GetNode()->Find("Title/Text")->Get<UILabel>()->GetText(); }

    static ReceiveRewardsPopup::Argument Titled(std::string title, std::vector<Entry> entries = {}) {
        return {.Title = std::move(title),
                .Items = std::make_shared<std::vector<Entry>>(std::move(entries)),
                .Button = "OK"};
    }

    static std::vector<std::string> ShownTexts() {
        std::vector<std::string> texts;
        for (const UILabel* label : Popup().GetNode()->Find("List")->GetAllInChildren<UILabel>()) {
            if (label->GetNode()->IsActive() && label->GetNode()->Name != "Text") texts.push_back(label->GetText());
        }
        return texts;
    }
};

TEST_F(RewardPopups, QueuedRewardsShowOneAtATimeInOrder) {
    for (const char* title : {"first", "second", "third"}) Popup().AddQueue(Titled(title));
    Pass(0.5);
    EXPECT_EQ(Heading(), "first");
    EXPECT_EQ(Popup().QueuedCount(), 2);
    TooltipBase::TryConfirmOnModal();
    EXPECT_EQ(Heading(), "second");
    TooltipBase::TryConfirmOnModal();
    EXPECT_EQ(Heading(), "third");
    EXPECT_TRUE(Popup().IsVisible());
    TooltipBase::TryConfirmOnModal();
    Pass(0.5);
    EXPECT_FALSE(Popup().IsVisible());
}

TEST_F(RewardPopups, AHiddenScreenHoldsTheQueueUntilItShowsAgain) {
    PopupGroup& holder = *UIManager::Popup();
    holder.SetVisible(false, "test");
    Popup().AddQueue(Titled("waiting"));
    Pass(0.5);
    EXPECT_FALSE(Popup().IsVisible());
    holder.SetVisible(true, "test");
    Pass(0.5);
    EXPECT_TRUE(Popup().IsVisible());
    EXPECT_EQ(Heading(), "waiting");
}

// Hidden behind another screen, the popup holds what it shows: a confirm then does nothing, and the screen's return
// brings back the same argument, whose button still does what it says.
TEST_F(RewardPopups, AConfirmWhileTheScreenIsHiddenNeitherHidesNorAdvances) {
    bool claimed = false;
    auto first = Titled("first");
    first.Clicked = {Forever(), [&claimed] { claimed = true; }};
    Popup().AddQueue(first);
    Popup().AddQueue(Titled("second"));
    Pass(0.5);
    PopupGroup& holder = *UIManager::Popup();
    holder.SetVisible(false, "test");
    Popup().Hide();
    EXPECT_EQ(Heading(), "first");
    EXPECT_EQ(Popup().QueuedCount(), 1);
    EXPECT_TRUE(Popup().IsVisible());
    holder.SetVisible(true, "test");
    Pass(0.5);
    EXPECT_EQ(Heading(), "first") << "the screen's return shows nothing over the argument on show";
    TooltipBase::TryConfirmOnModal();
    EXPECT_TRUE(claimed);
    EXPECT_EQ(Heading(), "second");
}

// A short list shrinks the card around it; a long one fills the safe height less its margin and scrolls. The next
// argument shown in its place keeps where the list was scrolled to; after a hide the list starts at the top.
TEST_F(RewardPopups, TheCardFitsItsListAndKeepsItsPlaceOnlyWhileItStaysUp) {
    const auto entries = [](int count) {
        std::vector<Entry> list;
        for (int index = 0; index < count; ++index) list.push_back({.Title = "kind", .SubTitle = "thing"});
        return list;
    };
    const auto height = [] { return Popup().Widget().Height(); };
    const auto offset = [] { return Popup().GetNode()->Find("List")->Get<QScrollView>()->CurrentOffset(); };
    Popup().AddQueue(Titled("two", entries(2)));
    Pass(0.5);
    const int shortHeight = height();
    TooltipBase::TryConfirmOnModal();
    Pass(0.5);

    Popup().AddQueue(Titled("many", entries(30)));
    Popup().AddQueue(Titled("more", entries(30)));
    Pass(0.5);
    EXPECT_GT(height(), shortHeight);
    EXPECT_LE(height(), UIManager::SafeHeight() - 120);
    Popup().GetNode()->Find("List")->Get<QScrollView>()->MoveTo(400);
    Pass(0.5);
    ASSERT_GT(offset(), 300);
    TooltipBase::TryConfirmOnModal();
    Pass(0.5);
    EXPECT_EQ(Heading(), "more");
    EXPECT_GT(offset(), 300) << "shown in place, the list stays where it was";

    TooltipBase::TryConfirmOnModal();
    Pass(0.5);
    Popup().AddQueue(Titled("again", entries(30)));
    Pass(0.5);
    EXPECT_NEAR(offset(), 0, 1) << "after a hide, the list starts at the top";
}

TEST_F(RewardPopups, ACaptionTakesAtMostTwoLines) {
    std::string caption;
    for (int word = 0; word < 60; ++word) caption += "caption ";
    auto argument = Titled("noted", {{.Title = "kind", .SubTitle = "thing"}});
    argument.Caption = caption;
    Popup().AddQueue(argument);
    Pass(0.5);
    const auto* label = Popup().GetNode()->Find("Caption/Text")->Get<UILabel>();
    const auto* box = Popup().GetNode()->Find("Caption")->Get<UIWidget>();
    EXPECT_LE(label->Height(), 2 * label->GetFontSize() + static_cast<int>(label->GetSpacing().y) + 1);
    EXPECT_EQ(box->Height(), label->Height() + 20);
}

TEST_F(RewardPopups, WithoutAButtonTheConfirmKeyDoesNothing) {
    Popup().AddQueue({.Title = "no button"});
    Pass(0.5);
    TooltipBase::TryConfirmOnModal();
    EXPECT_TRUE(Popup().IsVisible());
}

// A learning subject's reward: claimed, it has the button that takes it; previewed, it has none.
TEST_F(RewardPopups, ASubjectsRewardHasAButtonOnlyWhileItIsClaimed) {
    const Yaml::Advice record{.name = Gettext("첫 집"),
                              .reward_items = {{.prototype_id = "plank", .level = 1, .count = 3}}};
    const Logic::LearningGuide::Advice subject("first_house", record);
    Popup().ShowAdviceReward(subject, false);
    Pass(0.5);
    EXPECT_EQ(Heading(), L10N::T::_("{0} 달성 보상", subject.Name()));
    TooltipBase::TryConfirmOnModal();
    EXPECT_TRUE(Popup().IsVisible()) << "a preview has no button to confirm";
    TooltipBase::TryCancelOnModal();
    Pass(0.5);
    EXPECT_FALSE(Popup().IsVisible()) << "Back closes a preview";

    Popup().ShowAdviceReward(subject, true);
    Pass(0.5);
    EXPECT_TRUE(Popup().IsVisible());
    TooltipBase::TryCancelOnModal();
    EXPECT_TRUE(Popup().IsVisible()) << "a reward waits for its button";
    TooltipBase::TryConfirmOnModal();
    EXPECT_FALSE(Popup().IsVisible()) << "the button takes the reward";
}

TEST_F(RewardPopups, BonusesLeadTheListAndAmountsKeepTheirSize) {
    Popup().AddQueue(Titled("box", {{.Title = "plain", .SubTitle = "rope", .Amount = 1200},
                                    {.Title = "lucky", .SubTitle = "seed", .IsBonus = true},
                                    {.Title = "stones", .Amount = 3'000'000'000}}));
    Pass(0.5);
    EXPECT_THAT(ShownTexts(), ElementsAre("lucky", "seed", "plain", "rope x1,200", "stones", "3,000,000,000"));
}

TEST(RewardEntries, SubTextsFollowTitleAndAmount) {
    EXPECT_EQ((Entry{.Title = "Exp"}).GetSubText(), "");
    EXPECT_EQ((Entry{.Title = "Exp", .Amount = 40}).GetSubText(), "40");
    EXPECT_EQ((Entry{.Title = "Item", .SubTitle = "Rope"}).GetSubText(), "Rope");
    EXPECT_EQ((Entry{.Title = "Item", .SubTitle = "Rope", .Amount = 1200}).GetSubText(), "Rope x1,200");
}

} // namespace
} // namespace Tarvish::Testing
