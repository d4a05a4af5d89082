/*
 * Exercises the text helpers at their edges: strict number and colour parsing, changes of case and
 * naming style, UTF-8 decoding, and enumerators listed or read from texts.
 */
#include "core/text/Strings.h"
#include "core/colors/ColorExtensions.h"
#include "core/enums/Enums.h"
#include "core/text/Utf8.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using testing::ElementsAre;

TEST(Strings, ReadsNumbersAndColoursTheSameEverywhere) {
    EXPECT_EQ(Strings::ToInt(" -42 "), -42);
    for (const char* text : {"4.5", "1,000", "", "+-1", "5000000000"}) EXPECT_FALSE(Strings::TryInt(text)) << text;
    EXPECT_EQ(Strings::ToInt64("+5000000000"), 5'000'000'000);
    // Commas before the decimal point are dropped, so this is 1001.5 × 10; one after it, as in
    // "1.2,5", is refused.
    EXPECT_EQ(Strings::ToFloat("1,001.5e1"), 10015);
    for (const char* text : {"nan", "-inf", "0x10", "1.2,5"}) EXPECT_FALSE(Strings::TryDouble(text)) << text;

    // G is no hex digit and counts as 15, so "0G" gives 0 × 16 + 15 = 15, and "80" gives 128.
    EXPECT_EQ(Strings::ToColor("0G000080"), (Color{15 / 255.0f, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(Strings::ToColor("#00FF00", Colors::Black), Colors::Black);
}

TEST(Strings, ChangesCaseAndNamingStyle) {
    const std::pair<std::string, std::string> snakes[] = {{"FatigueCategory", "fatigue_category"},
                                                          {"XMLReader", "xml_reader"},
                                                          {"Item2Name", "item2_name"},
                                                          {"ID", "i_d"}};
    for (const auto& [camel, snake] : snakes) EXPECT_EQ(Strings::ToSnakeCase(camel), snake);
    EXPECT_EQ(Strings::ToCamelCase("snow_field"), "SnowField");
    EXPECT_EQ(Strings::ToTitleCase("éCOLE"), "École");
    EXPECT_TRUE(Strings::ContainsIgnoreCase("Привет, World", "пРИВЕТ, w"));
    EXPECT_EQ(Strings::ToLower("UI/Skin_PC$ÉCOLE 1"), "ui/skin_pc$école 1");
    // The literal is split because \xC0 would otherwise take the following "a" as another hex
    // digit.
    EXPECT_EQ(Strings::ToUpper("é\xC0"
                               "a_z"),
              "É\uFFFDA_Z");
    // The raw pieces are "a", an empty one, a blank one and "b" after a wide space. One of the
    // middle two is left, as an empty text.
    EXPECT_THAT(Strings::SplitAndTrim("a,, ,\u3000b", ','), ElementsAre("a", "", "b"));
}

TEST(Utf8, CountsByCodePointAndSurvivesMalformedText) {
    EXPECT_EQ(Utf8::Substring("aé한😀z", 1, 3), "é한😀");
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("aé한😀")), "aé한😀");
    // In turn a cut sequence, an overlong form, a surrogate and a value above U+10FFFF; each byte
    // becomes one replacement character.
    for (const std::string_view text : {"\xED\x95", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(Utf8::IsValid(text));
        EXPECT_EQ(Utf8::Decode(text), std::u32string(text.size(), Utf8::Replacement));
    }
}

ENUM(Limb, Invalid = -1, Head = 1, Body, Arm);

TEST(Enums, ListsValuesAndReadsThemFromTexts) {
    using enum Limb;
    // Invalid, at -1, is listed after 3, and Greater and Max pass over it.
    EXPECT_THAT(Enums<Limb>::All(), ElementsAre(Head, Body, Arm, Invalid));
    EXPECT_THAT(Enums<Limb>::Greater(Head), ElementsAre(Body, Arm));
    EXPECT_EQ(Enums<Limb>::Max(), Arm);

    EXPECT_EQ(TryEnum<Limb>(" BODY "), Body);
    // A comma list combines its values as bits: 1 | 2 = 3, which is Arm.
    EXPECT_EQ(TryEnum<Limb>("Head, body"), Arm);
    EXPECT_EQ(TryEnum<Limb>("+7"), Limb{7});
    for (const char* text : {"", " ", "Head,,Body", "7x", "99999999999"})
        EXPECT_EQ(ToEnum(text, Invalid), Invalid) << text;
}

} // namespace
} // namespace Tarvish
