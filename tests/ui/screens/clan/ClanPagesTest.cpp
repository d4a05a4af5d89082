/*
 * Checks the tribe's pages in two ways. Rules and layouts that are plain functions (the level
 * gauge, the founding page, alliance slots, roles offered or locked) are called with made-up
 * values. The role list, the role manager and its editor are built as real interfaces and then
 * measured. Tribes come from short JSON texts read into `Logic::Clan::Clan`, in which a smaller
 * grade means a higher rank.
 */
#include "app/platform/Platform.h"
#include "core/json/Json.h"
#include "data/constants/Constants.h"
#include "engine/base/Strings.h"
#include "engine/window/Screen.h"
#include "logic/clan/Clan.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/clan/ClanAllyPage.h"
#include "ui/screens/clan/ClanLevelPage.h"
#include "ui/screens/clan/ClanMakeLayout.h"
#include "ui/screens/clan/ClanMembersPage.h"
#include "ui/screens/clan/ClanRoleManageGroup.h"
#include "ui/screens/clan/MemberRoleList.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UISpriteManager.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>

#include <memory>

namespace Tarvish::Testing {
namespace {

using Shared::Clan::AllySlotState;
using UI::ClanAllyPage;
using State = ClanAllyPage::AllyState;

// The arguments are value, start and end. 2500 lies 1500 into a span of 3000, hence 0.5. 9000
// would give more than 1 and 0 would fall below 0, so both are held at the ends.
TEST(ClanLevelGauge, ASpanOfNoLengthIsEmptyAndTheRatioStaysWithinTheSpan) {
    EXPECT_FLOAT_EQ(UI::ClanLevelPage::Ratio(500, 1000, 1000), 0) << "No division by a span of no length";
    EXPECT_FLOAT_EQ(UI::ClanLevelPage::Ratio(2500, 1000, 4000), 0.5f);
    EXPECT_FLOAT_EQ(UI::ClanLevelPage::Ratio(9000, 1000, 4000), 1);
    EXPECT_FLOAT_EQ(UI::ClanLevelPage::Ratio(0, 1000, 4000), 0);
}

TEST(ClanFounding, TheTextIconsAndButtonsStandInTheMiddleOfThePagesHeight) {
    using testing::ElementsAre;
    using UI::ClanMakeLayout::Arrange;
    // Wide: four icons in one row under a text that starts at the left margin, touching each other.
    const auto wide =
        Arrange({.Size = {1100, 620}, .Icon = {136, 88}, .IconCount = 4, .LabelHeight = 120, .ButtonHeight = 56});
    EXPECT_FALSE(wide.Centred);
    // The block is 88 + 90 + 120 + 56 = 354 high, which leaves 266 and so 133 above it. The icons
    // then start at 133 + 120 + 45 = 298.
    EXPECT_FLOAT_EQ(wide.LabelTop, (620 - (88 + 2 * 45 + 120 + 56)) / 2.f);
    EXPECT_THAT(wide.Icons, ElementsAre(Vector2(60, 298), Vector2(196, 298), Vector2(332, 298), Vector2(468, 298)));
    // Each separator stands one unit inside the left edge of the icon it precedes, so four icons
    // have three of them.
    EXPECT_THAT(wide.Separators, ElementsAre(Vector2(197, 298), Vector2(333, 298), Vector2(469, 298)));
    EXPECT_FLOAT_EQ(wide.ButtonTop, 298 + 88 + 45);

    // Upright: two to a row, the grid centred with a gap between its columns.
    const auto upright = Arrange({.Size = {672, 926},
                                  .Portrait = true,
                                  .Icon = {136, 88},
                                  .IconCount = 4,
                                  .LabelHeight = 230,
                                  .ButtonHeight = 56});
    EXPECT_TRUE(upright.Centred);
    // Two rows of 88, a gap of 50, two margins of 70, the text and the button make 652. That
    // leaves 274, half of it above, and the first row starts at 137 + 230 + 70 = 437.
    EXPECT_FLOAT_EQ(upright.LabelTop, (926 - (2 * 88 + 50 + 2 * 70 + 230 + 56)) / 2.f);
    // Two columns of 136 with 46 between them are 318 wide; centred in 672 they start at 177, and
    // the second at 177 + 136 + 46 = 359. The second row lies 88 + 50 lower.
    EXPECT_THAT(upright.Icons, ElementsAre(Vector2(177, 437), Vector2(359, 437), Vector2(177, 575), Vector2(359, 575)));
    // One separator to a row, one unit right of the middle of the gap, which runs from 313 to 359.
    EXPECT_THAT(upright.Separators, ElementsAre(Vector2(337, 437), Vector2(337, 575)));
    EXPECT_FLOAT_EQ(upright.ButtonTop, 575 + 88 + 70);

    // The margins grow with the page; the gap between rows is a whole number.
    const auto tall = Arrange({.Size = {672, 1389},
                               .Portrait = true,
                               .Icon = {136, 88},
                               .IconCount = 4,
                               .LabelHeight = 230,
                               .ButtonHeight = 56});
    // This page is 1.5 times as high as the last, 1389 against 926, so the row gap of 50 becomes
    // 75 and the margin of 70 becomes 105.
    EXPECT_FLOAT_EQ(tall.Icons[2].y - tall.Icons[0].y, 88 + 75);
    EXPECT_FLOAT_EQ(tall.ButtonTop - tall.Icons[2].y, 88 + 70 * 1.5f);
}

TEST(ClanAlliances, EachSlotTakesTheLookOfItsStateAndFreeSlotsFollowTheOthers) {
    // The slot's state alone does not decide the look. `Suggested` is an offer of alliance for a
    // tribe that is not an ally, but a proposal to break for one that is; an invalid slot has no
    // look.
    const struct {
        bool IsAlly;
        AllySlotState Slot;
        std::optional<State> Look;
    } cases[] = {
        {true, AllySlotState::Solid, State::Ally},
        {false, AllySlotState::Suggested, State::Suggested},
        {false, AllySlotState::BeenSuggested, State::BeenSuggested},
        {true, AllySlotState::Suggested, State::BreakSuggested},
        {true, AllySlotState::BeenSuggested, State::BeenBreakSuggested},
        {true, AllySlotState::Locked, State::Lock},
        {false, AllySlotState::Solid, State::Empty},
        {false, AllySlotState::Invalid, std::nullopt},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ClanAllyPage::StateOf({.IsAlly = each.IsAlly, .State = each.Slot}), each.Look)
            << static_cast<int>(each.Slot) << " " << each.IsAlly;

    // The free slot is put before the tribe on purpose, so the order checked below has to come
    // from `Build` and not from the input.
    const std::vector<Messages::AllySlot> slots{
        {.IsAlly = false, .State = AllySlotState::Solid},
        {.ClanId = "c1", .IsAlly = true, .State = AllySlotState::Solid},
        {.State = AllySlotState::Invalid},
    };
    const auto entries = ClanAllyPage::Build(1, slots, true);
    // The two entries are read by index next, so a shorter list must stop the case here.
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0].State, State::Ally);
    EXPECT_EQ(entries[1].State, State::Empty) << "A free slot comes after the tribes";
    // The number of further entries is left open, but every one must be sealed, so the invalid
    // slot may not add an entry with another look.
    for (std::size_t index = 2; index < entries.size(); ++index) EXPECT_EQ(entries[index].State, State::Sealed);
}

TEST(ClanMarks, TheIconsThatTribeTextsNameAreDrawn) {
    // Another tribe's report button, and the flag before a tribe's name where coins are given.
    for (const char* icon : {"alarm_private", "tribalwar_icon_flag"})
        EXPECT_TRUE(UISpriteManager::Instance()->TryGet(icon)) << icon;
}

TEST(ClanRoles, AViewerOffersOnlyRolesAtOrBelowItsOwnUnlessItLeads) {
    // Three ranks: the chief with grade 0, the elder with 1 and the scout with 2. The scout has no
    // permissions field, which stands for a role without rights.
    Logic::Clan::Clan clan;
    clan.Set(Json::Read<Logic::Clan::ClanJson>(
                 R"({"id": "c", "role_infos": {"0": {"id": 0, "grade": 0, "user_type": 1, "name": "Chief"},
                                                 "1": {"id": 1, "grade": 1, "permissions": 2, "name": "Elder"},
                                                 "2": {"id": 2, "grade": 2, "name": "Scout"}}})")
                 .value(),
             true);
    // Reduces roles to their ids in the order given, so `ElementsAre` checks the order as well as
    // the choice.
    const auto ids = [](const std::vector<Messages::MemberRole>& roles) {
        std::vector<int> result;
        for (const auto& role : roles) result.push_back(role.Id);
        return result;
    };
    // The elder is offered its own role and the scout's, but not the chief's; the chief is offered
    // all three, its own included.
    EXPECT_THAT(ids(UI::ClanMembersPage::OfferedRoles(clan, *clan.FindRole(1))), testing::ElementsAre(1, 2));
    EXPECT_THAT(ids(UI::ClanMembersPage::OfferedRoles(clan, *clan.FindRole(0))), testing::ElementsAre(0, 1, 2));
    // The summary says in words that there are no rights, instead of being empty.
    EXPECT_EQ(UI::ClanMembersPage::PermissionSummary(*clan.FindRole(2)), "권한 없음");
    // In the list of roles a role without rights shows the rights' box with no names after it.
    EXPECT_EQ(UI::MemberRoleNode::PermissionText(*clan.FindRole(2)), "[preset=round_box?권한] ");
    // For a role with rights the list reuses the summary after the box, so a change to the
    // summary's wording shows in both places.
    EXPECT_EQ(UI::MemberRoleNode::PermissionText(*clan.FindRole(1)),
              Concat("[preset=round_box?권한] ", UI::ClanMembersPage::PermissionSummary(*clan.FindRole(1))));

    // The members of a removed role go to one at or below the remover's rank, never above it.
    EXPECT_THAT(ids(UI::ClanRoleManageGroup::Destinations(clan, 2, *clan.FindRole(1))), testing::ElementsAre(1));
    EXPECT_THAT(ids(UI::ClanRoleManageGroup::Destinations(clan, 2, *clan.FindRole(0))), testing::ElementsAre(0, 1));
    // The first argument is the role in the row and the second the viewer's. Swapping them would
    // turn this answer and the next around.
    EXPECT_TRUE(UI::MemberRoleNode::IsLocked(*clan.FindRole(0), *clan.FindRole(1))) << "A role above the player's";
    EXPECT_FALSE(UI::MemberRoleNode::IsLocked(*clan.FindRole(2), *clan.FindRole(1)));
    // A viewer whose role is not known finds even the lowest role locked.
    EXPECT_TRUE(UI::MemberRoleNode::IsLocked(*clan.FindRole(2), std::nullopt)) << "Nobody's role is anybody's";
}

TEST(ClanRoles, EveryRowIsAsTallAsTheRoleWithTheMostRightsNeeds) {
    // Narrow enough that the founder's five rights take two lines.
    Node& screen = *MakeInterface(R"(<Node size="560 640">
      <MemberRoleList scroll-view="Roles" base-role-node="Roles/View/Row" add-role-button="Add" info-label="Info"/>
      <Node name="Info" size="400 32" anchor="fill-top"><UISpriteLabel style="small weak left line"/></Node>
      <Node name="Roles" extends="ui/controls/list" anchor="fill top=Info+8 bottom=72">
        <QInfiniteScrollView base-object="Row" margin="6"/>
        <Node name="View"><UIScrollView disable-drag-if-fits="true"/></Node>
        <Node name="View/Row" extends="ui/clan/role_row"/>
      </Node>
      <Node name="Add" extends="ui/button" size="220 52" anchor="bottom 0 8"><SelectableButton text="등급 추가"/></Node>
    </Node>)");
    // The chief has no permissions in the text and gets its rights from being the founder; the
    // scout has none. The two rows thus need very different heights.
    auto clan = std::make_shared<Logic::Clan::Clan>();
    clan->Set(Json::Read<Logic::Clan::ClanJson>(
                  R"({"id": "c", "role_infos": {"0": {"id": 0, "grade": 0, "user_type": 1, "name": "Chief"},
                                                  "1": {"id": 1, "grade": 1, "name": "Scout"}}})")
                  .value(),
              true);
    // Read from the template's row before `Set` fills the list, so it is the height from before
    // any growth.
    const int designed = Named<UIWidget>("Row").Height();
    screen.GetInChildren<UI::MemberRoleList>()->Set(clan);
    const std::vector<UI::MemberRoleNode*> rows = screen.GetAllInChildren<UI::MemberRoleNode>();
    // Both rows are indexed below, so a wrong count has to end the case here.
    ASSERT_EQ(rows.size(), 2u);
    Node& founder = *rows[0]->GetNode();
    const int height = founder.Get<UIWidget>()->Height();
    EXPECT_GT(height, designed) << "the founder's row grows for its second line of rights";
    EXPECT_EQ(rows[1]->GetNode()->Get<UIWidget>()->Height(), height) << "and the row without rights with it";
    const UILabel& rights = *founder.Find("Rights")->Get<UILabel>();
    EXPECT_LE(rights.PrintedSize().y + 50, height) << "the rights fit under the name";
    // The info label's text serves as the measure of a line: rights higher than one and a half of
    // it must have wrapped to a second line.
    EXPECT_GT(rights.PrintedSize().y, 1.5f * Named<UILabel>("Info").PrintedSize().y) << "in two whole lines";
}

TEST(ClanRoles, TheListStartsFromTheTopWhenTheScreenOpensAgain) {
    Node& screen = *MakeInterface(R"(<Node extends="ui/screens/clan/ClanRoleManageGroup"/>)");
    std::string roles;
    // The comma goes before every entry except the first, since id 0 counts as false; this keeps
    // the joined text valid JSON. Grades rise with the ids, giving sixteen distinct ranks.
    for (int id = 0; id < 16; ++id)
        roles +=
            Concat(id ? ", " : "", "\"", id, "\": {\"id\": ", id, ", \"grade\": ", id, ", \"name\": \"R", id, "\"}");
    auto clan = std::make_shared<Logic::Clan::Clan>();
    clan->Set(Json::Read<Logic::Clan::ClanJson>(Concat(R"({"id": "c", "role_infos": {)", roles, "}}")).value(), true);
    auto& group = *screen.Get<UI::ClanRoleManageGroup>();
    group.Open(clan);
    auto& list = *screen.GetInChildren<QInfiniteScrollView>();
    // The list is moved to its end first. Without that, an offset of 0 after reopening would prove
    // nothing, and the next check makes sure that there was some distance to go.
    list.MoveTo(list.MaxOffset());
    ASSERT_GT(list.CurrentOffset(), 100) << "sixteen roles reach below the screen";
    // The cast makes the call use the `Close` that the base class declares.
    static_cast<UIBase&>(group).Close();
    // The same tribe is given again, so the jump to the top has to come from opening and not from
    // a change in the roles.
    group.Open(clan);
    EXPECT_EQ(list.CurrentOffset(), 0);
}

// Upright the role editor's rights span the screen's width, each with its description whole beside its box.
TEST(ClanRoles, UprightTheEditorsRightsSpanTheScreen) {
    // Platform and resolution are set before the screens start, so that these are built for an
    // upright phone from the beginning.
    Platform::Install(std::make_unique<Platform_Android>());
    Screen::SetResolution(720, 1280);
    StartScreens({"clan/ClanRoleManageGroup", "menu/PortraitBottomMenuGroup"});
    auto& group = *UIManager::FindScript<UI::ClanRoleManageGroup>();
    auto clan = std::make_shared<Logic::Clan::Clan>();
    clan->Set(Json::Read<Logic::Clan::ClanJson>(R"({"id": "c", "role_infos": {"0": {"id": 0, "grade": 0}}})").value(),
              true);
    group.Open(clan);
    // Frames run after opening, and again after the editor is switched on, so that the layout has
    // settled before anything is measured.
    RunFrames(2);
    Node& editor = *group.GetNode()->Find("Content/Editor");
    editor.SetActive(true);
    RunFrames(2);
    // Both boxes are taken in the editor's own space, which makes their edges directly comparable
    // whatever the screen's scale.
    const Box2 room = editor.Get<UIRect>()->BoxIn(&editor);
    const Box2 rights = editor.Find("Rights")->Get<UIRect>()->BoxIn(&editor);
    EXPECT_NEAR(rights.Min.x, room.Min.x, 0.5f);
    EXPECT_NEAR(rights.Max.x, room.Max.x, 0.5f) << "the rights end at " << rights.Max.x << " of " << room.Max.x;
    // Each name is that of a node under "Rights"; renaming one in the template breaks the lookup
    // here.
    for (const char* right : {"ApproveMember", "PromoteMember", "EditClanInfo", "OccupyWarphole", "Research"}) {
        Node& check = *editor.Find(Concat("Rights/", right));
        EXPECT_LE(check.Get<UIRect>()->BoxIn(&editor).Max.x, rights.Max.x) << right;
        const auto& words = *check.Find("Description")->Get<UILabel>();
        // The text's printed width must fit its label, with half a unit allowed for rounding.
        EXPECT_LE(words.PrintedSize().x, words.LocalSize().x + 0.5f) << right << "'s description is cut";
        // A description could also be whole inside a narrow column, so the label itself has to
        // take at least three quarters of the panel's width.
        EXPECT_GE(words.LocalSize().x, 0.75f * rights.Size().x) << right << "'s description across the panel";
    }
}

} // namespace
} // namespace Tarvish::Testing
