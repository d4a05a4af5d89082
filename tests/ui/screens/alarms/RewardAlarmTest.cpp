// The reward banners' queue, the hub's merging and chat texts, and the stacking alarms.
#include "app/GameManager.h"
#include "data/season/WarpRushRewards.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "net/Connections.h"
#include "net/messages/progression/Statistics.h"
#include "net/messages/shop/RewardEffects.h"
#include "support/client/GameScreens.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/alarms/AlarmRewardQueue.h"
#include "ui/screens/alarms/MessageClearance.h"
#include "ui/screens/alarms/StackableAlarm.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {

namespace {

// Runs whole frames of 0.05 seconds until the asked time is reached, so Pass(0.1) makes two. The
// sum is in floating point, so a longer wait can run one frame more; checks should keep some
// distance from the moment a banner changes.
void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

/// The main texts of the banners on screen.
std::vector<std::string> Banners() {
    // The result follows the order of the names below, not the order in which the banners
    // appeared, so ElementsAre compares against this fixed list.
    std::vector<std::string> shown;
    for (const char* banner : {"LevelUp", "Banner", "Skills", "Typing", "Small"}) {
        // Find is dereferenced unchecked: each of the five nodes must exist under Rewards, though
        // it may be inactive.
        Node& node = *Named("Rewards").Find(banner);
        if (node.IsActive()) shown.push_back(node.FindDescendant("Main")->Get<UILabel>()->GetText());
    }
    return shown;
}

class RewardAlarms : public testing::Test {
protected:
    // The notices are made the first time something shows one.
    void SetUp() override {
        StartScreens({"alarms/"});
        UIManager::Alarm();
    }
    static AlarmGroup& Hub() { return *UIManager::Alarm(); }
};

// Five banners are queued in one frame. "level" and "gathered" show together at once, as they
// don't share a queue. After 3.1 seconds "later", whose delay of 1 second has run out by then,
// goes ahead of "repaired" although that was queued first, and "repaired" follows by 5.7 seconds.
// "unconfigured" turns up in none of the checks, so an effect without a banner must not hold up
// the rest.
TEST_F(RewardAlarms, AGroupShowsItsDueBannersOneAtATimeByPriority) {
    Hub().RewardAlarm({.Main = "repaired"}, RewardEffectType::Repair);
    Hub().RewardAlarm({.Main = "later"}, RewardEffectType::Hunt, 1);
    Hub().RewardAlarm({.Main = "level"}, RewardEffectType::LevelUp);
    Hub().RewardAlarm({.Main = "unconfigured"}, RewardEffectType::OfferCompleted);
    Hub().RewardAlarm({.Main = "gathered"}, RewardEffectType::Collect);
    Pass(0.1);
    EXPECT_THAT(Banners(), testing::ElementsAre("level", "gathered"));
    Pass(3);
    EXPECT_THAT(Banners(), testing::ElementsAre("later"));
    Pass(2.6);
    EXPECT_THAT(Banners(), testing::ElementsAre("repaired"));
    Pass(2.6);
    EXPECT_THAT(Banners(), testing::IsEmpty());
}

// Both calls use one key and the same delay of half a second, so at 0.7 seconds a queue that kept
// both would show "first". Stopping by key must also work on a banner that already shows, not only
// on one that waits.
TEST_F(RewardAlarms, AKeyReplacesWhatWaitsAndStopsWhatShows) {
    Hub().RewardAlarm("door", {.Main = "first"}, RewardEffectType::Hunt, 0.5f);
    Hub().RewardAlarm("door", {.Main = "second"}, RewardEffectType::Hunt, 0.5f);
    Pass(0.7);
    EXPECT_THAT(Banners(), testing::ElementsAre("second"));
    Hub().StopRewardAlarm("door");
    Pass(0.1);
    EXPECT_THAT(Banners(), testing::IsEmpty());
}

// The message lasts 1 second: the banner is still held back at 0.5 and shows by 2.0.
TEST_F(RewardAlarms, SystemMessagesAndAPauseHoldTheBannersBack) {
    UIManager::SystemMsg("a message", 1);
    Hub().RewardAlarm({.Main = "found"}, RewardEffectType::ExplorePOI);
    Pass(0.5);
    EXPECT_THAT(Banners(), testing::IsEmpty());
    Pass(1.5);
    EXPECT_THAT(Banners(), testing::ElementsAre("found"));

    Hub().PauseRewardAlarm("Dialogue", true);
    Pass(0.1);
    EXPECT_THAT(Banners(), testing::IsEmpty());
    // Five seconds is longer than a banner stays up, so finding it again afterwards proves that a
    // pause neither uses up its time nor drops it. The pause is lifted under the same name that
    // set it.
    Pass(5);
    Hub().PauseRewardAlarm("Dialogue", false);
    Pass(0.1);
    EXPECT_THAT(Banners(), testing::ElementsAre("found"));
}

// A craft's banner over the gauge of the next unit, whose name and materials it covered on the phone.
TEST_F(RewardAlarms, ABannerRisesClearOfAMarkedNameWhileItShowsAndSettlesBackAfter) {
    Node& banner = *Named("Rewards").Find("Banner");
    Node* name = Node::Create("Name", Named("Rewards").Parent());
    name->Add<UIWidget>()->SetDimensions(80, 24);
    name->Add<MessageClearance>();
    // The distance from the name's top up to the banner's bottom, both measured in the banner's
    // own space. It is negative while the two overlap and about 0 when the banner has risen just
    // far enough.
    const auto gap = [&] {
        const Bounds around = name->Get<UIWidget>()->CalculateBounds(&banner);
        const Bounds own = banner.Get<UIWidget>()->CalculateBounds(&banner);
        return own.Min.y - around.Max.y;
    };
    // Run only once the banner shows, as it reads the banner's bounds at that moment. They are
    // taken in the space of the name's parent because the result is set as the name's local
    // position.
    const auto place = [&] {
        // Just under the banner's top, as the gauge's name stands under a craft's banner.
        const Bounds own = banner.Get<UIWidget>()->CalculateBounds(name->Parent());
        name->SetLocalPosition({own.Center().x, own.Max.y - 20, 0});
    };

    Hub().RewardAlarm({.Main = "Crafted"}, RewardEffectType::Craft);
    Pass(0.1);
    ASSERT_THAT(Banners(), testing::ElementsAre("Crafted"));
    place();
    // From here to the last gap check the waits add up to 1.6 seconds with the first 0.1. Longer
    // waits could outlast the banner, and the gaps would then be measured on one that has gone.
    Pass(0.5);
    EXPECT_GE(gap(), -0.5f) << "the banner to end above the name";
    EXPECT_LE(gap(), 1.0f) << "the banner to rise no further than it must";

    // A hidden mark must stop counting, and count again when it is shown, all during one banner's
    // life.
    name->SetActive(false);
    Pass(0.5);
    EXPECT_LT(gap(), -20) << "the banner to settle back over where the name was";
    name->SetActive(true);
    Pass(0.5);
    EXPECT_GE(gap(), -0.5f);
    // Gone, the banner leaves the others where they belong.
    Pass(3);
    EXPECT_THAT(Banners(), testing::IsEmpty());
    EXPECT_FLOAT_EQ(Named("Rewards").LocalPosition().y, 0);
}

// The 24 high name centred 20 below the banner's top reaches up to 8 below it, so clearing it
// upwards takes the banner's height less 8. The 76 high card centred 50 above that top starts 12
// above it, which leaves only 12 of room. The banner therefore has to go down instead.
TEST_F(RewardAlarms, ABannerThatWouldRiseIntoACeilingGoesUnderTheNameInstead) {
    Node& banner = *Named("Rewards").Find("Banner");
    Node* name = Node::Create("Name", Named("Rewards").Parent());
    name->Add<UIWidget>()->SetDimensions(80, 24);
    name->Add<MessageClearance>();
    Node* card = Node::Create("Card", Named("Rewards").Parent());
    card->Add<UIWidget>()->SetDimensions(400, 76);
    card->Add<MessageClearance>()->Ceiling = true;
    // Measures all three widgets in one space, the parent that the name and the card share, so
    // their edges can be compared directly.
    const auto bounds = [&](const Node& node) { return node.Get<UIWidget>()->CalculateBounds(name->Parent()); };

    Hub().RewardAlarm({.Main = "Tamed"}, RewardEffectType::Taming);
    Pass(0.1);
    ASSERT_THAT(Banners(), testing::ElementsAre("Tamed"));
    // The name just under the banner's top, and a card just above the banner, closer than a rise would need.
    const Bounds own = bounds(banner);
    // The bounds in own were copied before anything moved, so both marks are placed against the
    // banner's resting position.
    name->SetLocalPosition({own.Center().x, own.Max.y - 20, 0});
    card->SetLocalPosition({own.Center().x, own.Max.y + 50, 0});
    Pass(0.5);
    const Bounds after = bounds(banner), around = bounds(*name), above = bounds(*card);
    EXPECT_LE(after.Max.y, around.Min.y + 0.5f) << "the banner to go under the name";
    EXPECT_LE(after.Max.y, above.Min.y) << "the banner to leave the card clear";

    // With the ceiling hidden the same banner has to change its mind while it shows, and move from
    // under the name to above it.
    card->SetActive(false);
    Pass(0.5);
    EXPECT_GE(bounds(banner).Min.y, bounds(*name).Max.y - 0.5f) << "without the card the banner rises over the name";
}

// The three categories at level 5 are gathered for about a second: nothing at 0.9, one banner at
// 1.2. Level 7 makes a banner of its own, which waits its turn and keeps the text it was given,
// since it had nothing to merge with.
TEST_F(RewardAlarms, CategoriesThatReachOneLevelWithinASecondShareABanner) {
    for (const char* icon : {"a", "b", "c"}) Hub().GatherSkillCategoryUpArgs(5, {.Main = icon, .Icon = {.Main = icon}});
    Hub().GatherSkillCategoryUpArgs(7, {.Main = "seven"});
    Pass(0.9);
    EXPECT_THAT(Banners(), testing::IsEmpty());
    Pass(0.3);
    ASSERT_THAT(Banners(), testing::SizeIs(1));
    EXPECT_THAT(Banners().front(), testing::HasSubstr("5"));
    Pass(2.6);
    EXPECT_THAT(Banners(), testing::ElementsAre("seven"));
}

// Experience and coins together give a text with exactly one line break, and an item is written
// with its count at the end. A reward without a mission id gets no popup, and neither does the
// mission "sh_sq_01".
TEST_F(RewardAlarms, TheChatLineSumsTheRewardUp) {
    const Messages::Rewarded coins{.Reward = {.Exp = 30, .Currency = {{{Shared::Economy::Currency::Coin, 100}}}}};
    EXPECT_EQ(std::ranges::count(AlarmGroup::MakeRewardedComment(coins), '\n'), 1);
    const Messages::Rewarded hunt{.Effect = Messages::HuntRewardEffect{.TargetAnimal = "Boar"},
                                  .Reward = {.Items = {{{.Count = 2, .NameGettext = "Hide"}}}}};
    EXPECT_THAT(AlarmGroup::MakeRewardedComment(hunt), testing::EndsWith("Hide x2"));
    EXPECT_FALSE(AlarmGroup::IsRewardPopupAllowed({.MissionId = "sh_sq_01"}));
    EXPECT_FALSE(AlarmGroup::IsRewardPopupAllowed({}));
    EXPECT_TRUE(AlarmGroup::IsRewardPopupAllowed({.MissionId = "m_1"}));
}

// On a visit the host's device names what was hunted and handed out, and may style the names or link them anywhere:
// they show as written.
TEST_F(RewardAlarms, AHostsNamesInARewardCarryNoMarkup) {
    GameManager::VisitsHost = true;
    const Messages::Rewarded hunt{.Effect = Messages::HuntRewardEffect{.TargetAnimal = "[size=300]Boar"},
                                  .Reward = {.Items = {{{.Count = 2, .NameGettext = "<ui://shop>Hide"}}}}};
    const std::string comment = AlarmGroup::MakeRewardedComment(hunt);
    EXPECT_THAT(comment, testing::HasSubstr(EscapeMarkup("[size=300]Boar")));
    EXPECT_THAT(comment, testing::HasSubstr(EscapeMarkup("<ui://shop>Hide")));
    // Searches the whole line for the raw tag, as the checks above would still pass if an
    // unescaped copy stood beside the escaped one.
    EXPECT_EQ(comment.find("[size"), std::string::npos);
}

/// Reward records as the server sends them, to a hub that follows the player's statistics.
class RewardRecords : public testing::Test {
protected:
    void SetUp() override {
        StartScreens({"alarms/"});
        UIManager::Alarm();
    }
    // Goes through the connection's handler, so the hub hears of the level the way it hears of any
    // statistics message.
    static void Reach(int level) { Connections::Frontend().Handle(Messages::Statistics{.Level = level}); }
    static void Reward(Messages::Rewarded rewarded) { Connections::Frontend().Handle(rewarded); }
    /// The texts that the notices of that queue show.
    static std::string Notice(const char* queue) {
        std::string shown;
        for (const UILabel* label : Named(queue).GetAllInChildren<UILabel>()) {
            if (label->GetNode()->IsActive()) shown += label->GetText();
        }
        return shown;
    }
};

// One record has to give two notices, one in each queue, and both are up after half a second. The
// player's level 5 and the pet's level 3 differ.
TEST_F(RewardRecords, APetsMilestoneIsToldInTheMajorQueueAfterItsLevelInTheMinor) {
    Reach(5);
    Reward({.Effect = Messages::PetLevelUpEffect{.PetName = "Bo", .Level = 3, .MilestoneAvailable = true}});
    Pass(0.5);
    EXPECT_THAT(Notice("Minor"), testing::HasSubstr("Bo"));
    EXPECT_THAT(Notice("Major"), testing::HasSubstr("Bo"));
}

struct Friend {
    std::string Name;
};

// Keeps each request's callback instead of answering it, so a test decides when the answer comes
// and whether it succeeds. Asked is declared before Requests because the request function writes
// to it; members are destroyed in reverse order, so it outlives that function.
class StackingAlarms : public RewardAlarms {
protected:
    /// The requests that have not been answered, in order.
    std::vector<std::pair<std::string, AsyncStackableAlarm<std::string, Friend>::Done>> Asked;
    AsyncStackableAlarm<std::string, Friend> Requests{
        "FriendRequested",
        [this](const std::string& key, auto done) { Asked.emplace_back(key, std::move(done)); },
        [](const Friend& value, int count) { return Concat(value.Name, " ", count); },
        "friends_add",
        true,
        1.8f};

    // Answers the oldest request; there must be one. The entry is taken out before done is called,
    // because a failure makes the alarm ask for another key at once, which appends to Asked during
    // the call.
    void Answer(bool success) {
        auto [key, done] = std::move(Asked.front());
        Asked.erase(Asked.begin());
        done(key, {key + "'s name"}, success);
    }
    // Gives an empty string while the box has no text node, but the box itself must exist under
    // Major.
    static std::string Shown() {
        const auto* text = Named("Major").Find("Box")->FindDescendant("Text");
        return text ? text->Get<UILabel>()->GetText() : "";
    }
};

// Only "a" is asked for; "b", "c" and "d" merely raise the count to 4. While the notice shows, "e"
// raises it to 5 without a new request, and the name stays that of the first key.
TEST_F(StackingAlarms, KeysThatComeWhileARequestRunsAreCounted) {
    for (const char* key : {"a", "b", "c", "d"}) Requests.Add(key);
    ASSERT_EQ(Asked.size(), 1u);
    Answer(true);
    Pass(0.3);
    EXPECT_EQ(Shown(), "a's name 4");
    Requests.Add("e");
    Pass(0.1);
    EXPECT_TRUE(Asked.empty());
    EXPECT_EQ(Shown(), "a's name 5");
}

// When "a" fails it drops out of the count and "b" is asked for at once, which leaves "b" and "c",
// so 2. Three seconds later the notice has gone, and "z" needs a request of its own and counts
// from 1.
TEST_F(StackingAlarms, AFailedRequestTriesAnotherKeyAndAStackEndsWithItsNotice) {
    for (const char* key : {"a", "b", "c"}) Requests.Add(key);
    Answer(false);
    ASSERT_EQ(Asked.size(), 1u);
    Answer(true);
    Pass(0.3);
    EXPECT_EQ(Shown(), "b's name 2");
    Pass(3);
    Requests.Add("z");
    ASSERT_EQ(Asked.size(), 1u);
    Answer(true);
    Pass(0.3);
    EXPECT_EQ(Shown(), "z's name 1");
}

// No request is needed here, as the value comes with the key. Repeats of a key are not counted:
// door, torch and torch again make 2. The keys already counted are forgotten with the notice, or
// the last torch would not count as 1.
TEST_F(StackingAlarms, ValuesThatComeWithTheirKeysCountEachKeyOnceUntilTheNoticeHasGone) {
    StackableAlarm<std::string, Friend> sold(
        "ProductSold", [](const Friend& value, int count) { return Concat(value.Name, " ", count); }, "alarm_market",
        true, 1.8f, {});
    sold.Add("door", {"door"});
    sold.Add("torch", {"torch"});
    Pass(0.3);
    sold.Add("torch", {"torch again"});
    Pass(0.1);
    EXPECT_EQ(Shown(), "door 2") << "three sales of two products, told by the first";
    Pass(3);
    sold.Add("torch", {"torch"});
    Pass(0.3);
    EXPECT_EQ(Shown(), "torch 1") << "a sale after the notice has gone starts a new count";
}

// Both tables hold two rewards for level 2 of one stone, with four different recipes, so the
// recipe alone tells which table and which index was read. Index 2 is just past the end of the
// list and level 3 has no entry; both must give no reward rather than fail.
TEST(SupplyRewardNotices, NameALevelsFirstRewardOrTheSupplyRewardAtTheirIndex) {
    using Stone = Shared::Season2::ResourceType;
    const auto reward = [](std::string recipe) {
        Yaml::WarpRushReward given;
        given.Recipe = std::move(recipe);
        return given;
    };
    Yaml::WarpRushRewards table;
    table.LevelRewards[Stone::BravoStone][2] = {reward("shown"), reward("second")};
    table.SupplyRewards[Stone::BravoStone][2] = {reward("crate"), reward("barrel")};
    Yaml::WarpRushRewards::Initialize(std::move(table));

    // Turns a null result into "none", so every case compares as a plain string.
    const auto named = [](bool levelUp, std::optional<int> index, int level = 2) {
        const Yaml::WarpRushReward* found = AlarmGroup::SupplyRewardOf(
            {.ResourceType = Stone::BravoStone, .Level = level, .IsLevelUpReward = levelUp, .RewardIndex = index});
        return found ? found->Recipe : std::string("none");
    };
    EXPECT_EQ(named(true, std::nullopt), "shown");
    EXPECT_EQ(named(true, 1), "shown") << "a level names the reward its screen shows, whatever the index";
    EXPECT_EQ(named(false, 1), "barrel");
    EXPECT_EQ(named(false, 0), "crate");
    EXPECT_EQ(named(false, std::nullopt), "none") << "a supply notice without an index names nothing";
    EXPECT_EQ(named(false, 2), "none");
    EXPECT_EQ(named(true, std::nullopt, 3), "none");
}

} // namespace

} // namespace Tarvish::Testing
