/*
 * Shows a structure's information page and checks its scrolling head, its help tooltips, the
 * durability line, the subtitle of a crack and a visitor's taking limit. The first fixture adds a
 * box with many rows and opens the page on it; the second builds on it with another player's
 * estate and a shorter box. Some tests act through clicks and momentum, others change the box's
 * state directly and ask for the text. The durability check passes its own time, so it does not
 * depend on the clock.
 */
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "data/structures/Blueprints.h"
#include "data/util/Loader.h"
#include "logic/estates/EstateSystem.h"
#include "logic/options/OptionSystem.h"
#include "net/Connections.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/session/Options.h"
#include "net/messages/structures/Artifacts.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/structures/ArtifactInfoGroup.h"
#include "ui/screens/structures/ArtifactInfoMainWidget.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;

constexpr uint16_t StorageBox = 6032;

/// A storage box whose page lists more than the panel holds: its durability under the title, then a field's, a
/// sprinkler's and a defence's rows.
Messages::AppearArtifact LongStorage() {
    Messages::AppearArtifact record{.EntityId = "box-1", .EntityType = StorageBox, .IsAlive = true, .Tile = {6, 6}};
    record.Display = Yaml::BlueprintDict::GetDefaultDisplay("storage_box");
    record.Display.EntityId = record.EntityId;
    auto& state = record.States;
    state.EntityId = record.EntityId;
    state.BuildingState = Shared::Building::BuildingState::Completed;
    state.Level = 2;
    // The gauge stands still at 150 of at most 200, so the page does not change while frames run.
    state.Durability = Gauge::Constant(200, 0, 150);
    state.Inventory = Messages::InventoryState{.ReduceDurabilityVelocity = 0.25f};
    state.Farming = Messages::Farming{.PlantName = "corn", .Water = {1, 2}};
    state.Sprinkler = Messages::SprinklerState{.ChargeCapacity = 4, .ChargeCount = 2, .FertilizerInventory = 3};
    state.Defensive = Messages::DefensiveState{.Atk = 5, .LoadTime = 1.5f, .AtkRange = 6};
    return record;
}

class StructureInfoPage : public testing::Test {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        StartScreens({"structures/", "popups/"});
        ArtifactManager::Instance()->AddArtifact(LongStorage());
        _group = UIManager::FindScript<ArtifactInfoGroup>();
        ASSERT_NE(_group, nullptr);
        _group->Show(*ArtifactManager::Instance()->Find("box-1"));
        RunFrames(10);
    }

    ArtifactInfoMainWidget& Page() const { return _group->MainWidget(); }
    QWidgetScrollView& List() const { return *Page().GetNode()->Find("List")->Get<QWidgetScrollView>(); }
    int HeadHeight() const { return Page().GetNode()->Find("Head")->Get<UIWidget>()->Height(); }
    int TitleHeight() const { return Page().GetNode()->Find("Head/Title")->Get<UIWidget>()->Height(); }

    Display display;
    ArtifactInfoGroup* _group = nullptr;
};

TEST_F(StructureInfoPage, AFlickFoldsTheHeadAndGlidesOnThroughTheList) {
    // The flick has to carry the list more than 20 units after the fold, so the rows need room to
    // move.
    ASSERT_GT(List().MaxOffset(), 40) << "the rows run past the panel";
    const int full = HeadHeight();
    ASSERT_GT(full, TitleHeight()) << "the durability stands under the title";

    // A flick up the list: the head takes the first of the movement, and what is left of it scrolls the rows.
    List().ScrollView().SetCurrentMomentum({0, 12, 0});
    // Stops at the first frame where the head is folded, so the offset read next marks where the
    // list takes over. Ten frames bound the wait if it never folds.
    for (int frame = 0; frame < 10 && HeadHeight() > TitleHeight(); ++frame) RunFrames(1);
    ASSERT_EQ(HeadHeight(), TitleHeight()) << "the head folds down to its title";
    const float folded = List().CurrentOffset();
    // No new push is given here: the movement comes from what is left of the flick.
    RunFrames(5);
    EXPECT_GT(List().CurrentOffset(), folded + 20) << "the flick glides on through the rows";
}

TEST_F(StructureInfoPage, TheHelpMarkOfTheManagePageOpensItsTooltipAboveIt) {
    _group->SetPhase(ArtifactInfoGroup::Phase::ManageRights, true);
    RunFrames(10);
    // The mark is the end of the title, which otherwise takes the player back to the main page.
    Node& title = *_group->GetNode()->Find("Frame/Manage/Title/Text");
    const Box2 box = title.Get<UIRect>()->LocalBox();
    // 12 units in from the title's right end, at half its height, lands on the mark. A click
    // further left would leave the page instead.
    ClickAt(NodeSpace::ToScreen(title, {box.Max.x - 12, box.Center().y}));
    RunFrames(2);
    EXPECT_EQ(_group->CurrentPhase(), ArtifactInfoGroup::Phase::ManageRights) << "the page stays";
    auto* tooltip = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
    ASSERT_TRUE(tooltip && tooltip->IsVisible());

    const UIWidget& help = *title.Find("Help")->Get<UIWidget>();
    // The mark's top right corner is measured in the space of the tooltip's parent, so it can be
    // compared with the tooltip's own position.
    const Vector2 corner = help.BoxIn(tooltip->GetNode()->Parent()).At({1, 1});
    const Vector2 foot = UIUtility::GetPosition(tooltip->Widget(), {1, 0});
    EXPECT_NEAR(foot.y, corner.y + 10, 1) << "its foot just above the mark";
    // Ending at the mark's right it would stand off the screen's left edge, beyond the card at its left.
    const float left = UIUtility::GetPosition(tooltip->Widget(), {0, 0}).x;
    // Positions count from the middle of the screen: on a screen 1280 wide the left edge is -640,
    // and the tooltip starts at -630.
    EXPECT_NEAR(left, -UIManager::ScreenWidth() / 2.0f + 10, 1) << "kept on the screen";
    // Being pushed right to stay on the screen, the tooltip ends at or beyond the mark's right
    // end.
    EXPECT_GE(foot.x, corner.x);
}

TEST_F(StructureInfoPage, TheDurabilityLineSaysHowLongTheStructureLastsAndWhenToSayItAgain) {
    using State = Shared::Building::BuildingState;
    using Condition = Shared::Building::Condition;
    using L10N::T::_;
    static constexpr double Now = 1000;
    /// From 150 of 200 down to nothing in that many seconds; none for a gauge that stays.
    const auto wearing = [](std::optional<double> seconds) {
        // A gauge that never runs out has no time left to tell, so such cases carry no duration.
        if (!seconds) return Gauge::Constant(200, 0, 150);
        // Two points make the gauge run down: for 59.5 seconds, 150 at 1000 and 0 at 1059.5.
        return Gauge(200, 0, {{Now, 150}, {Now + *seconds, 0}});
    };
    // Builds the expected line. An alert wraps the current number and the status but leaves the
    // maximum plain; without a status there is no second line.
    const auto look = [](bool alert, float current, const std::string& status = {}) {
        std::string text = L10N::T::Format(alert ? "<alert>[icon=icon_skill_time] {0:0.#}</alert>/{1:0.#}"
                                                 : "[icon=icon_skill_time] {0:0.#}/{1:0.#}",
                                           current, 200);
        if (status.empty()) return text;
        return L10N::T::Format(alert ? "{0}\n<alert>{1}</alert>" : "{0}\n{1}", text, status);
    };
    const auto lasts = [](double seconds) { return TimedeltaFormatter::Format(seconds, 2, "min"); };
    struct Case {
        const char* Why;
        State Building;
        Condition Worn;
        std::optional<double> Lasts;
        std::string Text;
        float Period;
    };
    // The period is how long the text holds good. Within the last minute it is the time left,
    // 59.5; with longer to go it is what exceeds whole minutes: 7290 seconds are 121 minutes and
    // 30 seconds, so 30. Condition weighs more than time in the alert: a worn box with three days
    // left has one, an old box with five hours has none.
    const Case cases[] = {
        {"built, and gone within the minute", State::Built, Condition::Normal, 59.5,
         look(true, 150, L10N::T::GetParticularString("structure", "곧 파괴됨")), 59.5f},
        {"a gauge that stays: no status, no alert, no refresh",
         State::Built,
         Condition::Normal,
         {},
         look(false, 150),
         0},
        {"remodelled", State::Remodeling, Condition::Normal, {}, look(false, 150, _("개조 중")), 0},
        {"completed and old, though it breaks within the day", State::Completed, Condition::Old, 5 * 3600.0,
         look(false, 150, _("{0} 사용 가능", lasts(5 * 3600.0))), 0},
        {"completed and worn, with days to go", State::Completed, Condition::Worn, 3 * 86400.0 + 30,
         look(true, 150, _("{0} 사용 가능", lasts(3 * 86400.0 + 30))), 30},
        {"an open site that must be finished", State::Occupied, Condition::Normal, 7200 + 90,
         look(true, 150, _("{0} 내 완성 필요", lasts(7200 + 90))), 30},
    };
    // The expected texts go through the same translation as the page's, so a wrong wording would
    // match itself. This pins the wording that the "structure" context has to pick.
    ASSERT_EQ(L10N::T::GetParticularString("structure", "곧 파괴됨"), "Falling apart soon")
        << "not an island's sinking";
    Artifact& box = *ArtifactManager::Instance()->Find("box-1");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Why);
        // The three fields are set anew in each round, so no case depends on the one before.
        box.ArtifactState.BuildingState = test.Building;
        box.Condition = test.Worn;
        box.ArtifactState.Durability = wearing(test.Lasts);
        const auto [text, period] = ArtifactInfoMainWidget::DurabilityText(box, Now);
        EXPECT_EQ(text, test.Text);
        EXPECT_FLOAT_EQ(period, test.Period);
    }

    // Under repair the numbers give way to the maximum, until the repair is done.
    box.ArtifactState.Repairement = std::pair(Now - 10, Now + 100);
    // The repair began 10 seconds ago and ends in 100, which is the period. The box is still the
    // unfinished site of the last case, so this also shows the repair's status taking the place of
    // the one about finishing.
    EXPECT_EQ(ArtifactInfoMainWidget::DurabilityText(box, Now),
              std::pair(L10N::T::Format("{0}\n{1}", "[icon=icon_skill_time] - /200", _("수리 중")), 100.0f));
}

TEST_F(StructureInfoPage, ACrackNeverOpenedAsksForItsStonesByTheirPicture) {
    Artifact& box = *ArtifactManager::Instance()->Find("box-1");
    box.ArtifactState.Crack = Messages::Crack{.RequiredInvestment = 12};
    // The state was changed behind the page's back, so the page has to be told to read it again.
    Page().Refresh();
    const std::string& subtitle = Page().SubtitleText();
    EXPECT_THAT(subtitle, testing::HasSubstr(L10N::T::_("활성화에 필요한 자원유도석")));
    EXPECT_THAT(subtitle, testing::HasSubstr("[icon=icon_voucher_crater_stone] <em>12</em>"));
}

/// Who may take how much out of a box on another player's estate.
class VisitorsTakeLimit : public StructureInfoPage {
protected:
    // The player's id is shared by the whole program, so it is put back for the tests that follow.
    void TearDown() override { GameManager::PlayerId = _playerId; }
    // Opens box-2 as a visitor who has already taken the 5 pieces that others may take. The
    // argument is how many seconds from now those counts stay valid; a negative one puts their end
    // in the past.
    void Visit(double takenCountsValidFor) {
        GameManager::PlayerId = "visitor-1";
        // The taking limit starts anew every 24 hours.
        OptionSystem::Instance()->SetValue(
            Messages::IntegerOption{.Key = "inventory_access_refresh_period", .Value = 24});
        Messages::EstateGrids grids;
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y) grids.Cells[Point2(x, y)] = "estate-1";
        // The estate belongs to neither the visitor nor the estate's friends' lists, so the rights
        // given to others are the ones that apply.
        grids.EstateLicenses.push_back(
            {.EstateId = "estate-1", .Type = Shared::Estate::OwnerType::Player, .OwnerId = "owner-1", .Size = 16});
        EstateSystem::Instance()->ReceiveEstateGrids(grids);
        auto record = LongStorage();
        // box-1 of the base fixture is still there, so the copy needs an id of its own in the
        // record, its display and its state.
        record.EntityId = record.Display.EntityId = record.States.EntityId = "box-2";
        // A short page, whose rights show without scrolling.
        record.States.Farming = {};
        record.States.Sprinkler = {};
        record.States.Defensive = {};
        record.States.Access = Messages::ArtifactAccess{
            .Others = true,
            .InventoryAccess = Messages::InventoryAccess{
                .Others = 5,
                .TakenCounts = OrderedMap<std::string, int>{{"visitor-1", 5}},
                .TakenCountsValidUntil = Connections::Frontend().GetPredictedServerTime() + takenCountsValidFor}};
        ArtifactManager::Instance()->AddArtifact(record);
        _group->Show(*ArtifactManager::Instance()->Find("box-2"));
        RunFrames(10);
    }
    Node& Row() const { return *_group->GetNode()->Find("Frame/Main/List/View/Rights/Take"); }
    std::string Left() const { return Row().Get<KeyValueLabel>()->ValueText(); }
    /// What the tooltip says once the row is clicked.
    std::string Help() const {
        Click(Row());
        RunFrames(2);
        auto* tooltip = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
        // A readable word in place of a text, so that a missing tooltip fails the comparison
        // plainly instead of crashing.
        if (!tooltip || !tooltip->IsVisible()) return "(none)";
        return tooltip->GetNode()->Find("Text")->Get<UILabel>()->GetText();
    }

    // Copied when the fixture is built, before Visit changes the id.
    const std::string _playerId = GameManager::PlayerId;
};

TEST_F(VisitorsTakeLimit, WhatIsLeftOfTheDaysTakingAndWhenItComesBack) {
    Visit(3600);
    // 5 allowed less 5 taken leaves 0, which is shown without emphasis. The counts end in 3600
    // seconds, and that is the time the tooltip tells.
    EXPECT_EQ(Left(), "0/5") << "all taken, and nothing to stress";
    EXPECT_EQ(Help(), L10N::T::_("{0} 후에 초기화됩니다.", TimedeltaFormatter::Format(3600, 2, "min")));
}

TEST_F(VisitorsTakeLimit, TakenCountsPastTheirTimeCountForNothing) {
    Visit(-2 * 3600);
    // The counts ran out two hours ago, so the 5 taken no longer weigh and the full 5 are left,
    // now emphasised.
    EXPECT_EQ(Left(), "<em>5</em>/5");
    // The last reset was 2 hours ago and the period is 24, so the next one comes in 22 hours.
    EXPECT_EQ(Help(), L10N::T::_("{0} 후에 초기화됩니다.", TimedeltaFormatter::Format(22 * 3600, 2, "min")))
        << "the next reset after now, a period after the last";
}

} // namespace
} // namespace Tarvish
