/*
 * Drives the pet screen of a started client and checks its tabs, list sections, actions, swap
 * popups, milestone track and tooltips, then tests the PetUtil helpers without any screen. Show
 * passes in the player's limits and a pet list and lets frames run; the tests then select pets and
 * press buttons. A hook on the connection records the grazing sets the screen sends and holds them
 * back, so the list changes only when a test calls Show again. One fixture repeats the setup on an
 * upright phone to check that the layout fits.
 */
#include "ui/screens/pets/PetGroup.h"
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "engine/window/Screen.h"
#include "logic/explore/Region.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/pets/PetCare.h"
#include "net/messages/progression/Statistics.h"
#include "support/client/GameScreens.h"
#include "support/client/UprightPhone.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/pets/PetListWidget.h"
#include "ui/screens/pets/PetMilestoneInfoWidget.h"
#include "ui/screens/pets/PetPreviewWidget.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/screens/pets/SelectPetPopup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>

#include <memory>

namespace Tarvish {
namespace {

using namespace Testing;
using testing::ElementsAre;
using Action = PetInfoWidget::PetAction;

/// The grazing sets that the screen sends; none reaches a server.
class SentGrazing final : public Network::IConnectionHook {
public:
    // The hook is registered for exactly the lifetime of this object, since the connection is
    // given a plain pointer that must not outlive it. As a fixture member it starts each test with
    // no sets recorded.
    SentGrazing() { Connections::Frontend().AddHook(this); }
    ~SentGrazing() { Connections::Frontend().RemoveHook(this); }

    std::vector<std::vector<std::string>> Sets;

private:
    // Returning true is what keeps a message from being sent. It is returned for every message,
    // not just for grazing sets, so other requests of the screen are held back too.
    bool HookSendingMessage(Network::Connection&, uint32_t, Messages::RecordView msg, bool, uint32_t) override {
        if (const auto* graze = msg.As<Messages::GrazePets>()) Sets.push_back(graze->PetIdsToGraze);
        return true;
    }
};

// Life is 50 of 100, so the pet is alive. Without the caged flag CageInfo stays unset, which is
// not the same as a CageInfo without a region; the test of the add button depends on that
// difference.
Messages::Pet Pet(std::string id, std::string name, bool caged = false) {
    Messages::Pet pet{.EntityId = std::move(id), .EntityType = 3001, .Name = std::move(name)};
    pet.Stat.Life = Gauge::Constant(100, 0, 50);
    if (caged) pet.CageInfo = Messages::CageInfo{.RegionId = "home", .RegionName = std::string("Home")};
    return pet;
}

class PetScreen : public testing::Test {
protected:
    void SetUp() override {
        GameManager::ClusterMode = ClusterMode::Online;
        GameManager::Region = std::make_shared<Region>();
        Yaml::Util::Loader::Load();
        // Upright the menu's strip along the foot of the screen takes its share of the height, as in the game.
        if (withMenuStrip)
            StartScreens({"pets/", "popups/", "messagebox/", "menu/PortraitBottomMenuGroup"});
        else
            StartScreens({"pets/", "popups/", "messagebox/"});
        RunFrames(2);
        screen = UIManager::FindScript<PetGroup>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // screen without checking it.
        ASSERT_NE(screen, nullptr);
        screen->Open();
        RunFrames(2);
    }

    // Counts as a full update from the server: the limits go in through the connection's message
    // handling, then the list replaces the one shown before. A test that wants changed pets on
    // screen has to call this again.
    void Show(int maxTaming, int grazable, std::vector<Messages::Pet> held, std::vector<Messages::Pet> grazing) {
        Messages::Statistics statistics{.Level = 10};
        // The added 0.9 tells truncating from rounding: a limit of 4 arrives as 4.9 and must be
        // shown as 4, not 5.
        statistics.DerivedsAbilities[Shared::Ability::Derived::MaxTamingPet] = static_cast<float>(maxTaming) + 0.9f;
        Connections::Frontend().Handle(statistics);
        Messages::PetsInfo info{.GrazableCount = grazable};
        info.Pets.Data = std::move(held);
        info.GrazedPets.Data = std::move(grazing);
        screen->SetPetList(info);
        RunFrames(2);
    }

    Display display;
    SentGrazing sent;
    PetGroup* screen = nullptr;
    // SetUp reads this when it starts the screens, so a derived fixture has to set it before SetUp
    // runs.
    bool withMenuStrip = false;
};

TEST_F(PetScreen, OpensOnTheTabThatHasPetsAndChoosesItsFirstPetByName) {
    Show(4, 3, {}, {Pet("g1", "Yew")});
    EXPECT_EQ(screen->CurrentTab(), PetOwnType::Grazing) << "only grazing pets";
    EXPECT_EQ(screen->SelectedPetId(), "g1");
    EXPECT_THAT(screen->Information().Actions(), ElementsAre(Action::TakeOutFromStorage));

    // The held pets are given out of order on purpose. The list has to put Al before Cy in the
    // first section and move the caged Bo into a second one, although Bo comes between them by
    // name.
    Show(4, 3, {Pet("b", "Bo", true), Pet("c", "Cy"), Pet("a", "Al")}, {Pet("g1", "Yew")});
    EXPECT_EQ(screen->CurrentTab(), PetOwnType::Grazing) << "with both, the tab last used";
    screen->SelectTab(static_cast<int>(PetOwnType::Holding));
    const auto sections = screen->List().Sections();
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0]->GetFirstPetId(), "a") << "ready to call, by name";
    EXPECT_EQ(sections[0]->Rows().size(), 2u);
    EXPECT_EQ(sections[1]->GetFirstPetId(), "b") << "in a cage";
    EXPECT_EQ(screen->SelectedPetId(), "a");
    EXPECT_THAT(screen->Information().Actions(), ElementsAre(Action::Spawn, Action::Reinify, Action::Release,
                                                             Action::RevertRank, Action::PutInToStorage));
    // The count takes in the three held pets, the caged one included, but not the one grazing.
    EXPECT_EQ(screen->PetCountLabel().GetText(), "3 [FFFFFF7F]/ 4[-]") << "the taming limit truncated";

    screen->OnPetSelect(*screen->FindPet("b"));
    EXPECT_THAT(screen->Information().Actions(), ElementsAre(Action::None)) << "a caged pet cannot be called";
}

TEST_F(PetScreen, SectionsCountTheirRowsAndARowTurnsDeadInPlace) {
    // One caged and one free pet make two sections with one row each, so both counts read 1.
    Show(4, 3, {Pet("b", "Bo", true), Pet("a", "Al")}, {});
    screen->SelectTab(static_cast<int>(PetOwnType::Holding));
    RunFrames(1);
    const auto sections = screen->List().Sections();
    ASSERT_EQ(sections.size(), 2u);
    for (PetListNodeWidget* section : sections)
        EXPECT_EQ(section->GetNode()->Find("Title/Count")->Get<UILabel>()->GetText(), "1")
            << "the English count has no counter word";

    PetListInfoNode& row = *sections[0]->Rows().front();
    Node& deadMark = *row.GetNode()->Find("Portrait/Dead");
    EXPECT_FALSE(deadMark.IsActiveSelf());
    // The pet is changed inside the row and no new list is set, so the mark can appear only if the
    // row looks at its pet's life again on a later frame.
    row.Pet.Stat.Life = Gauge::Constant(100, 0, 0);
    RunFrames(1);
    EXPECT_TRUE(deadMark.IsActiveSelf()) << "without a refill";

    EXPECT_TRUE(sections[0]->Select("a"));
    EXPECT_TRUE(row.IsSelected());
    // An id that matches no row returns false and also clears the row selected before.
    EXPECT_FALSE(sections[0]->Select(""));
    EXPECT_FALSE(row.IsSelected());
}

TEST_F(PetScreen, GrazingSendsTheWholeNewSetOfGrazingPets) {
    // Two of four held and two of three grazing leave room on both sides, so each action sends at
    // once without asking for a swap.
    Show(4, 3, {Pet("a", "Al"), Pet("c", "Cy")}, {Pet("g1", "Yew"), Pet("g2", "Zed")});
    screen->OnPetActionClick(Action::PutInToStorage, *screen->FindPet("a"));
    screen->OnPetActionClick(Action::TakeOutFromStorage, *screen->FindPet("g1"));
    screen->OnPetActionClick(Action::TakeOutFromStorage, *screen->FindPet("a"));
    // The first action adds a to g1 and g2, the second takes out g1. The second set has no a,
    // because the first was held back and the screen still works from the list of Show. The third
    // action names a pet that is not grazing and sends nothing, hence two sets for three actions.
    EXPECT_THAT(sent.Sets, ElementsAre(ElementsAre("g1", "g2", "a"), ElementsAre("g2")))
        << "a pet that does not graze is not brought back";

    sent.Sets.clear();
    // Both limits now equal the number of pets, so a pet can move only in exchange for another.
    Show(2, 2, {Pet("a", "Al"), Pet("c", "Cy")}, {Pet("g1", "Yew"), Pet("g2", "Zed")});
    // Plays one swap to its end: the action opens the popup, a pet is chosen, and only confirming
    // sends the set. The recorded sets must be empty on entry, so they are cleared between swaps.
    // A failed ASSERT leaves just this lambda, not the whole test.
    const auto swap = [&](Action action, const std::string& id, const std::string& chosen) {
        screen->OnPetActionClick(action, *screen->FindPet(id));
        RunFrames(2);
        auto* popup = UIManager::Popup()->FindTooltip<SelectPetPopup>();
        EXPECT_TRUE(sent.Sets.empty()) << "a full pasture and a full herd ask which pet to swap first";
        ASSERT_NE(popup, nullptr);
        popup->SelectPet(chosen);
        const auto* card = UIManager::Popup()->FindTooltip<ItemInfoTooltip>();
        EXPECT_TRUE(card && card->IsVisible()) << "the chosen pet's card stands beside the list";
        popup->ConfirmButton().Clicked.Raise();
        RunFrames(1);
        EXPECT_FALSE(card && card->IsVisible()) << "and goes with the popup";
    };
    swap(Action::PutInToStorage, "a", "g1");
    EXPECT_THAT(sent.Sets, ElementsAre(ElementsAre("g2", "a"))) << "the chosen grazing pet makes room";
    sent.Sets.clear();
    // The list is still the one from Show, so g1 grazes as before: taking it out and putting c in
    // leaves g2 and c.
    swap(Action::TakeOutFromStorage, "g1", "c");
    EXPECT_THAT(sent.Sets, ElementsAre(ElementsAre("g2", "c"))) << "the chosen held pet goes out in its place";
}

TEST_F(PetScreen, TheGrazingSectionsButtonOffersTheHeldPetsOutOfTheirCages) {
    // An empty CageInfo, with no region, stands for a pet that is in no cage.
    auto free = Pet("a", "Al");
    free.CageInfo = Messages::CageInfo{};
    auto spawned = Pet("c", "Cy");
    spawned.CageInfo = Messages::CageInfo{};
    spawned.IsSpawned = true;
    // The four held pets cover each case: an empty cage info, a cage with a region, no cage info
    // at all, and an empty one on a spawned pet. Only the two with an empty cage info are expected
    // in the popup, so d is left out along with the caged b.
    Show(4, 3, {free, Pet("b", "Bo", true), Pet("d", "Di"), spawned}, {});
    screen->SelectTab(static_cast<int>(PetOwnType::Grazing));
    RunFrames(2);
    const auto sections = screen->List().Sections();
    ASSERT_EQ(sections.size(), 1u) << "the grazing section stands with nobody grazing";
    ASSERT_NE(sections[0]->AddButton(), nullptr);
    Click(*sections[0]->AddButton()->GetNode());
    RunFrames(2);
    auto* popup = UIManager::Popup()->FindTooltip<SelectPetPopup>();
    ASSERT_TRUE(popup && popup->IsVisible()) << "the add button asks which pet to put out to graze";
    std::vector<std::string> offered;
    for (const SelectPetItemWidget* row : popup->Rows()) offered.push_back(row->Pet.EntityId);
    EXPECT_THAT(offered, ElementsAre("c", "a")) << "out of any cage, the one out in the world first";
}

TEST_F(PetScreen, TheGrazingSectionKeepsItsButtonsRoomWhenAResizeLaysItOutWhileClosed) {
    Show(4, 3, {Pet("a", "Al")}, {Pet("g1", "Yew"), Pet("g2", "Zed")});
    screen->SelectTab(static_cast<int>(PetOwnType::Grazing));
    RunFrames(2);
    PetListNodeWidget& section = *screen->List().Sections().front();
    const auto* widget = section.GetNode()->Get<UIWidget>();
    // Size and row position are taken while the screen is open, as the measure for the layout done
    // after closing.
    const Vector2 size = widget->LocalSize();
    const Vector3 firstRow = section.Rows().front()->GetNode()->LocalPosition();

    // The screen manager tells every section of a resize, whether its screen is open or not.
    ASSERT_TRUE(screen->Close());
    // The button is inactive here only because its screen is closed. A layout that asked whether
    // it is active would give its place away and shift the rows.
    ASSERT_FALSE(section.AddButton()->GetNode()->IsActive());
    section.OnChangeScreenSize();
    EXPECT_EQ(widget->LocalSize(), size) << "the add button still takes its place";
    EXPECT_EQ(section.Rows().front()->GetNode()->LocalPosition(), firstRow) << "and the rows stay beside it";
}

/// The same on a phone held upright.
using UprightPetScreen = UprightPhone<PetScreen>;

// Upright the list lies across the top: the two pets ready to call show whole side by side with their section's count
// beside its title, and a pet that fights shows its attack, defence and accuracy with their values without a scroll.
TEST_F(UprightPetScreen, TwoPetsShowWholeWithTheirCountAndAFightersFiguresShow) {
    // The type is all that sets this pet apart from the others made by Pet, and it is what brings
    // up the battle figures.
    auto fighter = Pet("a", "Al");
    fighter.EntityType = 3002;
    Show(4, 3, {fighter, Pet("b", "Bo")}, {});
    screen->SelectTab(static_cast<int>(PetOwnType::Holding));
    RunFrames(2);
    Node& root = *screen->GetNode();
    // Boxes are measured in the space of the screen's root, so nodes from different branches can
    // be compared.
    const auto box = [&](const Node& node) { return Ref(node.Get<UIRect>())->BoxIn(&root); };
    // Allows half a unit on each side for rounding and prints both boxes on failure, so the side
    // that sticks out can be read from the message.
    const auto expectInside = [&](const Node& node, const Box2& room, std::string_view what) {
        const Box2 shown = box(node);
        EXPECT_TRUE(shown.Min.x >= room.Min.x - 0.5f && shown.Max.x <= room.Max.x + 0.5f &&
                    shown.Min.y >= room.Min.y - 0.5f && shown.Max.y <= room.Max.y + 0.5f)
            << what << " from " << shown.Min.x << ", " << shown.Min.y << " to " << shown.Max.x << ", " << shown.Max.y
            << " in " << room.Min.x << ", " << room.Min.y << " to " << room.Max.x << ", " << room.Max.y;
    };
    const auto sections = screen->List().Sections();
    ASSERT_EQ(sections.size(), 1u);
    const Box2 list = box(*root.Find("Content/Main/List/View"));
    ASSERT_EQ(sections[0]->Rows().size(), 2u);
    for (const PetListInfoNode* row : sections[0]->Rows()) expectInside(*row->GetNode(), list, row->Pet.Name);
    expectInside(*sections[0]->GetNode()->Find("Title/Count"), list, "the section's count");

    EXPECT_EQ(screen->SelectedPetId(), "a");
    const Box2 body = box(*root.Find("Content/Main/Info/Body"));
    for (const char* figure : {"Attack", "Defence", "Accuracy"})
        for (const char* part : {"Key", "Value"})
            expectInside(*root.Find(Concat("Content/Main/Info/Body/View/Battle/Stats/", figure, "/", part)), body,
                         Concat(figure, " ", part));
}

TEST_F(PetScreen, TheMilestoneTrackShowsTheMilestoneThePetGrowsToward) {
    auto pet = Pet("a", "Al");
    pet.Statistics.Level = 12;
    // Level 12 is already past the second milestone's level of 10, but that one is not acquired.
    // The focus follows the acquired flags: the last acquired is the first in the row, and as it
    // is accepted the focus moves on to the second.
    pet.Statistics.MilestonesInformation = {{.Level = 5, .MilestoneTableId = 1, .TagId = "swift", .Acquired = true},
                                            {.Level = 10, .MilestoneTableId = 2},
                                            {.Level = 20, .MilestoneTableId = 3}};
    pet.Stat.LastMilestoneAccepted = true;
    Show(4, 3, {pet}, {});
    screen->OnPetSelect(*screen->FindPet("a"));
    RunFrames(2);
    const PetMilestoneInfoWidget& track = screen->Preview().Milestones();
    EXPECT_EQ(track.Row().size(), 4u) << "three milestones and the special action";
    ASSERT_TRUE(track.FocusedMilestone());
    EXPECT_EQ(track.FocusedMilestone()->MilestoneTableId, 2) << "the one after the accepted attribute";
    EXPECT_FALSE(track.ShowsSkills());

    // The same pet comes back with one skill added, so the switch from milestones to skills can
    // have no other cause. It is shown and selected anew to bring the changed record into the
    // preview.
    pet.Statistics.AvailableActiveSkill = {{.SkillId = "sprint", .Rank = Shared::Pet::SkillRank(10)}};
    Show(4, 3, {pet}, {});
    screen->OnPetSelect(*screen->FindPet("a"));
    RunFrames(2);
    EXPECT_TRUE(screen->Preview().Milestones().ShowsSkills()) << "a pet with special actions lists them instead";
}

TEST_F(PetScreen, TheTasteLineListsTheFoodsAboveWhereItsTextEnds) {
    auto pet = Pet("a", "Al");
    pet.Stat.EatableTags = {"berry_tag", "fish_tag"};
    Show(4, 3, {pet, Pet("c", "Cy")}, {});
    // Looked up anew on each use, because the tooltip need not exist before the first click that
    // shows it.
    const auto tooltip = [] { return UIManager::Popup()->FindTooltip<WidgetTooltipControl>(); };
    screen->OnPetSelect(*screen->FindPet("c"));
    RunFrames(2);
    Click(*screen->Preview().InfoLabel().GetNode());
    RunFrames(2);
    EXPECT_FALSE(tooltip() && tooltip()->IsVisible()) << "a pet that eats no tagged food lists nothing";

    screen->OnPetSelect(*screen->FindPet("a"));
    RunFrames(2);
    const UILabel& line = screen->Preview().InfoLabel();
    Click(*line.GetNode());
    RunFrames(2);
    ASSERT_TRUE(tooltip() && tooltip()->IsVisible());
    EXPECT_FALSE(tooltip()->AutoPosition);
    const UIWidget& card = tooltip()->Widget();
    const Box2 box = card.BoxIn(card.GetNode()->Parent());
    const Box2 under = line.BoxIn(card.GetNode()->Parent());
    // The line's text is centred in its box.
    const float printed = line.PrintedSize().x;
    // The label's box can be wider than its text, so the end of the text is worked out from the
    // centre. With a centre of 200, a printed width of 120 and a font size of 20 it is 200 + 60 -
    // 10 = 250.
    const float end = under.Center().x + printed / 2 - static_cast<float>(line.FinalFontSize()) / 2;
    EXPECT_NEAR(box.At({1, 0}).x, end, 1) << "its right edge half a letter short of where the printed line ends";
    EXPECT_NEAR(box.At({1, 0}).y, under.At({0, 1}).y, 1) << "its foot on the line, which it leaves readable";
}

TEST_F(PetScreen, TheLifespanHelpStandsOnItsCaptionWithoutAnArrow) {
    Show(4, 3, {Pet("a", "Al")}, {});
    screen->OnPetSelect(*screen->FindPet("a"));
    RunFrames(2);
    const UILabel& caption = screen->Information().AgingLabel();
    Click(*caption.GetNode());
    RunFrames(2);
    const auto* tooltip = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
    ASSERT_TRUE(tooltip && tooltip->IsVisible());
    EXPECT_FALSE(tooltip->AutoPosition);
    const UIWidget& card = tooltip->Widget();
    // Card and caption are both measured in the space of the card's parent, so their edges can be
    // compared directly.
    const Box2 box = card.BoxIn(card.GetNode()->Parent());
    const Box2 under = caption.BoxIn(card.GetNode()->Parent());
    // The panel stands at the right of the screen: a card from the caption's left edge reaches past the safe area
    // and is drawn back into it.
    EXPECT_LE(box.At({0, 0}).x, under.At({0, 1}).x + 1) << "its left edge at the caption's, or left of it";
    // Drawing the card back into the safe area may shift its left edge, so the test asks only that
    // it still spans the caption's right end.
    EXPECT_GT(box.At({1, 0}).x, under.At({1, 1}).x) << "over the caption, not beside it";
    EXPECT_NEAR(box.At({0, 0}).y, under.At({0, 1}).y, 1) << "its foot on the caption's top";
}

TEST(PetUtil, TheCurrentMilestoneMovesOnOnceTheLastOneIsAccepted) {
    // Builds a record with one milestone per flag; levels and ids are left out, since the helpers
    // under test are checked on the flags alone.
    const auto pet = [](std::vector<bool> acquired, bool accepted) {
        Messages::Pet record;
        for (const bool got : acquired) record.Statistics.MilestonesInformation.push_back({.Acquired = got});
        record.Stat.LastMilestoneAccepted = accepted;
        return record;
    };
    // The index is that of the last acquired milestone, and accepting it moves one further but
    // never past the end: with two acquired and accepted it stays at 1. With none acquired it is
    // 0, and an empty list gives -1, which must be ruled out before it is used as an index.
    EXPECT_EQ(PetUtil::GetCurrentPetMilestoneIndex(pet({true, true, false}, false)), 1);
    EXPECT_EQ(PetUtil::GetCurrentPetMilestoneIndex(pet({true, true, false}, true)), 2);
    EXPECT_EQ(PetUtil::GetCurrentPetMilestoneIndex(pet({true, true}, true)), 1) << "no milestone after the last";
    EXPECT_EQ(PetUtil::GetCurrentPetMilestoneIndex(pet({false, false}, false)), 0);
    EXPECT_EQ(PetUtil::GetCurrentPetMilestoneIndex(pet({}, false)), -1);
    EXPECT_FALSE(PetUtil::IsPetRemainMilestone(pet({}, false)));
    EXPECT_TRUE(PetUtil::IsPetRemainMilestone(pet({true, false}, true)));
    // Ready means here that every milestone is acquired and the last one accepted.
    EXPECT_TRUE(PetUtil::PetReadyToDrawActiveSkill(pet({true, true}, true)));

    // No change and a loss both give no arrow, however large the loss. The neighbours 0.15 and
    // 0.16 pin the border between two arrows and three.
    const std::pair<float, int> arrows[] = {{0, 0}, {0.1f, 1}, {0.15f, 2}, {0.16f, 3}, {-0.2f, 0}};
    for (const auto& [difference, count] : arrows) EXPECT_EQ(PetUtil::GetPetMilestoneDiffLevel(difference), count);
}

TEST(PetUtil, RankedNamesMarkTheRankAndLeaveAnInvalidOneBare) {
    using Shared::Animal::PetRank;
    // An invalid rank returns the name untouched, without an empty box in front; S differs from B
    // by the emphasis inside its box.
    EXPECT_EQ(PetUtil::GetRankedName("Clover", PetRank::Invalid), "Clover");
    EXPECT_EQ(PetUtil::GetRankedName("Clover", PetRank::B), "[preset=circle_box?B] Clover");
    EXPECT_EQ(PetUtil::GetRankedName("Clover", PetRank::S), "[preset=circle_box?<em>S</em>] Clover");
}

} // namespace
} // namespace Tarvish
