/*
 * Drives the shared slot container through a small subclass that owns its slot definitions, a bag
 * of items and a unit count. A test puts items in the bag, adds places that take listed ids, and
 * then lets QuickFill or SetSelectedItems choose among them. Selections are read back as item ids
 * in the order chosen, and the Updates counter shows how often the container announced a change.
 * The tool is kept apart from the added places: it has no index until Refresh gives it a filter.
 */
#include "logic/items/SlotContainer.h"

#include "data/util/Loader.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemSlot.h"
#include "logic/items/RecipeToolInfo.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using testing::ElementsAre;

/// Places that take items whose ids are listed for them, preferring items in the order of the bag.
class ListedSlot : public ItemSlotInfo {
public:
    ListedSlot(SlotContainer& parent, const ItemSlot& slot, int index, std::vector<std::string> takes)
        : ItemSlotInfo(parent, slot, index), _takes(std::move(takes)) {}
    bool IsSuitableItem(const ItemData& item, bool) const override {
        return std::ranges::find(_takes, item.Id) != _takes.end();
    }

private:
    std::vector<std::string> _takes;
};

class Places : public SlotContainerOf<ListedSlot> {
public:
    ItemList Bag;
    int Updates = 0;
    int Units = 1;

    void Add(std::string id, int count, std::vector<std::string> takes) {
        // Each definition has its own heap allocation, so the reference handed to the slot below
        // stays good when this vector grows and moves its pointers.
        auto& slot = _slots.emplace_back(std::make_unique<ItemSlot>());
        slot->Id = std::move(id);
        slot->Count = count;
        // The index is the number of places before this one, so places count from 0 in the order
        // of the Add calls.
        AddSlot(std::make_unique<ListedSlot>(*this, *slot, GetSlotCountExceptTool(), std::move(takes)));
        OnInit();
    }
    const ItemList* Items() const override { return &Bag; }
    int Quantity() const override { return Units; }
    void SlotItemSelectionUpdated() override { ++Updates; }
    // The difference of two bag positions puts the earlier item first. An item that is not in the
    // bag has position -1 and therefore compares ahead of those that are.
    int ItemPriorityComparison(const ItemData& a, const ItemData& b) const override { return IndexOf(a) - IndexOf(b); }
    // The value is stored before the notification, so that whatever the notification recalculates
    // reads the new quantity. A test that assigns Units directly skips the notification.
    void SetQuantity(int value) override {
        Units = value;
        OnQuantityChanged();
    }
    int CalcMaxQuantity() const override { return 0; }

private:
    // Items are matched by id and not by address, so two items with one id share the position of
    // the first.
    int IndexOf(const ItemData& item) const {
        for (int index = 0; index < static_cast<int>(Bag.size()); ++index)
            if (Bag[index]->Id == item.Id) return index;
        return -1;
    }
    std::vector<std::unique_ptr<ItemSlot>> _slots;
};

// Items made here all carry the fiber tag, which is the tag the tool's filter asks for in the test
// of the guarded item.
std::shared_ptr<ItemData> Give(Places& places, std::string id, int level = 1, SafeLevel safe = SafeLevel::None) {
    auto item = std::make_shared<ItemData>(
        Messages::Item{.Id = std::move(id), .Prototype = "reed", .Level = level, .Tags = {{"fiber", 1}}});
    item->SafeLevel = safe;
    places.Bag.push_back(item);
    return item;
}

class SlotContainers : public testing::Test, public Owner {
protected:
    static void SetUpTestSuite() { Yaml::Util::Loader::Load(); }

    std::shared_ptr<ItemData> Give(std::string id, int level = 1, SafeLevel safe = SafeLevel::None) {
        return Tarvish::Give(_places, std::move(id), level, safe);
    }

    static std::vector<std::string> Ids(const SlotContainer::ItemList& items) {
        std::vector<std::string> ids;
        for (const auto& item : items) ids.push_back(item->Id);
        return ids;
    }
    static std::vector<std::string> Chosen(const Places& places, int index) {
        return Ids(places.GetSlotInfo(index)->SelectedItems());
    }
    std::vector<std::string> Chosen(int index) const { return Chosen(_places, index); }

    Places _places;
};

TEST_F(SlotContainers, QuickFillMatchesTheMissingUnitsToTheBestFreeItems) {
    struct Case {
        const char* Why;
        std::vector<std::string> A;
        int CountA;
        std::vector<std::string> B;
        std::vector<std::string> ChosenA;
        std::vector<std::string> ChosenB;
    };
    const std::vector<Case> cases{
        {"one place takes the first items in order", {"c0", "c1", "c2", "c3", "c4"}, 3, {}, {"c0", "c1", "c2"}, {}},
        {"a place that could take another's item yields it",
         {"c0", "c1", "c2"},
         2,
         {"c0", "c1", "c2"},
         {"c1", "c2"},
         {"c0"}},
        {"what the first place alone takes stays its own, and the next takes what is left",
         {"c0"},
         1,
         {"c0", "c1"},
         {"c0"},
         {"c1"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Why);
        // A new container for each case, so that Updates starts at 0 and no selection carries
        // over.
        Places places;
        for (const char* id : {"c0", "c1", "c2", "c3", "c4"}) Tarvish::Give(places, id);
        places.Add("a", test.CountA, test.A);
        // A case without a second list still gets place b, with a count of 0, so that its
        // selection can be read and must be empty.
        places.Add("b", test.B.empty() ? 0 : 1, test.B);
        places.QuickFill();
        EXPECT_EQ(Chosen(places, 0), test.ChosenA);
        EXPECT_EQ(Chosen(places, 1), test.ChosenB);
        EXPECT_EQ(places.Updates, 1) << "one announcement for the whole fill";
    }
}

TEST_F(SlotContainers, QuickFillKeepsWhatIsChosenAndNeverTakesItTwice) {
    const auto c0 = Give("c0");
    Give("c1");
    Give("c2");
    _places.Add("a", 2, {"c0", "c1", "c2"});
    _places.Add("b", 2, {"c0", "c1", "c2"});
    // Place b now holds one of its two units and place a none, so three units are missing while
    // only c1 and c2 are free. Both go to a, and b stays one short.
    _places.GetSlotInfo(1)->SetSelectedItems({c0});
    _places.QuickFill();
    EXPECT_THAT(Chosen(0), ElementsAre("c1", "c2"));
    EXPECT_THAT(Chosen(1), ElementsAre("c0")) << "only appended to, and c0 was not offered again";
    _places.Bag.clear();
    // Reset so that the count below belongs to the second fill alone.
    _places.Updates = 0;
    _places.QuickFill();
    EXPECT_EQ(_places.Updates, 1) << "an empty bag still announces";
}

TEST_F(SlotContainers, TheToolIsTheLastPlaceAndCountsOnce) {
    _places.Add("a", 2, {"c0"});
    _places.Add("b", 1, {"c0"});
    EXPECT_EQ(_places.SlotCount(), 2);
    EXPECT_EQ(_places.GetSlotInfo(2), nullptr) << "no tool is required";
    OrTagFilter axe({{"axe", 1}});
    // With a filter set, the tool takes the index after the ordinary places: two places hold 0 and
    // 1, so the tool answers at 2 and index 3 is past the end.
    _places.Tool().Refresh(2, &axe);
    EXPECT_EQ(_places.SlotCount(), 3);
    EXPECT_EQ(_places.GetSlotInfo(2), &_places.Tool());
    EXPECT_EQ(_places.GetSlotInfo(3), nullptr);
    // Three units multiply the need of a place, 2 * 3 = 6, but not that of the tool, which stays
    // at 1.
    _places.SetQuantity(3);
    EXPECT_EQ(_places.GetSlotInfo(0)->TotalCount(), 6);
    EXPECT_EQ(_places.Tool().TotalCount(), 1);

    int previous = -2;
    _places.SlotChanged.Add(this, [&](int index) { previous = index; });
    _places.SetCurrentSlotIndex(1);
    // Index 9 is past the end, so no slot is current afterwards. The last index announced is still
    // 1, the slot selected before.
    _places.SetCurrentSlotIndex(9);
    EXPECT_EQ(previous, 1);
    EXPECT_EQ(_places.CurrentSlot, nullptr);
}

TEST_F(SlotContainers, TheGuardedItemAndTheUnitsOfARepetition) {
    const auto protectedItem = Give("p", 1, SafeLevel::Protected);
    const auto lockedTool = Give("t", 1, SafeLevel::Locked);
    const auto protectedTool = Give("u", 1, SafeLevel::Protected);
    _places.Add("a", 2, {"p"});
    OrTagFilter fiber({{"fiber", 1}});
    _places.Tool().Refresh(1, &fiber);
    _places.GetSlotInfo(0)->SetSelectedItems({protectedItem});
    _places.Tool().SetSelectedItems({protectedTool});
    EXPECT_EQ(_places.GetSafestItem(), protectedItem) << "the materials win a tie";
    // Locked outranks Protected, so now the tool is the item to guard although the material is
    // protected too.
    _places.Tool().SetSelectedItems({lockedTool});
    EXPECT_EQ(_places.GetSafestItem(), lockedTool);

    // Assigned directly, so nothing is trimmed. The place needs 2 * 2 = 4 items and gets three:
    // repetition 0 uses l1 and l2, with the average level (1 + 2) / 2 = 1.5, and repetition 1 has
    // only l5, with the average 5.
    _places.Units = 2;
    _places.GetSlotInfo(0)->SetSelectedItems({Give("l1", 1), Give("l2", 2), Give("l5", 5)});
    EXPECT_EQ(_places.GetAverageMaterialsLevel(1), 5.0f);
    EXPECT_EQ(_places.GetAverageMaterialsLevel(0), 1.5f);
    EXPECT_FALSE(_places.CreateMaterialsDictionary(1, true)) << "the second unit is not complete";
    EXPECT_THAT(_places.CreateMaterialsDictionary(1, false)->at("a"), ElementsAre("l5"));
    EXPECT_FALSE(_places.CreateMaterialsDictionary(2, false)) << "past the quantity";
    // A tool is selected at this point, yet the dictionary lists materials only.
    EXPECT_FALSE(_places.CreateMaterialsDictionary(0, false)->contains("tool"));
    // One unit needs 2 items, so l5, the last one chosen, is dropped.
    _places.SetQuantity(1);
    EXPECT_THAT(Chosen(0), ElementsAre("l1", "l2")) << "a smaller quantity drops the surplus";
}

} // namespace
} // namespace Tarvish
