/*
 * Checks what the reflection macros record about enums and structs, and how ParseText turns short
 * text into typed values. ENUM and FIELDS supply the names and members, TypeOf describes them, and
 * text is read according to the type asked for. Text that does not fit must throw and not be cut
 * or rounded.
 */
#include "engine/base/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/reflect/FieldText.h"
#include "engine/reflect/TypeOf.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using Reflect::ParseText;
using testing::ElementsAre;

// Covers each way a value arises: counted from 0, given, counted on from a given one (VeryCross is
// 6), shared with an earlier name, and negative.
ENUM(Mood, Calm, Cross = 5, VeryCross, Usual = Calm, Unknown = -1);
FLAGS_ENUM(Sides, None = 0, Left = 1, Right = 1 << 1, Both = Left | Right);

struct Branch {
    NESTED_ENUM(Wood, Oak, Pine);
    NESTED_FLAGS_ENUM(Load, Leaves = 1, Fruit = 2);

    Wood Kind = Wood::Pine;
    std::string Name;
    std::vector<Branch> Twigs;
    OrderedMap<std::string, std::optional<int>> Counts;
    // The comma inside the key checks that the macro does not split the list there.
    FIELDS(Kind, Keyed("a, name", Name), Twigs, Counts)
};

TEST(Enum, KnowsNamesOfCountedGivenAndDerivedValues) {
    EXPECT_EQ(EnumName(Mood::VeryCross), "VeryCross");
    EXPECT_EQ(EnumName(Mood::Usual), "Calm");
    // 3 falls in the gap between Calm at 0 and Cross at 5, so it has no name.
    EXPECT_EQ(EnumName(static_cast<Mood>(3)), "");
    EXPECT_EQ(EnumFromName<Mood>("Unknown"), Mood::Unknown);
    EXPECT_EQ(EnumName(Sides::Left | Sides::Right), "Both");
    EXPECT_THAT(EnumValues<Branch::Wood>(), ElementsAre(Branch::Wood::Oak, Branch::Wood::Pine));
    EXPECT_FALSE(HasFlag(Branch::Load::Leaves, Branch::Load::Fruit));
}

TEST(Reflect, DescribesARecordThatContainsItself) {
    const auto& type = Reflect::TypeOf<Branch>();
    const auto fields = type.Fields();
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[1].Name, "Name");
    EXPECT_EQ(fields[1].Key, "a, name");
    EXPECT_EQ(fields[2].Key, "Twigs");
    // The element is the very same description, so a type that holds itself ends in a loop of
    // references and not in endless nesting.
    EXPECT_EQ(&fields[2].GetType().Element(), &type);
    EXPECT_EQ(fields[3].GetType().Element().Kind, Reflect::Kind::Optional);
    Branch branch;
    EXPECT_EQ(fields[3].In(&branch), &branch.Counts);
}

TEST(FieldText, ReadsShortForms) {
    EXPECT_EQ(ParseText<Mood>("very-cross"), Mood::VeryCross);
    EXPECT_EQ(ParseText<Sides>("left|right"), Sides::Both);
    // A single number fills all components.
    EXPECT_EQ(ParseText<Vector3>("2"), Vector3(2));
    EXPECT_EQ(ParseText<Color32>("#ff800040"), (Color32{255, 128, 0, 64}));
    EXPECT_THAT(ParseText<std::vector<Vector2>>("1 2, 3 4"), ElementsAre(Vector2(1, 2), Vector2(3, 4)));
    // A quarter of the way from (0.5, 1) to (1, 0) on a straight line: 1 - 0.25.
    EXPECT_FLOAT_EQ(ParseText<Curve>("0 0, 0.5 1, 1 0").Evaluate(0.625f), 0.75f);
    EXPECT_FLOAT_EQ(ParseText<Curve>("ease-in").Evaluate(0.5f), 0.25f);
}

TEST(FieldText, RejectsWhatDoesNotFit) {
    EXPECT_ANY_THROW(ParseText<Mood>("Glad"));
    EXPECT_ANY_THROW(ParseText<int>("1.5"));
    EXPECT_ANY_THROW(ParseText<std::uint8_t>("256"));
    EXPECT_ANY_THROW(ParseText<Vector2>("1 2 3"));
    EXPECT_ANY_THROW(ParseText<Color>("#12345"));
    // The extra parentheses keep the macro from splitting its argument at the comma in the
    // template list.
    EXPECT_ANY_THROW((ParseText<std::array<int, 1>>("1 2")));
}

} // namespace
} // namespace Tarvish
