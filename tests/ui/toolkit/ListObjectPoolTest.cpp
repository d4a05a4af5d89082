/*
 * Fills a pool of cloned nodes, shrinks it, and reads from the shelf's children which of them
 * exist and which are active.
 */
#include "ui/toolkit/ListObjectPool.h"
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

class PooledShelf : public Component {
    COMPONENT(PooledShelf, Component)
public:
    ListObjectPool<> Slots;
};
DEFINE_COMPONENT(PooledShelf, Slots);

PooledShelf* MakeShelf(const std::string& slots) {
    Testing::WriteContent("shelf.xml", R"(<Node><PooledShelf slots=")" + slots + R"("/><Node name="Slot"/></Node>)");
    return Templates::Instantiate<PooledShelf>("shelf");
}

/// The children's names, those that are inactive in brackets.
std::string Describe(const PooledShelf& shelf) {
    std::string text;
    for (const Node* child : shelf.GetNode()->Children())
        text += child->IsActive() ? child->Name + " " : "(" + child->Name + ") ";
    return text;
}

TEST(ListObjectPool, ClonesOnlyWhatARefreshLacks) {
    PooledShelf& shelf = *MakeShelf("Slot");
    int initialised = 0;
    shelf.Slots.Init({&shelf, [&](Node*) { ++initialised; }});
    shelf.Slots.Set(3);
    // Items not asked for again between BeginLoad and EndLoad are put away but kept, so Slot_2
    // turns inactive and the initialiser has still run only three times.
    shelf.Slots.BeginLoad();
    for (int item = 0; item < 2; ++item) shelf.Slots.GetNext();
    shelf.Slots.EndLoad();
    EXPECT_EQ(Describe(shelf), "(Slot) Slot_0 Slot_1 (Slot_2) ");
    EXPECT_EQ(initialised, 3);
    EXPECT_EQ(shelf.Slots.IndexOf(shelf.Slots[2]), -1);
}

TEST(ListObjectPool, CanUseItsTemplateAndRemovesOnlyItemsInUse) {
    // With "true" the template itself serves as the first item, so three items need only two
    // clones.
    PooledShelf& shelf = *MakeShelf("Slot true");
    shelf.Slots.Set(3);
    shelf.Slots.Remove(0);
    // Only two items are left after the first removal, so index 2 is past the end and changes
    // nothing.
    shelf.Slots.Remove(2);
    EXPECT_EQ(Describe(shelf), "(Slot) Slot_1 Slot_2 ");
    EXPECT_EQ(std::ranges::distance(shelf.Slots), 2);
    // An item that was put away is used again before a new one is cloned.
    EXPECT_EQ(shelf.Slots.Add()->Name, "Slot");
}

} // namespace
} // namespace Tarvish
