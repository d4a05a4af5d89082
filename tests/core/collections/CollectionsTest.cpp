/*
 * Checks the collection helpers at their edges: missing keys, ties, empty input, cells outside a
 * grid and buffers that are used again. Most tests compare plain results. The ones for reusable
 * buffers depend on a shared pool, so the order in which objects are taken and given back decides
 * what the next call returns.
 */
#include "core/collections/Collections.h"
#include "core/collections/BitArray2D.h"
#include "core/collections/DictionaryIgnoreCase.h"
#include "core/collections/EnumKeyList.h"
#include "core/collections/PairHash.h"
#include "core/collections/Reusable.h"
#include "engine/reflect/TypeOf.h"
#include "engine/templates/XmlBinder.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>
#include <numeric>
#include <set>
#include <unordered_map>

namespace Tarvish {
namespace {

using namespace Collections;
using testing::ElementsAre;

// A key built afresh from equal items finds its entry, texts by their content; a key that differs in either item does
// not.
TEST(Collections, APairKeyIsFoundByEqualItems) {
    std::unordered_map<std::pair<std::string, std::string>, int, PairHash> running{{{"fx/smoke", "head"}, 1},
                                                                                   {{"fx/smoke", "hand"}, 2}};
    std::string path = "fx/";
    path += "smoke";
    EXPECT_EQ(Get(running, std::pair(path, std::string("head"))), 1);
    // The two pairs hold equal texts in separate strings. Their hashes must agree, or a lookup
    // with a freshly built key would miss its entry.
    EXPECT_EQ(PairHash()(std::pair(path, std::string("hand"))),
              PairHash()(std::pair<std::string, std::string>("fx/smoke", "hand")));
    for (const auto& missing :
         {std::pair<std::string, std::string>("head", "fx/smoke"), {"fx/smoke", ""}, {"fx/fire", "head"}})
        EXPECT_FALSE(running.contains(missing)) << missing.first << " " << missing.second;
    EXPECT_FALSE(running.contains({}));
}

TEST(Collections, LooksUpWithoutFailing) {
    const std::vector<std::string> words{"x", "Abc"};
    // An index before the start or past the end gives the fallback or null and reads nothing.
    EXPECT_EQ(Get(words, -1, "none"), "none");
    EXPECT_EQ(TryGet(words, 2), nullptr);
    EXPECT_EQ(IndexOfIgnoreCase(words, "aBC"), 1);
    // Both -7 and 7 have the key 7, and the earlier element wins.
    EXPECT_EQ(MaxBy(std::vector{3, -7, 7}, [](int value) { return std::abs(value); }), -7);

    // The empty key is contained in every text, so the search for a contained key has to pass over
    // it; otherwise "Swim" would find the 0.
    const DictionaryIgnoreCase<int> motions{{"", 0}, {"Walk", 1}, {"Run", 2}};
    EXPECT_EQ(Get(motions, "WALK"), 1);
    EXPECT_EQ(*TryGetValueWithSubStringKey(motions, "FastRUN"), 2);
    EXPECT_EQ(TryGetValueWithSubStringKey(motions, "Swim"), nullptr);
}

// Of equal keys the earliest wins, and each element's key is taken once: a selector may cost, or draw.
TEST(Collections, PicksTheFirstOfTheBestKeysAskingEachOnce) {
    struct Case {
        bool IsLargest;
        std::vector<int> Keys;
        int Expected;
    };
    const Case cases[] = {
        {true, {3, 7, 7}, 1},        {false, {2, 1, 1}, 1},   {true, {5}, 0},
        {false, {4, 9, 0, 0, 3}, 2}, {true, {1, 2, 3, 4}, 3},
    };
    for (const auto& [isLargest, keys, expected] : cases) {
        // The elements are their own positions, so the result tells which of several equal keys
        // was picked: for 3, 7, 7 the largest is at 1, not 2.
        std::vector<int> indexes(keys.size());
        std::iota(indexes.begin(), indexes.end(), 0);
        int asked = 0;
        const auto keyOf = [&](int index) { return ++asked, keys[index]; };
        EXPECT_EQ(isLargest ? MaxBy(indexes, keyOf) : MinBy(indexes, keyOf), expected) << testing::PrintToString(keys);
        EXPECT_EQ(asked, std::ssize(keys)) << testing::PrintToString(keys);
    }
    // Empty input has no best element, so it throws instead of returning a made-up value.
    EXPECT_THAT([] { MinBy(std::vector<int>(), [](int value) { return value; }); },
                testing::ThrowsMessage<std::logic_error>("Sequence contains no elements"));
}

TEST(Collections, SplitsMergesAndDraws) {
    EXPECT_THAT(Split(std::vector{1, 2, 3, 4, 5}, 2),
                ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4), ElementsAre(5)));
    std::set seen{3};
    // The result counts what was really added: 1 and the first 2 are new, while the second 2 and
    // the 3 are already there.
    EXPECT_EQ(AddRange(seen, std::vector{1, 2, 2, 3}), 2);

    // Taking more than there is starts another full shuffle, so each run of three holds every
    // element once.
    const std::vector drawn = ShuffleTake(std::vector{1, 2, 3}, 6);
    EXPECT_THAT(Split(drawn, 3), testing::Each(testing::UnorderedElementsAre(1, 2, 3)));
    EXPECT_THROW(Collections::Random(std::vector<int>()), std::logic_error);
}

TEST(Reusable, ComesBackEmptyWithItsCapacity) {
    // The list is a temporary, so it goes back to the pool at the end of this statement with room
    // for 100 items.
    ReusableList<int>::Pop()->resize(100);
    auto again = ReusableList<int>::Pop();
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 100u);
    // The pooled list is still held by `again`, so this one has to be new and has no capacity yet.
    EXPECT_EQ(ReusableList<int>::Pop()->capacity(), 0u);
}

// Two taken at once are apart; given back A then B, the next one taken is B's, the last given back.
TEST(Reusable, TheLastGivenBackComesFirst) {
    {
        // Given back in the reverse order of taking: `a` first.
        auto b = ReusableStringBuilder::Pop();
        auto a = ReusableStringBuilder::Pop();
        *a = std::string(40, 'a');
        *b = std::string(80, 'b');
        EXPECT_NE(a->data(), b->data());
    }
    auto next = ReusableStringBuilder::Pop();
    EXPECT_TRUE(next->empty());
    // Both texts were emptied on return, so only the capacity tells the buffers apart: at least 80
    // is the one given back last, and from 40 to 79 the one before it.
    EXPECT_GE(next->capacity(), 80u);
    auto after = ReusableStringBuilder::Pop();
    EXPECT_TRUE(after->empty());
    EXPECT_GE(after->capacity(), 40u);
    EXPECT_LT(after->capacity(), 80u);
}

TEST(BitArray2D, IgnoresCellsOutsideAndCopiesRowAfterRow) {
    BitArray2D grid(3, 2);
    // A cell lies at y * 3 + x, so (0, 1) and (2, 1) set positions 3 and 5. Without a range check
    // (3, 0) would also land on 3 and (-1, 1) on 2.
    for (const auto& [x, y] : {std::pair(0, 1), {3, 0}, {-1, 1}, {2, 1}}) grid.Set(x, y, true);
    EXPECT_EQ(grid.AsString(), "000101");
    EXPECT_FALSE(grid.Get(3, 0));
    BitArray2D square(2, 2);
    // Cells are copied in sequence, not by coordinates. The first four, 0001, fill the square, so
    // its (1, 1) is set although (1, 1) of the grid is not.
    grid.CopyTo(square);
    EXPECT_TRUE(square.Get(1, 1));
}

ENUM(Edge, Left, Middle, Right);

TEST(EnumKeyList, IsFilledFromATemplate) {
    Testing::WriteContent("edges.xml", R"(<Edges><Item key="Right" value="2"/><Item key="Left" value="5"/></Edges>)");
    EnumKeyList<Edge, int> widths;
    ASSERT_TRUE(ReadXml("edges.xml", widths));
    // Positions follow the template and not the enum, so Left, listed second, is at 1. Middle has
    // no entry and reads as 0.
    EXPECT_EQ(std::tuple(widths.Get(Edge::Left), widths.Get(Edge::Middle), widths.IndexOf(Edge::Left)),
              std::tuple(5, 0, 1));
}

} // namespace
} // namespace Tarvish
