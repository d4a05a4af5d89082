/*
 * Checks conversion between C++ records and JSON text, in both directions and under two sets of
 * rules. Small records with telling defaults are written, read back and compared, largely as text.
 * A second writer leaves out default values, and its direct text is held against the text of its
 * tree. Further tests cover scalar conversion, the stricter table rules with their messages, and
 * reads that give none instead of throwing.
 */
#include "core/json/Json.h"
#include "core/text/Gettext.h"
#include "core/values/Gauge.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Time.h"
#include "engine/math/Color.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using testing::HasSubstr;

// Clay's value differs from its position, so writing an index in place of the value would show.
ENUM(Soil, Sand, Clay = 4);

// The defaults 3 and "nobody" are unlike zero and null, so a test can tell a field left alone from
// one that was cleared.
struct Plot {
    int Level = 3;
    float Moisture = 0;
    Soil Ground = Soil::Sand;
    std::optional<std::string> Owner = "nobody";
    OrderedMap<int, std::pair<std::string, bool>> Rows;
    std::vector<std::uint8_t> Map;
    Color Tint;
    Gauge Growth;
    JsonValue Extra;
    SNAKE_FIELDS(Level, Moisture, Ground, Owner, Rows, Map, Tint, Growth, Extra)
};

struct Deed {
    std::vector<int> Estate;
    SNAKE_FIELDS(Required(Estate))
};

struct Beam {
    std::optional<int> Length;
    SNAKE_FIELDS(Length)
};

// Beams starts with an item and Owner with text, so an empty list and a null are themselves
// changes that must be written.
struct Shed {
    int Doors = 1;
    std::optional<int> Lock;
    std::optional<std::string> Owner = "nobody";
    OrderedMap<std::string, int> Tools;
    std::optional<Beam> Roof;
    std::vector<Beam> Beams = {Beam{.Length = 2}};
    SNAKE_FIELDS(Doors, Lock, Owner, Tools, Roof, Beams)
};

// Gives the message of the JsonError, or an empty string when the text parses. Other exception
// types are not caught here and fail the calling test.
template <class T>
std::string TableFailure(std::string_view text) {
    try {
        Json::Parse<T>(text, Json::Rules::Table);
        return {};
    } catch (const JsonError& error) {
        return error.what();
    }
}

TEST(Json, WritesARecordInOrderAndReadsItBack) {
    // The gauge is halfway between its points 0 and 80, so it is written as 40, without the
    // points. Tint's 0.5 becomes hex 80 (127.5 rounds to 128), and its alpha is not written. Row 9
    // stays ahead of row 2: rows keep insertion order.
    const Plot plot{.Level = -1,
                    .Moisture = 0.1f,
                    .Ground = Soil::Clay,
                    .Owner = {},
                    .Rows = {{9, {"옥수수\n", true}}, {2, {}}},
                    .Map = {0, 255, 16, 1},
                    .Tint = {1, 0.5f, 0, 0.3f},
                    .Growth = Gauge(100, 0, {{Time::Unix() - 50, 0}, {Time::Unix() + 50, 80}}),
                    .Extra = JsonValue::Parse(R"({"b": [1, 2.5], "a": null})")};
    const std::string text = Json::Write(plot);
    EXPECT_EQ(text,
              R"({"level":-1,"moisture":0.1,"ground":4,"owner":null,"rows":{"9":["옥수수\n",true],"2":["",false]},)"
              R"("map":"AP8QAQ==","tint":"FF8000","growth":{"min":0.0,"max":100.0,"cur":40.0},)"
              R"("extra":{"b":[1,2.5],"a":null}})");

    const auto read = Json::Read<Plot>(Json::WriteToBytes(plot, true));
    ASSERT_TRUE(read);
    // Compared as text because the alpha and the gauge's points are lost on the way; the gauge
    // comes back as a constant 40.
    EXPECT_EQ(Json::Write(*read), text);
    EXPECT_EQ(read->Growth, Gauge::Constant(100, 0, 40));
    EXPECT_TRUE(Json::Read<Plot>(Json::Write(Plot()))->Growth.IsNone());
}

TEST(Json, LeavesOutOnlyWhatReadingFillsInTheSameWay) {
    const auto write = [](const Shed& shed) { return Json::ToValueWithoutDefaults(Reflect::TypeOf<Shed>(), &shed); };
    const auto roundTrip = [&](const Shed& shed) { return Json::Write(Json::Convert<Shed>(write(shed))); };
    // Beams is written although it equals the default list, unlike the other fields here. Its item
    // keeps length 2 because a new Beam has none.
    EXPECT_EQ(write(Shed{}).ToString(), R"({"beams":[{"length":2}]})");
    // A value unlike a new record's stays, be it null or empty, and so does a record present with nothing in it.
    const Shed changed{.Doors = 0, .Owner = std::nullopt, .Roof = Beam{}, .Beams = {}};
    EXPECT_EQ(write(changed).ToString(), R"({"doors":0,"owner":null,"roof":{},"beams":[]})");
    const Shed full{.Lock = 4, .Tools = {{"saw", 1}}, .Roof = Beam{.Length = 7}, .Beams = {Beam{}, Beam{.Length = 1}}};
    // Omitted fields must come back from the initialisers of a new record, so the full texts have
    // to agree.
    for (const Shed& shed : {Shed{}, changed, full}) EXPECT_EQ(roundTrip(shed), Json::Write(shed));
}

TEST(Json, WritesTheSameTextAsItsTreeWithoutMakingIt) {
    const Shed full{.Lock = 4, .Tools = {{"saw", 1}}, .Roof = Beam{.Length = 7}, .Beams = {Beam{}, Beam{.Length = 1}}};
    const Shed changed{.Doors = 0, .Owner = std::nullopt, .Roof = Beam{}, .Beams = {}};
    const Plot plot{.Owner = {},
                    .Rows = {{9, {"옥수수\n", true}}, {2, {}}},
                    .Map = {0, 255, 16, 1},
                    .Growth = Gauge(100, 0, {{Time::Unix() - 50, 0}, {Time::Unix() + 50, 80}}),
                    .Extra = JsonValue::Parse(R"({"b": [1, 2.5], "a": null})")};
    // Holds the direct text against the printed tree, both compact and indented, so a change to
    // one writer must be made in the other.
    const auto same = [](const auto& value) {
        const Reflect::Type& type = Reflect::TypeOf<std::decay_t<decltype(value)>>();
        for (const bool indented : {false, true}) {
            EXPECT_EQ(Json::ToTextWithoutDefaults(type, &value, indented),
                      Json::ToValueWithoutDefaults(type, &value).ToString(indented));
        }
    };
    for (const Shed& shed : {Shed{}, changed, full}) same(shed);
    same(std::vector{full, changed});
    // Longer than the blocks that a streamed text is handed on in.
    same(std::vector<Shed>(2000, full));
    same(plot);
    same(Plot{});
    same(std::optional<Shed>{});
}

TEST(Json, ConvertsBetweenScalars) {
    // Fractions go to the nearest integer, halves to the even one: 2.5 gives 2 and 3.5 gives 4.
    // Spaces around a number in a string are ignored, and null counts as 0.
    EXPECT_EQ(Json::Parse<std::vector<int>>(R"(["12", " -7 ", 2.5, 3.5, true, null])"),
              (std::vector{12, -7, 2, 4, 1, 0}));
    EXPECT_EQ(Json::Parse<std::deque<bool>>(R"([-3, 0.5, 0.0, " TRUE "])"), (std::deque{true, true, false, true}));
    EXPECT_THAT(Json::Parse<std::vector<std::string>>("[7, 1.0, 1e21, true]"),
                testing::ElementsAre("7", "1", "1E+21", "True"));
    EXPECT_EQ(Json::Parse<float>(R"("1,000.5")"), 1000.5f);
    // 16744448 is 0xFF8000 in decimal.
    EXPECT_EQ(Json::Parse<Color>("16744448"), Json::Parse<Color>(R"("ff8000")"));

    // 2147483648 is one above the largest int, and "1 2" has text left after its value.
    for (const char* text : {R"("12.0")", R"("1e3")", "2147483648", "9223372036854775808", "[1]", "1 2"}) {
        EXPECT_NE(TableFailure<int>(text), "") << text;
    }
    EXPECT_NE(TableFailure<std::uint16_t>("-0.4"), "");
    EXPECT_NE(TableFailure<bool>(R"("1")"), "");
}

TEST(Json, ReadsTablesMoreStrictlyThanOtherDocuments) {
    const std::string text = R"({"LEVEL": 9, "owner": null, "unknown": {"level": [5]}, "ground": "4"})";
    const Plot general = Json::Parse<Plot>(text);
    // LEVEL matches level without regard to case, and null clears Owner.
    EXPECT_EQ(std::tuple(general.Level, general.Owner.has_value(), general.Ground), std::tuple(9, false, Soil::Clay));
    const Plot table = Json::Parse<Plot>(text, Json::Rules::Table);
    // Here LEVEL is an unknown name, so the default 3 stays, and null leaves "nobody" in place.
    EXPECT_EQ(std::tuple(table.Level, table.Owner.has_value(), table.Ground), std::tuple(3, true, Soil::Clay));

    EXPECT_EQ(Json::Parse<Soil>(R"("clay")"), Soil::Clay);
    // Refused even as the enum spells it, although the number in a string was accepted above.
    EXPECT_NE(TableFailure<Soil>(R"("Clay")"), "");
    // Both keys convert to the integer 1, so the clash shows in the numbers and not in the text.
    EXPECT_THAT(TableFailure<Plot>(R"({"rows": {"1": null, "01": null}})"), HasSubstr("occurs twice"));
    EXPECT_EQ(TableFailure<Deed>(R"({"estate": null})"), "Required property 'estate' not found in JSON.");
    // Indices in the path count from zero: the second record, its second item.
    EXPECT_THAT(TableFailure<std::vector<Deed>>(R"([{"estate": []}, {"estate": [1, "x"]}])"),
                HasSubstr("'[1].estate[1]'"));
}

// A pair is an array of its two items, the first first; any other length or shape is refused.
TEST(Json, ReadsAPairFromAnArrayOfTwoAlone) {
    using Angles = std::pair<float, float>;
    EXPECT_EQ(Json::Parse<Angles>("[1.5, -2]", Json::Rules::Table), Angles(1.5f, -2));
    EXPECT_EQ(Json::Write(Angles(1.5f, -2)), "[1.5,-2.0]");
    EXPECT_EQ(Json::Parse<std::optional<Angles>>("null", Json::Rules::Table), std::nullopt);
    for (const char* text : {"[]", "[1]", "[1, 2, 3]", R"({"a": 1, "b": 2})", "7"})
        EXPECT_NE(TableFailure<Angles>(text), "") << text;
}

TEST(Json, FormatsLocalisedTexts) {
    // The single key is the format and its map holds the arguments; the nested map is a text of
    // its own, here without arguments.
    const auto text = Json::Parse<Gettext>(
        R"({"{who:이} {what:l:{}|, } {n:N0}": {"who": {"사과": null}, "what": ["a", 1], "n": 1000}})");
    EXPECT_EQ(text.ToString(), "사과가 a, 1 1,000");
    EXPECT_EQ(TableFailure<Gettext>("5"), "Gettext type expects Map or String but got Integer");
    EXPECT_NE(TableFailure<Gettext>(R"({"x": {"a": 1, "a": 2}})"), "");
}

TEST(Json, GivesNoneInsteadOfThrowingAndLogsOnlyWhenAsked) {
    // A million open brackets must end in none and not exhaust the stack.
    for (const std::string& text : {std::string(), std::string("null"), std::string("[]"), std::string(R"({"level": )"),
                                    std::string(R"({"map": "not base64"})"), std::string(1'000'000, '[')}) {
        EXPECT_FALSE(Json::Read<Plot>(text)) << text.substr(0, 30);
    }
    EXPECT_EQ(Testing::TakeErrors(), "");
    EXPECT_FALSE(Json::Read<Plot>("{", true));
    EXPECT_NE(Testing::TakeErrors(), "");
    // Reading from a parsed value logs without the flag.
    EXPECT_FALSE(Json::Read<Plot>(JsonValue(5)));
    EXPECT_THAT(Testing::TakeErrors(), HasSubstr("Json Parse Error"));
    EXPECT_FALSE(Json::ReadFromFile<Plot>("nowhere"));
    EXPECT_EQ(Testing::TakeErrors(), "Cannot load json file - nowhere\n");

    const JsonValue token = JsonValue::Parse(R"({"name": "x", "list": [1, "2"]})");
    // A missing key of an object reads as null, hence 0. The fallback is for a value that cannot
    // convert, like "x", or for a parent that is itself missing.
    EXPECT_EQ(Json::Get(token, "missing", -1), 0);
    EXPECT_EQ(Json::Get(token, "name", -1), -1);
    EXPECT_EQ(Json::Get(token["missing"], "name", -1), -1);
    EXPECT_EQ(Json::GetArray<int>(token, "list"), (std::vector{1, 2}));
    EXPECT_FALSE(Json::GetArray<int>(token, "name"));
}

} // namespace
} // namespace Tarvish
