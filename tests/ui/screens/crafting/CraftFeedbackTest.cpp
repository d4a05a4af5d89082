// What the player is told of a craft that the server answered, whether the crafting screen is open or not: one
// success banner for each kind of item made, counted when there are several of it, and a failure banner.
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/crafting/Crafting.h"
#include "support/client/GameScreens.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

// Raises the craft system's events directly, so no server takes part, and the crafting screen is
// never opened by these tests.
class CraftFeedback : public testing::Test {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        StartScreens({"crafting/", "alarms/"});
        UIManager::Alarm();
    }

    /// Every banner's main text, in the order they come up, over the seconds given.
    static std::vector<std::string> BannersOver(double seconds) {
        // Steps 0.05 s at a time and samples the banner after each step, so 8 seconds is about 160
        // samples. Text equal to the last one recorded is dropped, which folds a banner's many
        // frames into one entry; two banners in a row with identical text would also fold into
        // one.
        std::vector<std::string> shown;
        for (double passed = 0; passed < seconds; passed += 0.05) {
            Frame::Step(0.05);
            Node& banner = *Named("Rewards").Find("Banner");
            if (!banner.IsActive()) continue;
            const std::string text = banner.FindDescendant("Main")->Get<UILabel>()->GetText();
            if (shown.empty() || shown.back() != text) shown.push_back(text);
        }
        return shown;
    }

    // Every item is level 2, which is the level the expected banner texts carry.
    static Messages::Item Made(std::string id, std::string prototype) {
        return {.Id = std::move(id), .Prototype = std::move(prototype), .Level = 2};
    }

    // Prefers the item's own name and falls back to the prototype's, so the expected texts follow
    // the loaded data instead of fixed words.
    static std::string NameOf(const Messages::Item& item) {
        const ItemData data(item);
        return data.Name.empty() ? data.PrototypeName : data.Name;
    }
};

TEST_F(CraftFeedback, EachKindMadeHasItsBannerInTheOrderItFirstCameAndSeveralAreCounted) {
    const Messages::Item rope = Made("r1", "rope");
    const Messages::Item reed = Made("e1", "reed");
    // Three ropes with different ids and one reed: grouping goes by prototype, not by id. Two of
    // the ropes come after the reed, yet the rope banner still comes first, with a count of 3, and
    // the single reed has no count.
    CraftSystem::Instance()->CraftSucceed.Raise(
        "rope", Messages::Crafted{.Result = Shared::Item::Result::Success,
                                  .Items = {rope, reed, Made("r2", "rope"), Made("r3", "rope")}});
    EXPECT_THAT(BannersOver(8),
                testing::ElementsAre(L10N::T::_("{1:lv:} <em>{0}</em> 제작 성공 <em>x{2}개</em>", NameOf(rope), 2, 3),
                                     L10N::T::_("{1:lv:} <em>{0}</em> 제작 성공", NameOf(reed), 2)));
}

TEST_F(CraftFeedback, ASuccessWithoutItemsShowsNoBanner) {
    CraftSystem::Instance()->CraftSucceed.Raise("rope", Messages::Crafted{.Result = Shared::Item::Result::Success});
    EXPECT_THAT(BannersOver(3), testing::IsEmpty());
}

TEST_F(CraftFeedback, ATechSupportNamesTheReworkedItemAtItsLevel) {
    const ItemData knife(Messages::Item{.Id = "k1", .Name = "Flint", .Prototype = "stone_knife", .Level = 4});
    CraftSystem::Instance()->TechSupportSucceed.Raise(knife);
    Node& banner = *Named("Rewards").Find("Banner");
    // Waits up to 60 steps, or 3 seconds, and stops at the first frame with a banner so that its
    // text is read while it is up.
    for (int frame = 0; frame < 60 && !banner.IsActive(); ++frame) Frame::Step(0.05);
    ASSERT_TRUE(banner.IsActive());
    EXPECT_EQ(banner.FindDescendant("Main")->Get<UILabel>()->GetText(), L10N::T::_("{0:lv:} {1}", 4, knife.Name));
    EXPECT_EQ(banner.FindDescendant("Sub")->Get<UILabel>()->GetText(), L10N::T::_("기술지원"));
}

} // namespace
} // namespace Tarvish::Testing
