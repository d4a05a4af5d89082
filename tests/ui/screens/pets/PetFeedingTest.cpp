#include "app/GameManager.h"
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
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/popups/PopupGroup.h"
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
        Bag({{"herb", "feed_herb", {{"vigor", 10}, {"swift", 0.06f}}},
             {"herb2", "feed_herb", {{"vigor", 10}, {"swift", 0.06f}}},
             {"meat", "feed_carni", {{"vigor", 30}}},
             {"elixir", "feed_herb", {{"rejuvenating_days", 3}}}});
    }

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
    popup->ConfirmButton().Clicked.Raise();
    EXPECT_TRUE(popup->IsVisible()) << "nothing chosen confirms nothing";

    Choose("herb");
    EXPECT_FALSE(popup->ConfirmButton().IsDisabled());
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
    ASSERT_EQ(popup->Prediction().Entries().size(), 1u);
    EXPECT_FALSE(popup->Prediction().EmptyShown());
    EXPECT_EQ(PetItemInteractionPopup::FoodTagOf(Herbivore()), "feed_herb");
}

TEST_F(PetFeeding, AsksBeforeAnElixirRestoresMoreThanTheLifeSpanTakes) {
    Open();
    Choose("elixir");
    EXPECT_THAT(popup->AgeLabel().GetText(), HasSubstr("MAX")) << "three days top the span up";
    popup->ConfirmButton().Clicked.Raise();
    auto* box = UIManager::GetMessageBox();
    ASSERT_TRUE(box && box->IsShow()) << "two days would be enough, so it asks";
    EXPECT_TRUE(fed.empty());
    EXPECT_TRUE(popup->IsVisible());
}

TEST_F(PetFeeding, ShowsTheTaskOfAPetInAGrowCage) {
    Open(Messages::TaskStatus{.TaskId = "forage", .Since = Now() - 900, .Until = Now() + 900});
    EXPECT_TRUE(popup->TaskProgress().GetNode()->IsActiveSelf());
    EXPECT_FALSE(popup->TaskProgress().IsFinished());
    EXPECT_NEAR(popup->TaskProgress().Progress(), 0.5f, 0.02f);
    EXPECT_FALSE(popup->TaskProgress().PredictedProgress()) << "food without task attributes moves nothing";
    popup->Hide();
    Open();
    EXPECT_FALSE(popup->TaskProgress().GetNode()->IsActiveSelf()) << "a pet at hand has no task";
}

TEST_F(PetFeeding, PutsAwayWhatTheTamingCageShowedInTheSharedPopup) {
    popup = PopupGroup::Take<PetItemInteractionPopup>();
    popup->SetAsReinSelection(Messages::DomesticCage{.Size = 4, .RemainSize = 2}, {});
    popup->Show();
    Frame::Step(0.1);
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
    popup->Grid()->OnLongPress.Raise(*InventorySystem::Instance()->PlayerInventory().Items.front());
    Frame::Step(0.1);
    EXPECT_EQ(popup->Grid()->SelectedCount(), 3) << "every leaf offered, the elixir among them";
    EXPECT_FALSE(popup->ConfirmButton().IsDisabled());
}

} // namespace
} // namespace Tarvish
