/*
 * Checks the estate screens of the map, first through static functions that work on a licence or a
 * set of cells, then through widgets and screens built from templates. Deadlines are written as
 * offsets from the predicted server time: positive ones lie ahead, negative ones have passed. A
 * licence runs through two of them, the end of its deposit and then its expiry, with a protected
 * time between, and most texts depend on which stretch the present falls in. Screen tests start
 * their screens before looking them up, and the layout is read after a frame.
 */
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Templates.h"
#include "logic/estates/EstateInfo.h"
#include "logic/explore/Region.h"
#include "net/Connections.h"
#include "net/messages/progression/Statistics.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/building/GridArea.h"
#include "ui/screens/map/estate/EmptyEstatePages.h"
#include "ui/screens/map/estate/EstateGridGroup.h"
#include "ui/screens/map/estate/EstateGroup.h"
#include "ui/screens/map/estate/EstateInfoWidget.h"
#include "ui/screens/map/estate/EstateMenuWidget.h"
#include "ui/screens/map/estate/EstateOwnerWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using OwnerType = Shared::Estate::OwnerType;
using CellSet = EstateGridGroup::CellSet;

constexpr double Hour = 3600, Day = 86400;

// Licences are dated with the same clock that is passed to the functions under test. It is read
// anew at each call, so two readings may differ slightly; the cases keep well away from their
// limits.
double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

CellSet Cells(std::initializer_list<Point2> cells) {
    return CellSet(cells.begin(), cells.end());
}

// Both arguments are seconds from now. A negative one puts the deadline in the past, and nullopt
// leaves it unset. The size of 3 enters the upkeep, so the week's cost tested below depends on it.
Messages::EstateLicense Town(std::optional<double> runsOutIn, std::optional<double> expiresIn) {
    Messages::EstateLicense license{.EstateId = "town", .Type = OwnerType::Player, .Size = 3};
    if (runsOutIn) license.DepositRunsOutAt = Now() + *runsOutIn;
    if (expiresIn) license.ExpiresAt = Now() + *expiresIn;
    return license;
}

} // namespace

TEST(EstateGridGroup, OffersToShrinkOnlyTheCellsThatLeaveTheEstateWhole) {
    struct Case {
        const char* What;
        CellSet Estate;
        std::vector<Point2> Shrinkable;
    };
    // Cells hold together by their sides, not their corners. In the third case (1, 0) must stay,
    // since without it (2, 0) would touch (1, 1) only at a corner; (1, 1) must stay because (1, 2)
    // hangs on it alone.
    const std::vector<Case> cases{
        {"a single cell", Cells({{5, 5}}), {{5, 5}}},
        {"the ends of a row, not its middle", Cells({{0, 0}, {1, 0}, {2, 0}}), {{0, 0}, {2, 0}}},
        // (1, 1) has up, down and down-right but not right: its walk ends inside and begins outside, and only a walk
        // that wraps sees the second run that giving it up would cut off.
        {"cells whose loss would split the rest", Cells({{1, 1}, {1, 2}, {1, 0}, {2, 0}}), {{2, 0}, {1, 2}}},
        {"a square, every corner", Cells({{0, 0}, {1, 0}, {0, 1}, {1, 1}}), {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
    };
    for (const Case& test : cases) {
        auto shrinkable = EstateGridGroup::ShrinkableUnits(test.Estate);
        EXPECT_THAT(shrinkable, testing::UnorderedElementsAreArray(test.Shrinkable)) << test.What;
    }
}

TEST(EstateGridGroup, OffersEachFreeNeighbourOnceAndNoTakenOne) {
    const std::vector<Point2> estate{{0, 0}, {1, 0}};
    // Two cells in a row have six neighbours by their sides. The taken (0, 1) drops out and leaves
    // the five expected; the estate's own cells are not offered either.
    const auto candidates = EstateGridGroup::ExpandableUnits(estate, Cells({{0, 1}}));
    EXPECT_THAT(candidates,
                testing::UnorderedElementsAre(Point2(2, 0), Point2(1, 1), Point2(-1, 0), Point2(0, -1), Point2(1, -1)));
}

TEST(EstateGroup, WarnsOfATownEstateRunningOutOnlyWithinItsLastDayOrProtection) {
    struct Case {
        const char* What;
        Messages::EstateLicense License;
        std::string Contains;
    };
    // The cases stand on both sides of each limit. With deposit left, 23 hours warn and 25 do not.
    // With the deposit gone the wording follows the expiry: one hour before it the text urges the
    // player to extend, three hours before it speaks of temporary protection, and after it there
    // is no text.
    const std::vector<Case> cases{
        {"23 hours of deposit left", Town(23 * Hour, 30 * Day), L10N::T::_("뒤 끝납니다")},
        {"25 hours of deposit left", Town(25 * Hour, 30 * Day), ""},
        {"deposit gone, an hour to expiry", Town(-Hour, Hour), L10N::T::_("지금 연장하세요")},
        {"deposit gone, three hours to expiry", Town(-Hour, 3 * Hour), L10N::T::_("임시 보호중")},
        {"expired already", Town(-2 * Hour, -Hour), ""},
    };
    for (const Case& test : cases) {
        const std::string text = EstateGroup::WarningText(test.License, Now());
        // Every string contains the empty one, so HasSubstr("") would accept any warning; a case
        // that expects none needs an exact comparison.
        if (test.Contains.empty())
            EXPECT_EQ(text, "") << test.What;
        else
            EXPECT_THAT(text, testing::HasSubstr(test.Contains)) << test.What;
    }
    // An hour of deposit would bring a warning for a town estate, so only the owner type can
    // account for the empty text.
    auto personal = Town(Hour, Day);
    personal.Type = OwnerType::PersonalPlayer;
    EXPECT_EQ(EstateGroup::WarningText(personal, Now()), "");
}

TEST(EstateGroup, AWeekOfExtensionCostsSevenDaysOfTheWholeUpkeep) {
    // The cost is worked out from the upkeep in the data tables, so they have to be loaded first.
    Yaml::Util::Loader::Load();
    // The town's cell upkeep is "size * 50" a day: three cells cost 150 each.
    EXPECT_EQ(EstateGroup::WeekCost(Town(Day, Day)), 150 * 3 * 7);
}

TEST(EstateInfoWidget, CountsDownTheDepositThenTheProtection) {
    std::string text;
    Color color;
    float next = 0;
    // Text, colour and next come back through the references. Four days of deposit are still shown
    // plainly in white, two days with the alert icon and another colour, so the change lies
    // somewhere between.
    EstateInfoWidget::GetTimerText(Town(4 * Day, 5 * Day), text, color, next);
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("icon_make_alert")));
    EXPECT_EQ(color, Colors::White);
    EXPECT_GT(next, 0);
    EstateInfoWidget::GetTimerText(Town(2 * Day, 5 * Day), text, color, next);
    EXPECT_THAT(text, testing::HasSubstr("icon_make_alert"));
    EXPECT_NE(color, Colors::White);
    std::string left;
    EstateInfoWidget::GetTimerText(Town(Day, 5 * Day), left, color, next);
    EstateInfoWidget::GetTimerText(Town(-Day, Day), text, color, next);
    // Past the deposit it counts the protection down, in other words than the deposit's.
    EXPECT_THAT(text, testing::HasSubstr("icon_make_alert"));
    // Cutting both texts at the first ']' leaves out the icon tag they share. Each licence has
    // about a day left on its own countdown, so the difference has to come from the words and not
    // from the time shown.
    EXPECT_NE(text.substr(text.find(']')), left.substr(left.find(']')));
    EXPECT_NE(color, Colors::White);
    EstateInfoWidget::GetTimerText(Town(-2 * Day, -Day), text, color, next);
    EXPECT_EQ(text, "");
    // An expired licence has nothing more to count: the text is emptied and next falls to 0, while
    // it was above 0 during the countdown.
    EXPECT_EQ(next, 0);
}

TEST(EstateInfoWidget, NeverShowsAnEatenDepositBelowZero) {
    Messages::EstateLicense license = Town(Day, Day);
    // The deposit is an amount with the time from which it is eaten, here at 50 a day. Ten days
    // would take 500 out of 100, which is held at 0; two days take 100 out of 1000 and leave 900.
    license.Deposit = std::pair(100, Now() - 10 * Day);
    EXPECT_EQ(EstateInfoWidget::DepositLeft(license, 50, Now()), 0);
    license.Deposit = std::pair(1000, Now() - 2 * Day);
    EXPECT_EQ(EstateInfoWidget::DepositLeft(license, 50, Now()), 900);
}

TEST(EstateMenuWidget, PutsTheEntriesThatCannotBeUsedUnderTheirTitleAndWarnsOfAnEndWithinADay) {
    Node& root = *Templates::Instantiate("ui/map/estate/estate_menu");
    auto& menu = *root.Get<EstateMenuWidget>();
    using Menu = EstateMenuWidget::Menu;
    // Read after a frame, in which the list lays out what it was given.
    const auto y = [&](const char* name) {
        Frame::Step(0.05);
        return root.Find(Concat("List/View/", name))->Position().y;
    };
    const auto shown = [&](const char* name) {
        Frame::Step(0.05);
        return root.Find(Concat("List/View/", name))->IsActiveSelf();
    };

    // A member without the tribe's rights: four entries that only its managers may use.
    Messages::EstateLicense tribe{.EstateId = "land", .Type = OwnerType::ClanEstate, .Size = 3};
    tribe.DepositRunsOutAt = Now() + 3 * Day;
    menu.MenuLoadBegin(OwnerType::ClanEstate, tribe);
    // The empty braces pass no callback, and that is what marks an entry as unusable. The [] {}
    // used for the others is a callback that does nothing, yet it makes the entry usable.
    for (const Menu entry : {Menu::Expand, Menu::Licenses, Menu::Remove, Menu::Extend}) menu.AddMenu(entry, {});
    menu.AddMenu(Menu::Timeline, [] {});
    menu.AddMenu(Menu::ClanInfo, [] {});
    menu.MenuLoadEnd();
    ASSERT_TRUE(shown("Disabled"));
    // Height grows upwards, so a greater y stands higher in the list: usable entries above the
    // title, unusable ones below it.
    for (const char* usable : {"Timeline", "ClanInfo"}) EXPECT_GT(y(usable), y("Disabled")) << usable;
    for (const char* unusable : {"Expand", "Licenses", "Remove", "Extend"}) EXPECT_LT(y(unusable), y("Disabled"));
    EXPECT_FALSE(shown("Warning")) << "no warning without an extension the player may ask for";

    // The town estate's owner, whose deposit runs out within the day: nothing disabled, and the warning last.
    Messages::EstateLicense town = Town(Hour, Day);
    // The same widget is loaded again, so this also checks that a new load clears the old one: the
    // title shown for the tribe has to disappear.
    menu.MenuLoadBegin(OwnerType::Player, town);
    for (const Menu entry : {Menu::Timeline, Menu::Expand, Menu::Extend}) menu.AddMenu(entry, [] {});
    menu.MenuLoadEnd();
    EXPECT_FALSE(shown("Disabled"));
    ASSERT_TRUE(shown("Warning"));
    EXPECT_LT(y("Warning"), y("Extend"));
    // The warning names the entry that helps against it, in the wording that this owner type has
    // for extending.
    EXPECT_THAT(root.Find("List/View/Warning/Text")->Get<UISpriteLabel>()->GetText(),
                testing::HasSubstr(EstateMenuWidget::ToString(OwnerType::Player, Menu::Extend)));
    // Two days left, or a personal island's estate, gives no warning.
    menu.MenuLoadBegin(OwnerType::Player, Town(2 * Day, 3 * Day));
    menu.AddMenu(Menu::Extend, [] {});
    menu.MenuLoadEnd();
    EXPECT_FALSE(shown("Warning"));
    // The deadlines are those that brought the warning for the town estate above; only the owner
    // type differs.
    menu.MenuLoadBegin(OwnerType::PersonalPlayer, Town(Hour, Day));
    menu.AddMenu(Menu::Extend, [] {});
    menu.MenuLoadEnd();
    EXPECT_FALSE(shown("Warning"));
}

TEST(EstateOwnerWidget, TimesAWarpholesPeaceThenItsWar) {
    Messages::EstateLicense base{.EstateId = "base", .Type = OwnerType::ClanWarphole, .OwnerId = "tribe"};
    float next = 0;
    EXPECT_EQ(EstateOwnerWidget::GetTimerText(base, next), "");
    // Both times lie ahead here, and protection wins: the text speaks of peace. Once protection
    // has passed and the cycle still runs it turns to war, and after the end of the cycle it is
    // empty, as it is for a licence without these times.
    base.ProtectedUntil = Now() + Hour;
    base.CycleEndsAt = Now() + 2 * Hour;
    EXPECT_THAT(EstateOwnerWidget::GetTimerText(base, next), testing::HasSubstr("estate_peace"));
    base.ProtectedUntil = Now() - Hour;
    EXPECT_THAT(EstateOwnerWidget::GetTimerText(base, next), testing::HasSubstr("act_Attack"));
    base.CycleEndsAt = Now() - 1;
    EXPECT_EQ(EstateOwnerWidget::GetTimerText(base, next), "");
    auto personal = Town(Day, Day);
    personal.Type = OwnerType::PersonalPlayer;
    EXPECT_EQ(EstateOwnerWidget::GetTimerText(personal, next), "");
}

} // namespace Tarvish::Testing

#include "engine/scene/Frame.h"
#include "logic/interaction/InteractionSystem.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"

namespace Tarvish::Testing {

TEST(EstateGroup, GivesUpOnLicencesThatCannotComeAndShowsTheTab) {
    Display display;
    StartScreens({"map/estate/"});
    auto& screen = *UIManager::FindScript<EstateGroup>();
    // Opening asks for the licences and leaves the screen loading until an answer or a failure
    // arrives. The failure is delivered by Process, so the loading state has to be checked before
    // that call; afterwards the tab asked for must still be the selected one.
    screen.Open(EstateGroup::Menu::Urban);
    ASSERT_TRUE(screen.IsOpened());
    EXPECT_TRUE(screen.IsLoading());
    // Without a connection the request is told at once that no answer will come.
    Connections::Frontend().Process();
    EXPECT_FALSE(screen.IsLoading());
    EXPECT_EQ(screen.SelectedMenu, EstateGroup::Menu::Urban);
    EXPECT_NE(TakeErrors(), "x");
}

// A personal island's estate grows for free up to the size it may have and no further, is never shrunk cell by cell,
// and is reset instead, once the time set for that has come.
TEST(EstateGridGroup, APersonalIslandsEstateOffersNoShrinkingAndItsResetWaitsForItsTime) {
    Display display;
    Yaml::Util::Loader::Load();
    StartScreens({"map/estate/"});
    auto& grid = *UIManager::FindScript<EstateGridGroup>();
    auto estate = std::make_shared<Logic::Estate::EstateInfo>("own");
    estate->License.EstateId = "own";
    estate->License.Type = OwnerType::PersonalPlayer;
    // Reuses one estate for each case: sets its size and reset time, cuts the two cells down to
    // that size, and closes the grid before opening it so that its areas are made again. It
    // returns the button text of each area. The sizes used are 1 and 2, as there are only two
    // cells to cut from.
    const auto open = [&](int size, std::optional<double> removableIn) {
        estate->License.Size = size;
        estate->License.RemovableAt = removableIn ? std::optional(Now() + *removableIn) : std::nullopt;
        estate->Units = {{10, 10}, {11, 10}};
        estate->Units.resize(size);
        grid.Close();
        grid.Open(estate, 2);
        std::vector<std::string> texts;
        for (const auto& area : grid.Areas()) texts.push_back(area->ButtonText.value_or(""));
        return texts;
    };
    Node& reset = *grid.GetNode()->Find("Reset");
    // Two cells side by side have six free neighbours, so six areas mean that none was made for
    // the estate's own cells. At size 2, with 2 passed to Open, all of them refuse to expand.
    EXPECT_THAT(open(2, 600), testing::AllOf(testing::SizeIs(6), testing::Each(L10N::T::_("확장 불가"))))
        << "every free neighbour once, none of its own cells to give up";
    EXPECT_TRUE(reset.IsActiveSelf());
    EXPECT_FALSE(reset.Find("Button")->IsActiveSelf());
    // The reset lies 600 seconds ahead, which reads as 10:00. Until then the text stands in place
    // of the button.
    EXPECT_THAT(reset.Find("Text")->Get<UISpriteLabel>()->GetText(), testing::HasSubstr("10:00"))
        << "the time left until it may be reset";

    // A single cell has four neighbours, and at size 1 of 2 each of them offers to expand. Without
    // a reset time the button takes the place of the text.
    EXPECT_THAT(open(1, std::nullopt), testing::AllOf(testing::SizeIs(4), testing::Each(L10N::T::_("확장"))));
    EXPECT_TRUE(reset.Find("Button")->IsActiveSelf()) << "no time set: it may be reset now";
    EXPECT_FALSE(reset.Find("Text")->IsActiveSelf());
    EXPECT_EQ(reset.Get<UIWidget>()->Width(), 134);
    grid.Close();
}

TEST(EmptyUrbanEstatePage, OpensAtLevelThirtyAndDeclaresOnlyOnATownIsland) {
    Display display;
    StartScreens({"alarms/", "popups/"});
    UIManager::Alarm();
    // The region is global state that the loop replaces for each case, so the present one is kept
    // here and put back at the end.
    const auto island = GameManager::Region;
    Node& page = *MakeInterface(R"(<Node extends="ui/map/estate/estate_page"/>)");
    // The search takes in inactive nodes, as the page may be switched off in the template. It is
    // switched on next because the button checks below use IsActive, which also depends on the
    // parents.
    auto& town = *Ref(page.GetInChildren<EmptyUrbanEstatePage>(Inactive::Include));
    town.GetNode()->SetActive(true);
    int declared = 0;
    town.DeclareButtonClicked.Add(&town, [&declared] { ++declared; });
    const std::string townOnly = L10N::T::_("도시섬 사유지는 도시섬에서만 선언할 수 있습니다.");
    // Looks through the labels under the message node for the exact town-only text, so other
    // messages do not count.
    const auto told = [&] {
        for (const UILabel* label : Named("Messages").GetAllInChildren<UILabel>())
            if (label->GetText() == townOnly) return true;
        return false;
    };
    struct Case {
        int level;
        Shared::Region::Role role;
        bool button, enabled;
    };
    // Level and region are tested apart: below level 30 there is no button even on a town island,
    // while at 30 a rural island shows the button but disabled. That last case raises the message,
    // and told() would still find it in a case that came after.
    for (const Case& each :
         {Case{29, Shared::Region::Role::Urban, false, false}, Case{30, Shared::Region::Role::Urban, true, true},
          Case{30, Shared::Region::Role::Rural, true, false}}) {
        const std::string what = Concat("level ", each.level, " on a region of role ", static_cast<int>(each.role));
        Connections::Frontend().Handle(Messages::Statistics{.Level = each.level});
        GameManager::Region = std::make_shared<Region>(each.role);
        // Refresh has to follow the new level and region, or the page would still show the
        // previous case.
        town.Refresh();
        Frame::Step(0.05);
        SelectableButton& button = *town.DeclareButton();
        const std::string comment = page.Find("EmptyUrban/Stack/Comment")->Get<UISpriteLabel>()->GetText();
        // The comment names level 30 exactly when the button is missing; once the level is
        // reached, that hint must be gone.
        EXPECT_EQ(comment.find(LocalizeUtil::FormatLevel(30)) != std::string::npos, !each.button) << what;
        ASSERT_EQ(button.GetNode()->IsActive(), each.button) << what;
        if (!each.button) continue;
        EXPECT_EQ(button.IsDisabled(), !each.enabled) << what;
        declared = 0;
        Click(*button.GetNode());
        Frame::Step(0.1);
        // A disabled button still takes the click but answers with the message instead of the
        // event, so each click leads to exactly one of the two.
        EXPECT_EQ(declared, each.enabled ? 1 : 0) << what;
        EXPECT_EQ(told(), !each.enabled) << what << ": the town-only message on a click away from a town island";
    }
    GameManager::Region = island;
}

TEST(EstateGroup, IsMadeWhenTheRingAsksForTheEstateMenu) {
    Display display;
    Yaml::Util::Loader::Load();
    // The session's systems are made afresh as the game starts, before the island's screens hook into them.
    Frame::Step(0.1);
    StartScreens({"map/estate/"});
    // FindMade only looks the screen up. A lookup that made it would spoil this check and leave
    // the interaction below with nothing to prove.
    EXPECT_EQ(UIManager::FindMade<EstateGroup>(), nullptr) << "made only when it is first wanted";
    // Goes through the interaction system as the ring does, not through the screen manager. The
    // screens were started before this, so that what opens the estate menu is already hooked in.
    InteractionSystem::Instance()->ExecuteInteraction(Shared::System::Interaction::EstateMenu);
    const EstateGroup* screen = UIManager::FindMade<EstateGroup>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsOpened());
}

} // namespace Tarvish::Testing
