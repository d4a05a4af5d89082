/*
 * Checks the mission screen with two factions: the cards, the action bar with its clocks, and the
 * details popup. The fixture puts a rural region in the game's global state, starts the screens
 * and feeds factions and missions to the faction system as the server's messages would. Most tests
 * then step frames and read what nodes and labels show, since the widgets take up new data and
 * turn their clocks as frames pass. Start times and deadlines are made from the predicted server
 * time, the clock that the waits shown on the screen are measured against.
 */
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/explore/Region.h"
#include "logic/factions/FactionSystem.h"
#include "net/Connections.h"
#include "net/messages/clan/Factions.h"
#include "net/messages/clan/Missions.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/missions/FactionsMissionWidget.h"
#include "ui/screens/missions/MissionActionBar.h"
#include "ui/screens/missions/MissionFactionNode.h"
#include "ui/screens/missions/MissionGroup.h"
#include "ui/screens/missions/MissionInfoPopup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>

#include <ranges>

namespace Tarvish::Testing {
namespace {

using Shared::Faction::FactionType;

double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

// The region id matches the one that SetUp gives the island. What makes a mission started is that
// StartedAt holds a time; without one it is still an offer.
Messages::Mission Offer(std::string id, FactionType faction, bool started = false) {
    Messages::Mission mission{.Id = std::move(id), .RegionId = "1", .Faction = faction, .Subject = "subject"};
    if (started) mission.StartedAt = Now();
    return mission;
}

/// The mission screen's content for an island whose two factions give missions.
class MissionScreens : public testing::Test {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        // The region is shared by the whole program, so the old one is kept here and put back in
        // TearDown, lest later tests run on this island.
        _before = GameManager::Region;
        auto region = std::make_shared<Region>(Shared::Region::Role::Rural);
        region->Id = "1";
        region->TemplateId = "ri10de_1";
        GameManager::Region = region;
        StartScreens({"missions/", "popups/"});
        auto& system = *FactionSystem::Instance();
        // The levels matter: the forum at 1 counts as met, the other faction at 0 as not yet met,
        // and their cards differ when neither has a mission.
        system.OnFactions({._Factions = {{.Type = FactionType::ChlorophylForum, .Level = 1},
                                         {.Type = FactionType::ChamberOfPioneer, .Level = 0}}});
        // As the screen shows them once the radio station's recommendation has come.
        UIManager::FindScript<MissionGroup>()->SetChildrenActive(true);
        Content().GetNode()->SetActive(true);
        // One frame for the widgets to take up what was just set.
        Frame::Step(0.05);
    }
    void TearDown() override { GameManager::Region = _before; }

    static FactionsMissionWidget& Content() { return UIManager::FindScript<MissionGroup>()->Content(); }
    /// Each shown at once, as the first after the screen opens.
    static void Missions(std::vector<Messages::Mission> missions, double availableAt = 0) {
        // Closing the cards first makes the next content count as the first after opening.
        // Otherwise a changed mission would run through the noise, and the checks after a single
        // frame would come too early.
        Content().CloseFactionNode();
        Messages::MissionInfos infos{.Missions = std::move(missions)};
        // An activation time of 0 lies in the past, so the cool-down is over. The second faction
        // has none in any call.
        infos.MissionActivatesAt[FactionType::ChlorophylForum] = availableAt;
        infos.MissionActivatesAt[FactionType::ChamberOfPioneer] = 0;
        FactionSystem::Instance()->OnMissionInfos(infos, true);
        Frame::Step(0.05);
    }
    /// Open, where its clocks tick.
    static void ShowScreen() {
        MissionGroup& screen = *UIManager::FindScript<MissionGroup>();
        // MissionGroup has an Open of its own that takes a mission, and it hides the inherited
        // one; the plain opening has to be named through UIBase.
        screen.UIBase::Open();
        screen.SetChildrenActive(true);
        Content().GetNode()->SetActive(true);
        // Twenty frames of 0.05 s: one second for the opening to finish.
        for (int frame = 0; frame < 20; ++frame) Frame::Step(0.05);
    }
    // Counts the direct children of "Buttons" that are switched on and are buttons. It asks for
    // each child's own state, so the count doesn't depend on whether the nodes above are active.
    static int Buttons(const MissionActionBar& bar) {
        int shown = 0;
        for (Node* node = bar.GetNode()->FindDescendant("Buttons"); const Node* child : node->Children())
            shown += child->IsActiveSelf() && child->Get<SelectableButton>() != nullptr;
        return shown;
    }

private:
    std::shared_ptr<const Region> _before;
};

} // namespace

TEST_F(MissionScreens, TheBarOffersWhatTheSelectedFactionHas) {
    Missions({Offer("herbs", FactionType::ChlorophylForum)});
    // The forum is the faction with a mission, and it is selected without a click.
    EXPECT_EQ(Content().SelectedType(), FactionType::ChlorophylForum);
    EXPECT_EQ(Buttons(Content().ActionBar()), 2) << "start and swap";
    EXPECT_NE(Content().ActionBar().GetStartButton(), nullptr);

    Missions({Offer("herbs", FactionType::ChlorophylForum, true)});
    EXPECT_EQ(Buttons(Content().ActionBar()), 2) << "details and stop";
    EXPECT_EQ(Content().ActionBar().GetStartButton(), nullptr);

    // No mission, and the next one due in ten minutes: what remains is the offer to skip the wait.
    Missions({}, Now() + 600);
    EXPECT_EQ(Buttons(Content().ActionBar()), 1) << "the next mission at once, for a price";

    // Cool-down over, no reason given: the forum (level 1) has no message; the union (level 0) is unknown.
    Missions({}, 0);
    EXPECT_EQ(Content().SelectedType(), FactionType::Invalid) << "no faction can be selected";
    EXPECT_EQ(Buttons(Content().ActionBar()), 0);
    EXPECT_TRUE(Content().FindNode(FactionType::ChamberOfPioneer)->IsDisabled());
    // Looks for an active label on the faction's card whose whole text equals the given one.
    const auto says = [](FactionType type, const std::string& text) {
        for (const UILabel* label : Content().FindNode(type)->GetNode()->GetAllInChildren<UILabel>())
            if (label->GetNode()->IsActive() && label->GetText() == text) return true;
        return false;
    };
    const std::string silent = L10N::T::_("전달받은 통신이 없습니다.");
    EXPECT_TRUE(says(FactionType::ChlorophylForum, silent)) << "a faction met before, with nothing to send";
    EXPECT_FALSE(says(FactionType::ChamberOfPioneer, silent)) << "a faction not yet met is shown unknown";
}

// A mission's details opened alone, as from its card, go with the screen under them; at a radio station the screen
// outlives them, and Back first only hides them.
TEST_F(MissionScreens, DetailsOpenedAloneTakeTheirScreenAlongAndBackHidesThemFirst) {
    MissionGroup& screen = *UIManager::FindScript<MissionGroup>();
    auto& popup = *UIManager::Popup()->FindTooltip<MissionInfoPopup>();
    const MissionInfoPopup::Data herbs(Offer("herbs", FactionType::ChlorophylForum, true));

    // Opens screen and details in one call, which leaves the screen's own content hidden. That is
    // how the two are known to belong together when they close.
    MissionGroup::Open(herbs, false, false);
    Frame::Step(0.05);
    ASSERT_TRUE(screen.IsOpened());
    ASSERT_TRUE(popup.IsVisible());
    EXPECT_FALSE(Content().GetNode()->IsActive()) << "the details over an empty screen";
    // One Close takes both away, unlike below, where the screen was opened first and has content
    // of its own.
    screen.Close();
    Frame::Step(0.05);
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_FALSE(screen.IsOpened()) << "the screen that held only the details closes with them";

    ShowScreen();
    // Shows the same details over a screen that is already open, so they are a layer on top of it
    // and not its reason to be there.
    screen.ShowMissionInfo(herbs, false, false);
    Frame::Step(0.05);
    ASSERT_TRUE(popup.IsVisible());
    // The result tells whether the screen itself closed: false while there are details to hide
    // first, true on the second call.
    EXPECT_FALSE(screen.Close()) << "Back hides the details first";
    Frame::Step(0.05);
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_TRUE(screen.IsOpened()) << "the station's screen stays";
    EXPECT_TRUE(screen.Close());
    EXPECT_FALSE(screen.IsOpened());
}

TEST_F(MissionScreens, TheDailyLineCountsDownThenShowsTheGlowingGem) {
    MissionActionBar& bar = Content().ActionBar();
    Node& info = *bar.GetNode()->FindDescendant("Info");
    // The gem counts as shown only if its node and those above it are active; a sprite that merely
    // exists in the template isn't enough.
    const auto gemShown = [&info] {
        for (const UISprite* sprite : info.GetAllInChildren<UISprite>())
            if (sprite->GetSpriteName() == "warpgem_icon" && sprite->GetNode()->IsActive()) return true;
        return false;
    };
    bar.SetDailyMissionAvailableAt(Now() + 600);
    Frame::Step(0.05);
    const std::string countdown = info.Get<UILabel>()->GetText();
    // 600 seconds are ten minutes, so the text holds "10".
    EXPECT_THAT(countdown, testing::HasSubstr("10"));
    EXPECT_FALSE(gemShown());

    // A second in the past is enough for the reward to be ready.
    bar.SetDailyMissionAvailableAt(Now() - 1);
    Frame::Step(0.05);
    // The line must change its words as well, not just gain the gem.
    EXPECT_NE(info.Get<UILabel>()->GetText(), countdown);
    EXPECT_TRUE(gemShown()) << "the reward is ready: the warp gem's glowing preset stands before the line";

    // On screen the line turns by itself when the time comes.
    ShowScreen();
    // The clock ticks only on an open screen, hence ShowScreen first. From here on the test sets
    // nothing more: the change has to come from the frames alone.
    bar.SetDailyMissionAvailableAt(Now() + 3);
    Frame::Step(0.05);
    EXPECT_FALSE(gemShown());
    // Four steps of a second pass the three seconds that were set.
    for (int second = 0; second < 4; ++second) Frame::Step(1);
    Frame::Step(0.05);
    EXPECT_TRUE(gemShown()) << "once the time is reached, with nothing set again";
}

// The swap button counts what is left of the swaps, and the clock over it the wait until they are all back: none
// before the first swap, and none once the wait is over.
TEST_F(MissionScreens, TheSwapButtonsClockCountsDownAndGoes) {
    ShowScreen();
    Missions({Offer("herbs", FactionType::ChlorophylForum)});
    MissionActionBar& bar = Content().ActionBar();
    Node& timer = *bar.GetNode()->FindDescendant("Timer");
    // Found by the start of its caption, since the counts behind it change, and searched for again
    // at each use, since the buttons change with the mission. Null when no such button is active.
    const auto swapButton = [&bar]() -> const SelectableButton* {
        const auto buttons = bar.GetNode()->FindDescendant("Buttons")->GetAllInChildren<SelectableButton>();
        for (const SelectableButton* button : buttons)
            if (button->GetNode()->IsActive() && button->GetText().starts_with(L10N::T::_("다른 임무 받기")))
                return button;
        return nullptr;
    };
    // An empty caption stands for a missing button, so a comparison fails plainly and no null is
    // dereferenced.
    const auto swapCaption = [&] { return swapButton() ? swapButton()->GetText() : std::string(); };
    // The bar is handed the address of this object, so it is kept until the end of the test and
    // changed in place.
    Logic::Faction::ShuffleCondition shuffles;
    // All three swaps left and no time of a swap.
    shuffles.Set(3, 0);
    bar.SetShuffleCondition(&shuffles);
    Frame::Step(0.05);
    EXPECT_EQ(swapCaption(), L10N::T::_("다른 임무 받기({0}/{1})", 3, 3));
    EXPECT_FALSE(timer.IsActive()) << "never swapped: nothing to wait for";

    // One swap spent 1790 seconds ago, of a recharge of 1800: ten seconds until all three are back.
    shuffles.Set(2, Now() - 1790);
    // Given again after the change, so that caption and clock are worked out from the new values.
    bar.SetShuffleCondition(&shuffles);
    Frame::Step(0.05);
    EXPECT_EQ(swapCaption(), L10N::T::_("다른 임무 받기({0}/{1})", 2, 3));
    ASSERT_TRUE(timer.IsActive());
    // The prefix leaves the last digit of the seconds open, as it depends on the exact moment of
    // reading.
    EXPECT_THAT(timer.FindDescendant("Text")->Get<UILabel>()->GetText(), testing::HasSubstr("00:1"));
    const Node& swap = *swapButton()->GetNode();
    // The position is the button's middle, so a quarter of the width further right is three
    // quarters of the way across.
    EXPECT_NEAR(timer.LocalPosition().x, swap.LocalPosition().x + swap.Get<UIWidget>()->Width() / 4.0f, 0.5f)
        << "three quarters across the swap button";

    // Twelve seconds, two more than the wait that was left.
    for (int second = 0; second < 12; ++second) Frame::Step(1);
    EXPECT_FALSE(timer.IsActive()) << "the wait over, the clock goes by itself";
    EXPECT_EQ(swapCaption(), L10N::T::_("다른 임무 받기({0}/{1})", 2, 3)) << "the count as it was last refreshed";

    Missions({Offer("herbs", FactionType::ChlorophylForum, true)});
    // The same ten-second wait as before. The clock was shown for it then, so its absence now can
    // only come from the mission having started.
    shuffles.Set(2, Now() - 1790);
    bar.SetShuffleCondition(&shuffles);
    Frame::Step(0.05);
    EXPECT_FALSE(timer.IsActive()) << "a started mission has no swap button to stand over";
}

TEST_F(MissionScreens, ANewMissionPlaysThroughTheNoiseOnceContentWasShown) {
    MissionFactionNode& node = *Content().FindNode(FactionType::ChlorophylForum);
    // The state of a card whose screen has just opened; it makes the next content the first.
    node.MissionWidgetOpened = false;
    node.Set(Offer("first", FactionType::ChlorophylForum));
    EXPECT_FALSE(node.IsNoiseRunning()) << "the first content after opening shows at once";
    // The id decides what counts as a new mission: "first" again needs no noise, "second" does.
    node.Set(Offer("first", FactionType::ChlorophylForum));
    EXPECT_FALSE(node.IsNoiseRunning()) << "the same mission changes at once";
    node.Set(Offer("second", FactionType::ChlorophylForum));
    EXPECT_TRUE(node.IsNoiseRunning());
    // One second in thirty frames, by which time the noise has run out.
    for (int step = 0; step < 30; ++step) Frame::Step(1.0 / 30);
    EXPECT_FALSE(node.IsNoiseRunning());
    // The new mission is in place once the noise is over.
    EXPECT_EQ(node.Mission().Id, "second");
    // The tests load no sound banks: the static's sound is all that is missing.
    EXPECT_THAT(TakeErrors(), testing::HasSubstr(std::string(MissionFactionNode::NoiseSoundEffect)));
}

} // namespace Tarvish::Testing

namespace Tarvish::Testing {

// What a faction's card makes of a mission's time limit and bonus, and of a recommendation that gave it nothing.
TEST_F(MissionScreens, ACardSaysWhatIsLeftOfTheTimeAndTheBonus) {
    MissionFactionNode& node = *Content().FindNode(FactionType::ChlorophylForum);
    Node& card = *node.GetNode();
    // Walks a path such as "Bonus/Info" step by step, and each name may lie at any depth below the
    // one before. The path must lead to a label, as nothing is checked on the way.
    const auto text = [&card](std::string_view path) {
        Node* found = &card;
        for (const auto name : std::views::split(path, '/'))
            found = found->FindDescendant(std::string_view(name.begin(), name.end()));
        return found->Get<UILabel>()->GetText();
    };
    const auto shown = [&card](std::string_view name) { return card.FindDescendant(name)->IsActive(); };
    // Limit and start time vary independently: no limit, a limit not yet running, and one that is
    // running or has run out.
    const auto mission = [](std::optional<int> limit, std::optional<double> startedAt) {
        Messages::Mission offer = Offer("herbs", FactionType::ChlorophylForum);
        offer.TimeLimit = limit;
        offer.StartedAt = startedAt;
        return offer;
    };

    Missions({mission(std::nullopt, std::nullopt)});
    EXPECT_EQ(text("Comment"), "subject") << "no limit: the subject alone";
    Missions({mission(3600, std::nullopt)});
    EXPECT_THAT(text("Comment"), testing::AllOf(testing::HasSubstr("subject"), testing::HasSubstr("icon_timer2"),
                                                testing::Not(testing::HasSubstr(L10N::T::_("제한 시간 만료")))))
        << "not started: the whole limit";
    // A limit of 60 seconds that began 120 seconds ago ran out a minute before.
    Missions({mission(60, Now() - 120)});
    EXPECT_THAT(text("Comment"), testing::HasSubstr(L10N::T::_("제한 시간 만료"))) << "started and past its limit";

    // The bonus badge: how many are left of how many; none left, the time until they come back; no points, no badge.
    Messages::Mission bonus = mission(std::nullopt, std::nullopt);
    // Two of three bonuses left. The 90 seconds play no part in the badge until none is left.
    bonus.BonusReward = Messages::MissionBonusReward{.LeftCount = 2, .MaxCount = 3, .ValidUntil = Now() + 90};
    // The points are an optional map by faction, so the map has to exist before an entry can be
    // written.
    bonus.BonusReward->Rewards.FriendshipPoint.emplace();
    (*bonus.BonusReward->Rewards.FriendshipPoint)[FactionType::ChlorophylForum] = 15;
    Missions({bonus});
    ASSERT_TRUE(shown("Bonus"));
    EXPECT_THAT(text("Bonus/Info"), testing::HasSubstr("15"));
    EXPECT_TRUE(shown("Count"));
    // The closing tag in the expected text shows that the number left is emphasised and the
    // maximum isn't.
    EXPECT_THAT(text("Bonus/Count"), testing::HasSubstr("2</em>/3"));
    for (const char* part : {"Icon", "Info", "Count"})
        EXPECT_EQ(card.FindDescendant("Bonus")->FindDescendant(part)->Get<UIWidget>()->CalculateFinalAlpha(), 1)
            << part << ": only the pill under the badge is faint";
    Node& pill = *card.FindDescendant("Bonus")->FindDescendant("Bg");
    // The click is raised on the pill's own events, so no pointer position is needed; it proves
    // that the badge's background is what listens.
    PointerEvents::Get(&pill)->Clicked.Raise(&pill);
    const auto* tip = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
    ASSERT_TRUE(tip && tip->IsVisible()) << "a touch on the badge explains it";
    EXPECT_TRUE(std::ranges::any_of(tip->GetNode()->GetAllInChildren<UILabel>(), [](const UILabel* label) {
        return label->GetText() == L10N::T::_("보너스 보상은 <em>매일 5회</em> 충전됩니다");
    }));
    bonus.BonusReward->LeftCount = 0;
    Missions({bonus});
    EXPECT_FALSE(shown("Count"));
    // Of the 90 seconds a moment has already gone, so the text is checked for its minute, "01:",
    // and not for "01:30".
    EXPECT_THAT(text("Bonus/Info"), testing::AllOf(testing::HasSubstr("01:"), testing::Not(testing::HasSubstr("15"))))
        << "the wait until the bonus comes back, not its points";
    bonus.BonusReward->ValidUntil = Now() - 5;
    Missions({bonus});
    EXPECT_THAT(text("Bonus/Info"), testing::HasSubstr("00:00")) << "a wait in the past is over, not negative";
    (*bonus.BonusReward->Rewards.FriendshipPoint).erase(FactionType::ChlorophylForum);
    // Left count and time are still there; what is gone is the entry for this faction, and with it
    // the whole badge.
    Missions({bonus});
    EXPECT_FALSE(shown("Bonus")) << "a bonus without this faction's points";

    // No mission and the cool-down over: the server's reason, when it gave one, in place of the plain "no message".
    Messages::MissionInfos refused;
    // A reason is read by faction, from a map that is itself optional. No missions and no
    // activation times are set here.
    refused.RecommendFailReasons.emplace();
    (*refused.RecommendFailReasons)[FactionType::ChlorophylForum] = "The forum is busy";
    Content().CloseFactionNode();
    // Sent directly, as the Missions helper has no place for reasons. The cards are closed first,
    // just as the helper does.
    FactionSystem::Instance()->OnMissionInfos(refused, true);
    // A full second of frames, more than the helper's single one, before the card is read.
    for (int step = 0; step < 30; ++step) Frame::Step(1.0 / 30);
    EXPECT_TRUE(shown("None"));
    EXPECT_EQ(text("None"), "The forum is busy");
}

} // namespace Tarvish::Testing
