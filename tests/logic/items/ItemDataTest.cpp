/*
 * Checks how ItemData is built from a record or a preset, and how the result answers questions
 * about tags, attributes, durability, footprint and slots. Most tests build small records by hand,
 * but one walks the prototype and recipe tables and the JSON fixtures. The tables are loaded once
 * for the suite, since tags, icons and names are looked up there. Filters and tag expressions are
 * judged against the same kind of items, including containers, whose contents can count as well as
 * their own tags.
 */
#include "logic/items/ItemData.h"
#include "data/items/PrototypePreset.h"
#include "data/items/Prototypes.h"
#include "data/items/Recipes.h"
#include "data/items/Tags.h"
#include "data/util/Loader.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "logic/items/ItemEvaluator.h"
#include "logic/items/ItemSlot.h"
#include "logic/items/TagFilter.h"
#include "net/messages/structures/Capsules.h"
#include "offline/world/Cheats.h"
#include "support/online/Fixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Tarvish {
namespace {

using Messages::Item;
using testing::ElementsAre;
using testing::HasSubstr;

/// The warnings logged while it lives.
class Warnings : public Owner {
public:
    // The callback captures this, so the destructor has to remove it; otherwise a later log entry
    // would write to a dead object.
    Warnings() {
        Log::Received().Add(this, [this](const Log::Entry& entry) {
            if (entry.Severity == Log::Level::Warning) Lines.push_back(entry.Text);
        });
    }
    ~Warnings() { Log::Received().RemoveAll(this); }
    std::vector<std::string> Lines;
};

/// Each item of a fixture's records, as the game server would send it: an object with a prototype and tags.
void CollectItems(const JsonValue& value, std::vector<Item>& items) {
    if (value.IsArray()) {
        for (const JsonValue& element : value.Elements()) CollectItems(element, items);
        return;
    }
    if (!value.IsObject()) return;
    const JsonValue* prototype = value.Find("Prototype");
    if (prototype && prototype->IsString()) {
        Item item{.Id = "fixture", .Prototype = prototype->GetString(), .Level = 1};
        // A field that is missing or not an array adds nothing, and elements without an Id are
        // passed over. Each tag gets level 1, as only its id matters to the check for known tags.
        const auto read = [&](std::string_view field, std::vector<Messages::Tag>& into) {
            const JsonValue* tags = value.Find(field);
            if (!tags || !tags->IsArray()) return;
            for (const JsonValue& tag : tags->Elements()) {
                const JsonValue* id = tag.IsObject() ? tag.Find("Id") : nullptr;
                if (id) into.push_back({id->GetString(), 1});
            }
        };
        read("Tags", item.Tags);
        read("TagModifications", item.TagModifications);
        items.push_back(std::move(item));
    }
    // Goes on into the members of an item as well, so the contents of a container are collected as
    // items of their own.
    for (const auto& [name, member] : value.Members()) CollectItems(member, items);
}

class Items : public testing::Test {
protected:
    static void SetUpTestSuite() { Yaml::Util::Loader::Load(); }

    static std::vector<std::string> TagIds(const ItemData& item) {
        std::vector<std::string> ids;
        for (const auto& tag : item.Tags()) ids.push_back(tag.Id);
        return ids;
    }

    static Item Holding(std::string id, std::vector<Item> contents, std::vector<Messages::Tag> tags = {}) {
        return {
            .Id = std::move(id), .Tags = std::move(tags), .Ext = Messages::Container{.Contents = std::move(contents)}};
    }
};

// A tag that the table does not know leaves the item without it, told once for that tag, naming it and the item.
TEST_F(Items, TellOnceOfEachTagThatTheTableDoesNotKnow) {
    const Warnings warnings;
    const Messages::Tag unknown{"tag_that_no_table_holds", 2};
    const ItemData first(Item{.Id = "1", .Prototype = "leaf", .Level = 1, .Tags = {{"leaf", 1}, unknown}});
    const ItemData second(
        Item{.Id = "2", .Prototype = "rope", .Level = 1, .Tags = {unknown}, .TagModifications = {unknown}});
    EXPECT_THAT(TagIds(first), ElementsAre("leaf"));
    EXPECT_TRUE(second.Tags().empty());
    // The unknown tag turns up three times, once in the first item and twice in the second, yet
    // gives a single line.
    ASSERT_EQ(warnings.Lines.size(), 1u);
    EXPECT_THAT(warnings.Lines[0], HasSubstr("tag_that_no_table_holds"));
    EXPECT_THAT(warnings.Lines[0], HasSubstr("leaf"));

    const ItemData other(Item{.Id = "3", .Prototype = "rope", .Level = 1, .Tags = {{"tag_unheard_of_either", 1}}});
    EXPECT_THAT(warnings.Lines, ElementsAre(HasSubstr("tag_that_no_table_holds"), HasSubstr("tag_unheard_of_either")));
}

// Every item that the tables make, and every item that a fixture of the online test world sends, carries only tags
// that the tag table knows; so do the tools, workbenches and materials that the recipes ask for.
TEST_F(Items, OfTheTablesAndTheFixturesCarryOnlyKnownTags) {
    const Warnings warnings;
    for (const auto& [id, ranges] : Yaml::PrototypeYaml::All()) {
        for (const Yaml::Prototype& range : ranges) {
            // Makes one item per level range, at the lowest level of the range, so that each range
            // of a prototype is tried and not just the first.
            const auto made = Offline::Cheats::MakeItem(id, range.MinLevel);
            ASSERT_TRUE(made) << id;
            // Building the item is the whole check here: its unknown tags would show up in
            // warnings.
            const ItemData item(*made);
        }
    }
    for (const auto& [id, recipe] : Yaml::RecipeDict::All()) {
        // Recipes build no item that could log a warning, so their tags are gathered and looked up
        // in the table directly.
        std::vector<std::string> asked;
        for (const auto* tags : {&recipe.tool_tags, &recipe.workbench_tags})
            for (const auto& [tag, level] : *tags) asked.push_back(tag);
        for (const auto& slot : recipe.slots)
            for (const auto& [tag, level] : slot.required_tags) asked.push_back(tag);
        for (const std::string& tag : asked) EXPECT_NE(Yaml::TagYaml::Get(tag), nullptr) << id << " asks for " << tag;
    }
    int fixtureItems = 0;
    for (const auto& file : std::filesystem::directory_iterator(Testing::Online::Fixture::Folder())) {
        if (file.path().extension() != ".json") continue;
        std::stringstream text;
        text << std::ifstream(file.path()).rdbuf();
        std::vector<Item> items;
        CollectItems(JsonValue::Parse(text.str()), items);
        for (const Item& record : items) const ItemData item(record);
        fixtureItems += static_cast<int>(items.size());
    }
    // Guards against an empty pass: with no fixture read, the fixture half of this test would hold
    // without having checked anything.
    EXPECT_GT(fixtureItems, 50);
    EXPECT_THAT(warnings.Lines, ElementsAre());
}

TEST_F(Items, AreFilledFromTheRecordWithThePrototypeAsFallback) {
    const ItemData plain(Item{.Id = "1", .Icon = "", .Prototype = "clothes_farmer", .Level = 3});
    EXPECT_EQ(plain.Icon.Main, "icon_item_clothes_farmer");
    EXPECT_FALSE(plain.Description.empty());
    EXPECT_FALSE(plain.PrototypeName.empty());
    EXPECT_NE(plain.Prototype, nullptr);

    const ItemData own(Item{.Id = "2", .Description = "", .Icon = "mine", .Prototype = "clothes_farmer", .Level = 3});
    EXPECT_EQ(own.Icon.Main, "mine");
    EXPECT_EQ(own.Description, "");

    // Its colours too: a seed packet sent without them is tinted as its prototype, one sent with them as it says.
    const ItemData seed(Item{.Id = "4", .Prototype = "seed_carrot", .Level = 10});
    // The channels are floats made by division, so they are compared by the sum of their
    // differences; alpha is left out.
    const auto near = [](Color shown, Color wanted) {
        return std::abs(shown.r - wanted.r) + std::abs(shown.g - wanted.g) + std::abs(shown.b - wanted.b) < 1e-4f;
    };
    EXPECT_TRUE(near(seed.Icon.Colors[0], Color{0xE8 / 255.f, 0x83 / 255.f, 0x3A / 255.f}));
    // ColorR is read as six hex digits and tints the first colour: 101010 gives 16 / 255, about
    // 0.063, in each channel.
    const ItemData dyed(Item{.Id = "5", .Prototype = "seed_carrot", .Level = 10, .ColorR = "101010"});
    EXPECT_TRUE(near(dyed.Icon.Colors[0], Color{0x10 / 255.f, 0x10 / 255.f, 0x10 / 255.f}));

    // A prototype that the tables do not hold is no error: the item still comes out, with a
    // question mark icon, and may be dumped but not dyed.
    const ItemData unknown(Item{.Id = "3", .Prototype = "no_such", .Level = 1});
    EXPECT_EQ(unknown.Icon.Main, "icon_question");
    EXPECT_EQ(unknown.PrototypeName, "");
    EXPECT_TRUE(unknown.Dumpable());
    EXPECT_FALSE(unknown.IsDyeable());

    // The same id is enough for two items to be equal and to hash alike, even when name, size or
    // level differ. Hashed containers need equality and hash to agree.
    EXPECT_EQ(ItemData(Item{.Id = "7"}), ItemData(Item{.Id = "7", .Name = "other", .Size = 3}));
    EXPECT_EQ(std::hash<ItemData>()(ItemData(Item{.Id = "7"})),
              std::hash<ItemData>()(ItemData(Item{.Id = "7", .Level = 2})));
}

TEST_F(Items, DropUnknownTagsAndListTheBestFirst) {
    ItemData item(Item{.Id = "1",
                       .Tags = {{"heavy", 1}, {"no_such", 1}, {"wood", 2}},
                       .Ext = Messages::ArtifactCapsule{.BlueprintId = "b", .Tags = {{"sharp", 1}}}});
    // no_such is dropped, and sharp is merged in from the capsule. It leads at level 1, ahead of
    // wood at level 2, so the order does not follow the level alone.
    EXPECT_THAT(TagIds(item), ElementsAre("sharp", "wood", "heavy"));
    ASSERT_NE(item.Capsule, nullptr);
    EXPECT_EQ(item.Capsule->BlueprintId, "b");

    // A later record without an extension keeps the capsule.
    item.Set(Item{.Id = "1", .Tags = {{"wood", 1}}});
    // The tags are replaced, not added to: sharp is gone as well, although the capsule that
    // brought it is still there.
    EXPECT_THAT(TagIds(item), ElementsAre("wood"));
    EXPECT_NE(item.Capsule, nullptr);
}

TEST_F(Items, KeepTheirRevisionWhenTheSameRecordComesAgain) {
    const Item record{.Id = "1", .Prototype = "clothes_farmer", .Level = 3, .Tags = {{"wood", 1}}};
    ItemData item(record);
    const auto first = item.Revision();
    item.Set(record);
    EXPECT_EQ(item.Revision(), first) << "the same record changes nothing";

    Item raised = record;
    raised.Level = 4;
    item.Set(raised);
    EXPECT_NE(item.Revision(), first);
    EXPECT_EQ(item.Level, 4);

    // Changed since by other hands, the item takes the record again in full.
    item.SetTags({});
    // raised equals the last record given, so a comparison with that record alone would skip the
    // work and leave the item without tags.
    item.Set(raised);
    EXPECT_THAT(TagIds(item), ElementsAre("wood"));
}

TEST_F(Items, TakeAFootprintFromTheirSize) {
    // Returns width and height, in that order. At size 2 the id decides how the item is turned:
    // the code of 'b' is 98, so it stands 1 by 2, while 'a' at 97 lies 2 by 1.
    const auto footprint = [](int size, std::string id) {
        Item record{.Id = std::move(id), .Size = size};
        const ItemData item(record);
        return std::pair(item.Width, item.Height);
    };
    EXPECT_EQ(footprint(1, "a"), std::pair(1, 1));
    EXPECT_EQ(footprint(2, "b"), std::pair(1, 2)); // 'b' is even
    EXPECT_EQ(footprint(2, "a"), std::pair(2, 1)); // 'a' is odd
    EXPECT_EQ(footprint(2, ""), std::pair(1, 2));
    EXPECT_EQ(footprint(2, "가"), std::pair(1, 2)); // U+AC00 is even
    EXPECT_EQ(footprint(4, "a"), std::pair(2, 2));
    EXPECT_EQ(footprint(6, "a"), std::pair(3, 2));
    // The footprint can cover more cells than the size says: 7 takes 2 by 4, which is 8 cells, and
    // 16 below takes 3 by 6, which is 18.
    EXPECT_EQ(footprint(7, "a"), std::pair(2, 4));
    EXPECT_EQ(footprint(9, "a"), std::pair(3, 3));
    EXPECT_EQ(footprint(12, "a"), std::pair(3, 4));
    EXPECT_EQ(footprint(16, "a"), std::pair(3, 6));
    EXPECT_EQ(footprint(0, "a"), std::pair(1, 1));
    EXPECT_EQ(footprint(-3, "a"), std::pair(1, 1));
}

TEST_F(Items, FindTagsAndAttributesInTheirContents) {
    Item deep{.Id = "d",
              .Tags = {{"stone", 1}},
              .Performance = {{.Id = "p", .Nums = {{"weight", 2}}, .Strs = {{"slot", "head"}}}}};
    // a holds b, b holds c and c holds d, and only d has stone, weight and slot. HasTag and
    // HasAttribute go all the way down, while HasAttr stays with the box itself.
    const ItemData box(Holding("a", {Holding("b", {Holding("c", {deep})})}, {{"wood", 1}}));
    EXPECT_TRUE(box.HasTag("stone"));
    EXPECT_TRUE(box.HasTag("wood"));
    EXPECT_FALSE(box.HasTag("rope"));
    EXPECT_TRUE(box.HasAttribute("slot", "head"));
    EXPECT_TRUE(box.HasAttribute("weight"));
    EXPECT_FALSE(box.HasAttribute("slot", "body"));
    EXPECT_FALSE(box.HasAttr("slot"));

    const std::vector<std::pair<std::string, std::string>> none;
    const std::vector<std::pair<std::string, std::string>> pairs{{"slot", "body"}, {"slot", "head"}};
    // A null list asks for nothing and passes, while an empty list fails. In a longer one a single
    // matching pair is enough: body fails, but head fits.
    EXPECT_TRUE(box.HasAttribute(nullptr));
    EXPECT_FALSE(box.HasAttribute(&none));
    EXPECT_TRUE(box.HasAttribute(&pairs));

    // Filters look one level in; a container's own tags count only when no content passes.
    const ItemData crate(Holding("e", {Item{.Id = "f", .Tags = {{"rope", 2}}}}, {{"wood", 1}}));
    const OrTagFilter wood("wood", 1);
    const OrTagFilter rope("rope", 3);
    // The content has only rope, so the crate's own wood decides here; HasTagInContents leaves
    // that out and fails.
    EXPECT_TRUE(crate.HasTag(&wood, false));
    EXPECT_FALSE(crate.HasTagInContents(&wood, false));
    // The content has rope at level 2 where 3 is asked. The last argument decides whether that
    // will do: false refuses it, true lets it pass.
    EXPECT_FALSE(crate.HasTagInContents(&rope, false));
    EXPECT_TRUE(crate.HasTagInContents(&rope, true));
    EXPECT_TRUE(ItemData(Item{.Id = "g"}).HasTagsAndMaterials(nullptr, nullptr, false));

    const ItemData* inner = crate.GetContent(0);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Id, "f");
    EXPECT_EQ(crate.GetContent(1), nullptr);
    EXPECT_EQ(crate.GetContent(-1), nullptr);
}

TEST_F(Items, ReadAttributesByPerformance) {
    const ItemData item(
        Item{.Id = "1",
             .Performance = {{.Id = "a", .Nums = {{"n", 1}}}, {.Id = "b", .Nums = {{"n", 2}}, .Strs = {{"s", "x"}}}}});
    // Without a performance id, the first performance that has the attribute answers: n is 1 from
    // a, while s is missing there and comes from b. Naming a performance limits the search to it,
    // and a miss gives 0 for a number and null for a string.
    EXPECT_EQ(item.GetFloatAttribute("n"), 1);
    EXPECT_EQ(item.GetFloatAttribute("b", "n"), 2);
    EXPECT_EQ(item.GetFloatAttribute("c", "n"), 0);
    ASSERT_NE(item.GetStringAttribute("s"), nullptr);
    EXPECT_EQ(*item.GetStringAttribute("s"), "x");
    EXPECT_EQ(item.GetStringAttribute("a", "s"), nullptr);
}

TEST_F(Items, TellTheirDurabilityState) {
    const double now = Gauge::CurrentTime();
    const auto state = [&](float value) {
        // The gauge has its single point at now, so value is what it reads at this moment, out of
        // 100.
        const ItemData item(Item{.Id = "1", .Durability = Gauge(100, 0, {{.Time = now, .Value = value}})});
        DurabilityState result{};
        float period = 0;
        EXPECT_TRUE(item.GetDurabilityState(result, period));
        return std::pair(result, period > 0);
    };
    EXPECT_EQ(state(10).first, DurabilityState::Warning);
    EXPECT_EQ(state(0).first, DurabilityState::Destroyed);
    EXPECT_EQ(state(50).first, DurabilityState::Good);

    DurabilityState result{};
    // Starts at 1 to show that the call resets the period even when it returns false.
    float period = 1;
    EXPECT_FALSE(ItemData(Item{.Id = "2"}).GetDurabilityState(result, period));
    EXPECT_EQ(period, 0);
}

TEST_F(Items, WithoutDurabilityOnTheWireAreNotBroken) {
    // An item without durability comes as the gauge's null form, which reads back as a gauge of 0 to 0.
    const ItemData wire(Item{.Id = "1", .Durability = Gauge(0, 0, {})});
    // A gauge whose upper end is 0 is dropped on reading. Were it kept, its value of 0 would look
    // the same as that of the spent item below, whose range of 100 marks it as really worn down.
    EXPECT_FALSE(wire.Durability.has_value());
    EXPECT_FALSE(wire.IsDestroyed());
    const ItemData spent(Item{.Id = "2", .Durability = Gauge(100, 0, {{.Time = Gauge::CurrentTime(), .Value = 0}})});
    EXPECT_TRUE(spent.IsDestroyed()) << "a gauge worn down to 0 still breaks its item";
}

TEST_F(Items, AreMadeFromAPresetForShowing) {
    Yaml::PrototypePreset preset{.PrototypeId = "clothes_farmer",
                                 .Name = "Overalls",
                                 .Icon = "icon_item_clothes_farmer",
                                 .Level = 4,
                                 .MaxDurability = 80,
                                 .Size = 2,
                                 .Tags = {{"cloth", 2}, {"sharp", 1}},
                                 .TradeLocked = true,
                                 .ExtClassName = "ArtifactCapsule",
                                 .ExtClassArgs = {"bench"}};
    const ItemData item = ItemData::ToItem(preset);
    EXPECT_TRUE(item.Id.empty());
    EXPECT_EQ(item.Name, "Overalls");
    EXPECT_EQ(item.OriginalLevel, 4);
    EXPECT_FALSE(item.Tradable);
    ASSERT_TRUE(item.Durability);
    // Nothing has worn the item yet, so its gauge starts full, at the preset's maximum of 80.
    EXPECT_EQ(item.Durability->Get(), 80);
    EXPECT_THAT(TagIds(item), ElementsAre("sharp", "cloth"));
    ASSERT_NE(item.Capsule, nullptr);
    EXPECT_EQ(item.Capsule->ArtifactLevel, 4);
    EXPECT_EQ(std::pair(item.Width, item.Height), std::pair(1, 2));
}

TEST_F(Items, SuitASlotUnlessWornOrBroken) {
    ItemSlot slot;
    slot.AllowedTags = OrTagFilter("wood", 1);
    ItemData log(Item{.Id = "1", .Tags = {{"wood", 1}}});
    EXPECT_TRUE(slot.IsSuitableItem(log, false));
    // The wood tag still fits, so being worn is enough to refuse the item. The broken item below
    // carries wood too, and only its gauge at 0 rules it out.
    log.IsEquipments = true;
    EXPECT_FALSE(slot.IsSuitableItem(log, false));
    const ItemData broken(Item{.Id = "2", .Durability = Gauge::Constant(10, 0, 0), .Tags = {{"wood", 1}}});
    EXPECT_FALSE(slot.IsSuitableItem(broken, false));
}

TEST_F(Items, FiltersOrderTheirTagsAndNameThem) {
    const OrderedMap<std::string, int> levels{{"pickaxe", 2}, {"axe", 1}};
    const OrTagFilter filter(&levels);
    // The map lists pickaxe first, but the filter puts axe first, and its required level is the 1
    // of axe, not the 2 of pickaxe.
    EXPECT_EQ(filter.FirstElementId(), "axe");
    EXPECT_EQ(filter.RequiredLevel(), 1);
    EXPECT_EQ(filter.GetName(), TagData::GetTagName("axe") + ", " + TagData::GetTagNameWithLevel("pickaxe", 2));
    EXPECT_NE(TagData::GetTagNameWithLevel("pickaxe", 2), TagData::GetTagName("pickaxe"));
    EXPECT_EQ(TagData::GetNameWithLevel("x", 0), "x");

    const OrderedMap<std::string, int> hands{{"bare_hands", 1}};
    const OrTagFilter bare(&hands);
    // The filter drops bare_hands and so ends up empty. An empty filter lets an item without tags
    // pass and equals no filter at all.
    EXPECT_EQ(bare.Count(), 0);
    EXPECT_TRUE(ItemData(Item{.Id = "1"}).HasTagsAndMaterials(&bare, &bare, false));

    EXPECT_TRUE(TagFilterComparer::CheckEqual(&bare, nullptr));
    const SingularTagFilter single("axe", 1);
    EXPECT_FALSE(TagFilterComparer::CheckEqual(&filter, &single));
    EXPECT_TRUE(TagFilterComparer::CheckEqual(&filter, &filter));
    // For display, an unknown tag falls back to its own id and a question mark icon, but no tag
    // data can be made from it.
    EXPECT_EQ(TagData::GetTagName("no_such"), "no_such");
    EXPECT_EQ(TagData::GetTagIcon("no_such"), "icon_question");
    EXPECT_FALSE(TagData::Create("no_such", 1));
}

TEST_F(Items, AreJudgedByExpressions) {
    // The first item has stone alone. The second has stone and rope and holds wood inside, which
    // counts in expressions like a tag of its own.
    const ItemData b(Item{.Id = "1", .Tags = {{"stone", 1}}});
    const ItemData abc(Holding("2", {Item{.Id = "3", .Tags = {{"wood", 1}}}}, {{"stone", 1}, {"rope", 1}}));
    struct Case {
        std::string Expression;
        bool ForB;
        bool ForAbc;
    };
    // Take !wood&stone: the first item has no wood but has stone, so it passes; the second fails
    // through the wood it holds. The malformed expressions do not throw but fail for both items.
    for (const auto& [expression, forB, forAbc] : std::vector<Case>{
             {"wood|stone", true, true},
             {"wood&stone", false, true},
             {"!wood&stone", true, false},
             {"wood & & stone", false, false}, // invalid: taken as one term that nobody carries
             {"wood&&stone", false, false},
             {"(wood|stone", false, false},
             {"wood|stone)", false, false},
             {"(wood|rope)&stone", false, true},
             {"!wood", true, false},
             {"", true, true},
             {"wood | \tstone", true, true},
         }) {
        const TagEvaluator evaluator(expression);
        EXPECT_EQ(evaluator.Evaluate(&b), forB) << expression;
        EXPECT_EQ(evaluator.Evaluate(&abc), forAbc) << expression;
        // A null item fails each of them, even !wood, which an item without tags would pass.
        EXPECT_FALSE(evaluator.Evaluate(nullptr));
    }
    // Operators follow their operands. ! binds tightest, then &, then |, so a&!b|c is read as
    // (a&(!b))|c.
    EXPECT_THAT(*TagEvaluator("a&!b|c").Postfix(), ElementsAre("a", "b", "!", "&", "c", "|"));
    EXPECT_FALSE(TagEvaluator("a&&b").Postfix());
    EXPECT_FALSE(TagEvaluator("a&").Evaluate(&b));
}

} // namespace
} // namespace Tarvish
