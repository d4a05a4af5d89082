/*
 * Opens the pet item popup over a started client with a hand-filled bag and checks what it offers,
 * predicts and confirms, both when feeding a pet or a tamed animal and when choosing reins for a
 * cage. A test sets the popup up with one of its SetAs calls, shows it, steps a frame, then
 * selects through the grid and reads labels and buttons. Confirming comes back through a callback
 * that records item ids. The popup and the player's bag are shared objects, so each fill clears
 * the bag first, and some tests open the popup twice to see that nothing of the former use
 * remains.
 */
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/explore/Region.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/pets/PetItemInteractionPopup.h"
#include "ui/screens/pets/PetTagsPredictWidget.h"
#include "ui/screens/pets/PetTaskProgressWidget.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using testing::HasSubstr;

constexpr double Day = 86400;

double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

// Replaces the whole bag. Each tuple becomes one item with a single tag and a single pet_food
// entry. All share one prototype and level, so the foods differ only in id, tag and numbers, and a
// long press takes them for one kind.
void Bag(std::initializer_list<std::tuple<std::string, std::string, OrderedMap<std::string, float>>> foods) {
    auto& bag = InventorySystem::Instance()->PlayerInventory();
    bag.Items.clear();
    for (const auto& [id, tag, numbers] : foods) {
        Messages::Item record{.Id = id, .Prototype = "leaf", .Level = 1};
        record.Tags.push_back({.Id = tag, .Level = 1});
        record.Performance.push_back({.Id = "pet_food", .Nums = numbers});
        bag.Items.push_back(InventorySystem::GetOrMakeItemData(record));
    }
}

// The tests count on these numbers. Energy stands at 40 of 100, only feed_herb is eaten, and 18 of
// 20 days of the life span are left, so exactly two days can be restored.
Messages::Pet Herbivore() {
    Messages::Pet pet{.EntityId = "pet", .EntityType = 3001, .Name = "Clover"};
    pet.Stat.Hungry = Gauge::Constant(100, 0, 40);
    pet.Stat.EatableTags = {"feed_herb"};
    pet.Stat.AgingUntil = Now() + 18 * Day;
    pet.Statistics.Level = 5;
    pet.Statistics.DerivedAbilities[Shared::Ability::Derived::LifeSpan] = 20 * Day;
    return pet;
}

class PetFeeding : public testing::Test {
protected:
    void SetUp() override {
        GameManager::ClusterMode = ClusterMode::Online;
        GameManager::Region = std::make_shared<Region>();
        Yaml::Util::Loader::Load();
        StartScreens({"popups/", "messagebox/", "inventory/item_icon"});
        Frame::Step(0.1);
        // Three of the four items carry the herbivore's tag, hence the grid count of three. The
        // two herbs have equal numbers, and the elixir gives one day more than the pet can use.
        Bag({{"herb", "feed_herb", {{"vigor", 10}, {"swift", 0.06f}}},
             {"herb2", "feed_herb", {{"vigor", 10}, {"swift", 0.06f}}},
             {"meat", "feed_carni", {{"vigor", 30}}},
             {"elixir", "feed_herb", {{"rejuvenating_days", 3}}}});
    }

    // Without a task the pet counts as one at hand; with one it is shown as busy in a grow cage.
    // The callback clears the list before filling it, so it holds the ids of the last confirmation
    // alone and stays empty as long as nothing was confirmed.
    PetItemInteractionPopup& Open(std::optional<Messages::TaskStatus> task = {}) {
        popup = PopupGroup::Take<PetItemInteractionPopup>();
        popup->SetAsFeeding(Herbivore(), task, {Forever(), [this](const std::vector<ItemData>& items) {
                                                    fed.clear();
                                                    for (const auto& item : items) fed.push_back(item.Id);
                                                }});
        popup->Show();
        Frame::Step(0.1);
        return *popup;
    }

    // Needs a popup from an earlier Open. It selects by id directly, whereas the tap helpers in
    // later tests go through the icon, as a player's tap does.
    void Choose(const std::string& id) {
        popup->Grid()->SelectItem(id, true, false);
        Frame::Step(0.1);
    }

    Display display;
    PetItemInteractionPopup* popup = nullptr;
    std::vector<std::string> fed;
};

TEST_F(PetFeeding, OffersOnlyItsFoodAndConfirmsTheChoice) {
    Open();
    EXPECT_EQ(popup->Grid()->Count(), 3) << "the carnivore's meat is not offered";
    EXPECT_TRUE(popup->ConfirmButton().IsDisabled());
    // The event is raised directly rather than by a tap, so the popup's own handling has to hold
    // back when nothing is chosen.
    popup->ConfirmButton().Clicked.Raise();
    EXPECT_TRUE(popup->IsVisible()) << "nothing chosen confirms nothing";

    Choose("herb");
    EXPECT_FALSE(popup->ConfirmButton().IsDisabled());
    // 40 energy plus the herb's vigor of 10 makes 50.
    EXPECT_THAT(popup->InfoLabel().GetText(), HasSubstr("<em>50</em>/100")) << "the energy the food would give";
    popup->ConfirmButton().Clicked.Raise();
    EXPECT_THAT(fed, testing::ElementsAre("herb"));
    EXPECT_FALSE(popup->IsVisible());
}

TEST_F(PetFeeding, PredictsTheTagsOfTheChosenFood) {
    Open();
    EXPECT_TRUE(popup->Prediction().EmptyShown());
    Choose("herb");
    Choose("herb2");
    // Both herbs raise swift, so they share one entry instead of getting one each, and vigor adds
    // no entry of its own.
    ASSERT_EQ(popup->Prediction().Entries().size(), 1u);
    EXPECT_FALSE(popup->Prediction().EmptyShown());
    EXPECT_EQ(PetItemInteractionPopup::FoodTagOf(Herbivore()), "feed_herb");
}

TEST_F(PetFeeding, AsksBeforeAnElixirRestoresMoreThanTheLifeSpanTakes) {
    Open();
    Choose("elixir");
    // 18 days left plus 3 would be 21, more than the span of 20, so the label shows the maximum
    // instead of a number.
    EXPECT_THAT(popup->AgeLabel().GetText(), HasSubstr("MAX")) << "three days top the span up";
    popup->ConfirmButton().Clicked.Raise();
    auto* box = UIManager::GetMessageBox();
    // One of the three days would be wasted, so confirming opens a question first. Until it is
    // answered the callback has not run and the popup stays open.
    ASSERT_TRUE(box && box->IsShow()) << "two days would be enough, so it asks";
    EXPECT_TRUE(fed.empty());
    EXPECT_TRUE(popup->IsVisible());
}

TEST_F(PetFeeding, ShowsTheTaskOfAPetInAGrowCage) {
    // 900 of 1800 seconds are gone, which is the 0.5 expected below; the tolerance of 0.02 stands
    // for 36 seconds.
    Open(Messages::TaskStatus{.TaskId = "forage", .Since = Now() - 900, .Until = Now() + 900});
    EXPECT_TRUE(popup->TaskProgress().GetNode()->IsActiveSelf());
    EXPECT_FALSE(popup->TaskProgress().IsFinished());
    EXPECT_NEAR(popup->TaskProgress().Progress(), 0.5f, 0.02f);
    EXPECT_FALSE(popup->TaskProgress().PredictedProgress()) << "food without task attributes moves nothing";
    popup->Hide();
    // The second opening passes no task, so the progress part has to be switched off explicitly
    // and not just left as it was.
    Open();
    EXPECT_FALSE(popup->TaskProgress().GetNode()->IsActiveSelf()) << "a pet at hand has no task";
}

TEST_F(PetFeeding, PutsAwayWhatTheTamingCageShowedInTheSharedPopup) {
    popup = PopupGroup::Take<PetItemInteractionPopup>();
    popup->SetAsReinSelection(Messages::DomesticCage{.Size = 4, .RemainSize = 2}, {});
    popup->Show();
    Frame::Step(0.1);
    // The reference is kept for the checks after the second opening, which rely on the same popup
    // being handed out again. The two assertions below make sure that the cage parts were really
    // on, or finding them off later would prove nothing.
    Node& root = *popup->GetNode();
    ASSERT_TRUE(root.Find("NoAnimal")->IsActiveSelf()) << "no rein chosen yet";
    ASSERT_TRUE(root.Find("CageSize")->IsActiveSelf());
    popup->Hide();

    Open();
    for (const char* part : {"NoAnimal", "CageSize", "Taming"})
        EXPECT_FALSE(root.Find(part)->IsActiveSelf()) << part << " belongs to the taming cage";
}

TEST_F(PetFeeding, ALongPressChoosesAllFoodOfItsKind) {
    Open();
    // The first item is the herb, as Bag keeps the order given. The meat has the same prototype
    // but is not in the grid, so three are selected and not four.
    popup->Grid()->OnLongPress.Raise(*InventorySystem::Instance()->PlayerInventory().Items.front());
    Frame::Step(0.1);
    EXPECT_EQ(popup->Grid()->SelectedCount(), 3) << "every leaf offered, the elixir among them";
    EXPECT_FALSE(popup->ConfirmButton().IsDisabled());
}

// The reins of the bag, as the taming cage offers them: those too big for its room show dimmed and cannot be chosen,
// and the button says what confirming does with the one chosen.
TEST_F(PetFeeding, OffersTheReinsOfTheBagAndSaysWhetherTheChosenOneIsTamedOrKept) {
    auto& bag = InventorySystem::Instance()->PlayerInventory();
    bag.Items.clear();
    // The cage below has 2 of its 4 places free, so the reins of size 1 fit and the one of size 3
    // does not.
    for (const auto& [id, size, tamed] : {std::tuple{"wild", 1, false}, {"tame", 1, true}, {"huge", 3, false}}) {
        Messages::Item record{.Id = id, .Prototype = "reins_mossback", .Level = 2};
        record.Ext = Messages::Reins{.PetEntityType = 3001, .Size = uint16_t(size), .Domesticated = tamed};
        bag.Items.push_back(InventorySystem::GetOrMakeItemData(record));
    }
    // A fourth item that is no rein, so a grid count of three shows that it was filtered out.
    bag.Items.push_back(InventorySystem::GetOrMakeItemData(Messages::Item{.Id = "leaf", .Prototype = "leaf"}));
    std::vector<std::string> chosen;
    popup = PopupGroup::Take<PetItemInteractionPopup>();
    popup->SetAsReinSelection(Messages::DomesticCage{.Size = 4, .RemainSize = 2},
                              {Forever(), [&](const ItemData& item) { chosen.push_back(item.Id); }});
    popup->Show();
    Frame::Step(0.1);
    const auto caption = [&] { return popup->ConfirmButton().GetText(); };
    const auto room = [&] { return popup->GetNode()->Find("CageSize")->Get<UILabel>()->GetText(); };
    // As a tap on the icon does.
    const auto tap = [&](const std::string& id) {
        popup->Grid()->SelectItemIcon(popup->Grid()->FindIcon(id), true, false, true);
        Frame::Step(0.1);
    };
    ASSERT_EQ(popup->Grid()->Count(), 3) << "only reins";
    EXPECT_EQ(popup->Grid()->FindIcon("huge")->Mode(), ItemIconWidget::IconMode::Disabled);
    EXPECT_EQ(popup->Grid()->FindIcon("wild")->Mode(), ItemIconWidget::IconMode::Enabled);
    EXPECT_TRUE(popup->ConfirmButton().IsDisabled());
    // The label gives places used, 4 - 2 = 2, and a tapped rein adds its size: 2 + 3 = 5 for the
    // huge one, 2 + 1 = 3 for the wild one.
    EXPECT_THAT(room(), HasSubstr("2/4"));

    // The tap is refused as a selection but still changes the room label, which shows why the rein
    // does not fit.
    tap("huge");
    EXPECT_EQ(popup->Grid()->SelectedCount(), 0) << "it does not fit";
    EXPECT_THAT(room(), HasSubstr("<em>5</em>/4")) << "what the cage would hold with it";

    tap("wild");
    EXPECT_EQ(caption(), L10N::T::_("길들이기"));
    EXPECT_EQ(popup->ConfirmButton().GetClickSound(), UISound::ClickType::NoSound) << "the popup plays its own";
    EXPECT_THAT(room(), HasSubstr("<em>3</em>/4"));
    // Tapping a second rein replaces the first. Its size is also 1, so only the caption tells the
    // two apart, by whether the animal is already tamed.
    tap("tame");
    EXPECT_EQ(popup->Grid()->SelectedCount(), 1) << "one rein at a time";
    EXPECT_EQ(caption(), L10N::T::_("보관하기"));
    EXPECT_EQ(popup->ConfirmButton().GetClickSound(), UISound::ClickType::NoSound) << "until the popup is reset";

    popup->ConfirmButton().Clicked.Raise();
    EXPECT_THAT(chosen, testing::ElementsAre("tame"));
    EXPECT_FALSE(popup->IsVisible());
    // The button belongs to the shared popup, so its silence must end with this use or it would
    // carry over into the next.
    EXPECT_EQ(popup->ConfirmButton().GetClickSound(), UISound::ClickType::ButtonDefault);
}

// Food for an animal being tamed shortens its taming down to a floor; a food chosen once the rest already reach it is
// told to do nothing more, and letting a food go tells nothing.
TEST_F(PetFeeding, TellsWhenAnAddedFoodNoLongerShortensTheTaming) {
    // The big food alone reaches the floor, so the small one, tapped second, is the one that can
    // add nothing.
    Bag({{"big", "feed_herb", {{"energy", 30}}}, {"small", "feed_herb", {{"energy", 10}}}});
    const double now = Now();
    popup = PopupGroup::Take<PetItemInteractionPopup>();
    popup->SetAsFeeding(Messages::DomesticationInfo{.EntityType = 2001,
                                                    .PetEntityType = 3001,
                                                    .TotalTime = 1000,
                                                    .DomesticateSince = now - 100,
                                                    .DomesticateUntil = now + 900,
                                                    .EatableTags = {"feed_herb"},
                                                    .DomesticationInProgress = true},
                        {});
    popup->Show();
    Frame::Step(0.1);
    ASSERT_EQ(popup->Grid()->Count(), 2);
    // There may be no such tooltip at all, or one that is hidden; both count as nothing told.
    const auto told = [] {
        const auto* tooltip = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
        return tooltip && tooltip->IsVisible();
    };
    const auto tap = [&](const std::string& id) {
        popup->Grid()->SelectItemIcon(popup->Grid()->FindIcon(id), true, false, true);
        Frame::Step(0.1);
    };
    tap("big");
    EXPECT_FALSE(told()) << "the first food brings the end down to the floor";
    // The chance is the info's second line, which the profile shows whole under the name.
    const UILabel& info = popup->InfoLabel();
    Node& profile = *popup->GetNode()->Find("Profile");
    // All three boxes are taken in the profile's space so that they can be compared. Y grows
    // upward there: lying under the name means that the info's top is no higher than the name's
    // bottom. The half unit in the checks absorbs rounding.
    const Bounds infoBox = info.CalculateBounds(&profile);
    const Bounds nameBox = profile.Find("Name")->Get<UIWidget>()->CalculateBounds(&profile);
    const Bounds profileBox = profile.Get<UIWidget>()->CalculateBounds(&profile);
    EXPECT_THAT(info.GetText(), HasSubstr(L10N::T::_("길들이기 성공률")));
    EXPECT_GT(info.PrintedSize().y, 1.5f * info.GetFontSize()) << "on two lines";
    EXPECT_GE(infoBox.Max.y - infoBox.Min.y + 0.5f, info.PrintedSize().y) << "neither cut off";
    EXPECT_LE(infoBox.Max.y, nameBox.Min.y + 0.5f) << "under the name";
    EXPECT_LE(nameBox.Max.y, profileBox.Max.y + 0.5f);
    EXPECT_GE(infoBox.Min.y, profileBox.Min.y - 0.5f);
    tap("small");
    EXPECT_TRUE(told()) << "the second one adds nothing";
    // Hidden by hand, so that told() can turn true again only if the next tap brings the tooltip
    // back.
    UIManager::Popup()->FindTooltip<WidgetTooltipControl>()->Hide();
    Frame::Step(0.1);
    // A second tap on a chosen food takes it out, which leaves the big one selected.
    tap("small");
    EXPECT_EQ(popup->Grid()->SelectedCount(), 1);
    EXPECT_FALSE(told()) << "letting a food go";
}

} // namespace
} // namespace Tarvish
