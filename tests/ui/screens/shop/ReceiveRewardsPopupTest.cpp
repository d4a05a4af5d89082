#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"
#include "core/text/L10N.h"
#include "data/progress/Advices.h"
#include "engine/scene/Frame.h"
#include "logic/learningguide/Advice.h"
#include "support/client/GameScreens.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/text/UILabel.h"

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
