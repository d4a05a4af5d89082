/*
 * Covers two pet popups, the one that draws a new rank and the one that presents the reward of a
 * taming. For the rank popup the test plays the server by calling OnCandidate directly, then
 * follows the pages and the question that guards leaving while a drawn rank is undecided. For the
 * reward popup it checks the text of each ability and the geometry of the rows after layout. Both
 * popups are taken from PopupGroup, and the message box is shared, so a box left open by one step
 * is still there in the next.
 */
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/explore/Region.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/pets/DomesticationRewardPopup.h"
#include "ui/screens/pets/PetResetRankPopup.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using Shared::Animal::PetRank;
using testing::ElementsAre;
using testing::HasSubstr;
using Derived = Shared::Ability::Derived;

class PetPopups : public testing::Test {
protected:
    void SetUp() override {
        GameManager::ClusterMode = ClusterMode::Online;
        GameManager::Region = std::make_shared<Region>();
        Yaml::Util::Loader::Load();
        StartScreens({"popups/", "messagebox/"});
        Frame::Step(0.1);
    }

    // "sturdy" comes from the acquired milestone and "swift" from no milestone at all, so "swift"
    // alone counts as the bonus attribute.
    static Messages::Pet Dash() {
        Messages::Pet pet{.EntityId = "dash", .EntityType = 3002, .Name = "Dash", .Rank = PetRank::B};
        pet.Stat.Tags = {{"sturdy", 1}, {"swift", 2}};
        pet.Statistics.MilestonesInformation = {{.Level = 5, .TagId = "sturdy", .Acquired = true}};
        return pet;
    }

    // The pointer is tested first, so having no message box at all simply counts as not shown.
    static bool BoxShown() { return UIManager::GetMessageBox() && UIManager::GetMessageBox()->IsShow(); }

    Display display;
};

TEST_F(PetPopups, RankResetAsksBeforeLeavingADrawnRankAndStartsOverOnReopening) {
    EXPECT_THAT(PetResetRankPopup::BonusAttributes(Dash()), ElementsAre("swift")) << "milestone tags are no bonus";
    auto& popup = *PopupGroup::Take<PetResetRankPopup>();
    int adopted = 0;
    popup.Set(Dash(), {Forever(), [&] { ++adopted; }});
    popup.Show();
    Frame::Step(0.1);
    EXPECT_EQ(popup.CurrentPage(), PetResetRankPopup::Page::Ready);
    // Panel 1 belongs to the drawn rank and does not exist until a candidate has arrived.
    EXPECT_EQ(popup.Panel(1), nullptr);

    popup.OnCandidate(Messages::RevertPetRankCandidate{.Rank = PetRank::S, .Tag = std::string()});
    Frame::Step(0.1);
    EXPECT_EQ(popup.CurrentPage(), PetResetRankPopup::Page::Result);
    ASSERT_NE(popup.Panel(1), nullptr);
    EXPECT_EQ(popup.Panel(1)->RankLabel().GetText(), "S");
    EXPECT_THAT(popup.Panel(1)->TagLabel().GetText(), HasSubstr(L10N::T::_("보너스 속성 없음")));

    // Hide is only a request while a drawn rank is undecided: it opens the question and leaves the
    // popup visible. The popup goes away with the OK click, and the adopting callback is not
    // called.
    popup.Hide();
    EXPECT_TRUE(BoxShown()) << "leaving an undecided rank asks whether to keep the old one";
    EXPECT_TRUE(popup.IsVisible());
    UIManager::GetMessageBox()->ClickOkButton();
    Frame::Step(0.1);
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_EQ(adopted, 0) << "keeping the old rank adopts nothing";

    popup.Set(Dash(), {});
    popup.Show();
    popup.OnCandidate(Messages::RevertPetRankCandidate{.Rank = PetRank::A});
    Frame::Step(0.1);
    // The first call opens the question and the second closes the popup without waiting for an
    // answer, so a caller that hides everything cannot get stuck on it.
    popup.Hide();
    popup.Hide();
    EXPECT_FALSE(popup.IsVisible()) << "closing everything asks once and closes on the second request";
    // The question from the first request is still open after the popup has gone. Answering it
    // here keeps it from reaching into the next opening.
    UIManager::GetMessageBox()->ClickCancelButton();
    Frame::Step(0.1);

    popup.Set(Dash(), {});
    popup.Show();
    Frame::Step(0.1);
    EXPECT_EQ(popup.CurrentPage(), PetResetRankPopup::Page::Ready) << "the dismissed candidate is forgotten";
    // An empty optional stands for a draw that brought nothing. It must not count as an undecided
    // rank, so the Hide below closes at once.
    popup.OnCandidate(std::nullopt);
    Frame::Step(0.1);
    EXPECT_EQ(popup.CurrentPage(), PetResetRankPopup::Page::Ready) << "a refused draw stays ready";
    popup.Hide();
    EXPECT_FALSE(popup.IsVisible()) << "nothing drawn, nothing to ask";
}

TEST_F(PetPopups, TamingRewardShowsEachAbilityWithItsChange) {
    Messages::DomesticationResult result{.Domesticated = true, .Rank = PetRank::A};
    // The change is the new value minus the original one. Attack gives 30 - 32.4 = -2.4, shown as
    // -2, and life span gives 9200 - 2000 = 7200 seconds, the two hours mentioned below.
    result.Stat = OrderedMap<Derived, float>{{Derived::Speed, 460}, {Derived::Attack, 30}, {Derived::LifeSpan, 9200}};
    result.Original =
        OrderedMap<Derived, float>{{Derived::Speed, 460}, {Derived::Attack, 32.4f}, {Derived::LifeSpan, 2000}};
    EXPECT_EQ(DomesticationRewardPopup::GetStatData(result, Derived::Speed).second, "460") << "no change, no mark";
    EXPECT_EQ(DomesticationRewardPopup::GetStatData(result, Derived::Attack).second, "30 <em>-2</em>");
    EXPECT_THAT(DomesticationRewardPopup::GetStatData(result, Derived::LifeSpan).second, HasSubstr("<em>"))
        << "two hours of life span gained";

    auto& popup = *PopupGroup::Take<DomesticationRewardPopup>();
    popup.SetType(2002).SetLevel(7).SetResult(result).SetConfirm(L10N::T::_("확인"));
    popup.Show();
    Frame::Step(0.1);
    // The fourth and last row is the growth count, which this result leaves out, so it shows a
    // text in place of a number.
    const auto rows = popup.PriorRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.back()->Content().GetText(), L10N::T::_("없음")) << "no growth count";
    const Node* list = rows[0]->GetNode()->Parent();
    // Taken in the list's own space, the same space in which BoxIn measures the rows, so the edges
    // can be compared directly.
    const Box2 area = list->Get<UIWidget>()->LocalBox();
    for (int index = 0; const auto* row : rows) {
        const Box2 box = row->BoxIn(list);
        // The y axis points up, so the top edge is Max.y and the distance from it grows by 36 per
        // row: 0, 36, 72 and 108.
        EXPECT_NEAR(area.Max.y - box.Max.y, 36.0f * index, 0.5f) << "the rows stack from the top, row " << index;
        EXPECT_NEAR(box.Center().x, area.Center().x, 0.5f) << "centred, row " << index;
        // The index is advanced here, in the last check of the loop body, because the checks above
        // and their messages still need the current row. Rows 0 to 2 have a line and row 3, the
        // last, has none.
        EXPECT_EQ(row->GetNode()->Find("Line")->IsActiveSelf(), index++ < 3) << "a line parts a row from the next";
    }
    EXPECT_EQ(popup.TagCount(), 0);
    EXPECT_THAT(Testing::TakeErrors(), HasSubstr("lacks the ability")) << "an ability left out reads 0, logged once";
}

} // namespace
} // namespace Tarvish
