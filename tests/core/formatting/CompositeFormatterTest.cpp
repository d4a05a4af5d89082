/*
 * Checks how values become text through format strings: numbers, dates, lists, plurals, Korean
 * particles and time spans, and texts that quote their parent's fields. The composite cases are
 * mainly table rows run by one helper under a row's locale. The particle table and the nesting
 * test call Strings::Format, and the last two tests use their own types directly.
 */
#include "core/formatting/CompositeFormatter.h"
#include "core/formatting/Culture.h"
#include "core/formatting/Format.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/Gettext.h"
#include "core/text/ObjectReferenceText.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

ENUM(Fruit, Apple, Pear);

struct Case {
    std::string_view Format;
    FormatValue Value;
    std::string_view Expected;
    std::string_view Locale = "en_US";
};

// Passes the value as a one-item argument list, so {0} is the sole index that can be filled and
// {1} stands for a missing argument.
void Check(const std::vector<Case>& cases) {
    for (const auto& [format, value, expected, locale] : cases) {
        EXPECT_EQ(CompositeFormatter::Shared().Format(Culture::OfLocale(locale), format, {&value, 1}), expected)
            << format;
    }
}

TEST(CompositeFormatter, WritesNumbers) {
    // Halves round away from zero on the decimal digits, not on the binary value: 2.675 is stored
    // slightly below itself yet gives 2.68. Sign and section are chosen after rounding, so -0.04
    // at one decimal loses its minus and -0.2 takes the zero section. Width counts characters, not
    // bytes: one Hangul syllable in a width of 3 gets two spaces.
    Check({{"{0}", 0.1f, "0.1"},
           {"{0}", 1e21, "1E+21"},
           {"{0}", 0.00001, "1E-05"},
           {"{0}", 0.0001, "0.0001"},
           {"{0:N0}", 1234567, "1,234,567"},
           {"{0:N0}", -999.5, "-1,000"},
           {"{0:N0}", std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
           {"{0:n1}", 1234.56, "1.234,6", "de_DE"},
           {"{0:P0}", 0.145f, "15%"},
           {"{0:p1}", 0.5, "50,0\u00A0%", "fr_FR"},
           {"{0:F1}", -0.04, "0.0"},
           {"{0:F2}", 2.675, "2.68"},
           {"{0:D2}", -5, "-05"},
           {"{0:X2}", 10, "0A"},
           {"{0:E2}", 12345, "1.23E+004"},
           {"{0:0}", 2.5f, "3"},
           {"{0:0000}", 42, "0042"},
           {"{0:00}", 123, "123"},
           {"{0:0.#}", 3.0, "3"},
           {"{0:0.#}", 0.96, "1"},
           {"{0:0.000}", 0.0125, "0.013"},
           {"{0:#,0.0}", 12345.67, "12,345.7"},
           {"{0:+0;-0}", -3, "-3"},
           {"{0:+0;-0}", 0, "+0"},
           {"{0:+0;-0;0}", -0.2, "0"},
           {"{0:+#.%;-#.%}", 0.25, "+25%"},
           {"{0:0' of 10'}", 7, "7 of 10"},
           {"[{0,5}|{0,-5:D2}]", 7, "[    7|07   ]"},
           {"[{0,3}]", "가", "[  가]"}});
}

TEST(CompositeFormatter, WritesDates) {
    const DateTime time = DateTime::FromFields({2021, 3, 7, 15, 4, 5, std::chrono::milliseconds(60)});
    Check({{"{0:m}", time, "March 7"},
           {"{0:m} {0:HH:mm}", time, "3월 7일 15:04", "ko_KR"},
           {"{0:M.d}", time, "3.7"},
           {"{0:t}", time, "03:04 p. m.", "es_MX"},
           {"{0:D}", time, "Sunday, March 7, 2021"},
           {"{0:yyyy-MM-dd HH:mm:ss:fff}", time, "2021-03-07 15:04:05:060"}});
}

TEST(CompositeFormatter, WritesListsChoicesAndMarkup) {
    const std::vector<std::string> three{"a", "b", "c"};
    // After the item pattern come the separators: between items, before the last, and between
    // exactly two, so {1, 2} gives "1 & 2". A choose value that matches no option takes the extra
    // last branch, as 9 does. The minute format rounds up: 3601 seconds show an hour and one
    // minute.
    Check({{"{0:l:<em>{}</em>|, }", three, "<em>a</em>, <em>b</em>, <em>c</em>"},
           {"{0:l:{}|, | and }", three, "a, b and c"},
           {"{0:l:{}|, |, and | & }", std::vector{1, 2}, "1 & 2"},
           {"{0:l:N0|; }", std::vector{1000, 2}, "1,000; 2"},
           {"{0:l:{}|, }.", std::vector<int>(), "."},
           {"{0} {0:p:day|days}", 1, "1 day"},
           {"{0:none|one|{:N0} of them}", 2000, "2,000 of them"},
           {"{0:p:день|дня|дней}", 23, "дня", "ru_RU"},
           {"{0:choose(Apple|Pear):red|green|grey}", Fruit::Pear, "green"},
           {"{0:choose(1|2):a|b|other}", 9, "other"},
           {"{0:lv:}", 5, "Lv.\u00A05", "fr_FR"},
           {"{0:lv}", 5, "St.\u00A05", "de_DE"},
           {"{0:pt:}", 5, "5\u00A0pt"},
           {"{0:min:}", 3601, "1시간 1분"},
           {"{who.name}: {0.count}",
            FormatValue::Dictionary{{"count", 2}, {"who", FormatValue::Dictionary{{"name", Gettext("K")}}}}, "K: 2"}});
}

TEST(CompositeFormatter, SkipsWhatItCannotFillAndBoundsWhatAFormatMayCost) {
    // A missing argument, an unknown name and D2 on a fraction write nothing, and an empty
    // optional drops its particle too. Doubled braces are literal.
    Check({{"a{1}b{name}c{0:D2}d", 1.5, "abcd"}, {"{{{0}}} {", 1, "{1} "}, {"<{0:을}>", std::optional<int>(), "<>"}});

    std::string bomb = "{0,999999999}";
    // Two hundred nested lists surround a width of nearly a billion; unbounded, a single padding
    // would take about a gigabyte.
    for (int level = 0; level < 200; ++level) bomb = "{0:l:" + bomb + "|}";
    EXPECT_LT(Strings::Format(bomb, std::vector<int>(50)).size(), 2'000'000u);
}

TEST(KoreanFormatter, ChoosesTheParticleThatSuitsTheWord) {
    // After a vowel, a consonant, the consonant ㄹ, and a word whose last sound is unknown.
    const char* words[] = {"사과", "수박", "물", "ABC"};
    // Spellings stand on the left, the forms for the four words in order on the right: the word
    // decides the form, whichever spelling the format uses.
    const std::pair<std::vector<std::string>, std::array<std::string, 4>> table[] = {
        {{"을", "를"}, {"를", "을", "을", "을(를)"}},
        {{"이", "가"}, {"가", "이", "이", "이(가)"}},
        {{"은", "는"}, {"는", "은", "은", "은(는)"}},
        {{"과", "와"}, {"와", "과", "과", "과(와)"}},
        {{"아", "야"}, {"야", "아", "아", "아(야)"}},
        {{"으로", "로", "(으)로"}, {"로", "으로", "로", "(으)로"}},
        {{"로서"}, {"로서", "으로서", "로서", "(으)로서"}},
        {{"의"}, {"의", "의", "의", "의"}},
        {{"에게"}, {"에게", "에게", "에게", "에게"}},
        {{"이다"}, {"다", "이다", "이다", "(이)다"}},
        {{"이었다", "였다"}, {"였다", "이었다", "이었다", "(이)었다"}},
        {{"예요", "이에요"}, {"예요", "이에요", "이에요", "(이)에요"}},
        {{"이여", "여"}, {"여", "이여", "이여", "(이)여"}},
        {{"입니다"}, {"입니다", "입니다", "입니다", "입니다"}},
        {{"나"}, {"나", "이나", "이나", "(이)나"}},
    };
    for (const auto& [spellings, forms] : table) {
        for (const std::string& spelling : spellings) {
            for (std::size_t word = 0; word < forms.size(); ++word) {
                EXPECT_EQ(Strings::Format("{0:" + spelling + "}", words[word]), words[word] + forms[word]);
            }
        }
    }
    // Digits are judged as read aloud in Korean: 2 is 이, ending in a vowel, but 20 is 이십, ending
    // in a consonant. Brackets and punctuation after a word are passed over, so "사과(3)!" follows
    // 사과. A leading hyphen writes the particle without the word, which lets markup close first.
    Check({{"<em>{0}</em>{0:-을}", "사과", "<em>사과</em>를"},
           {"{0:ko(을):<em>{}</em>}", "사과", "<em>사과</em>를"},
           {"{0:을}", "", "을(를)"},
           {"{0:이}", "사과(3)!", "사과(3)!가"},
           {"{0:이}", 2, "2가"},
           {"{0:이}", 20, "20이"},
           {"{0:으로}", 7, "7로"},
           {"{0:으로}", "1,000", "1,000으로"},
           {"{0:은}", 1'000'000'000'000, "1000000000000는"}});
}

TEST(TimedeltaFormatter, ShowsTheLargestUnitsAndRoundsTheLastUp) {
    using namespace TimedeltaFormatter;
    // 90061 is a day, an hour and 61 seconds; two units are shown by default and the 61 seconds
    // are dropped.
    EXPECT_EQ(Format(90061), "1일 1시간");
    EXPECT_EQ(Format(3599.5), "1시간");
    EXPECT_EQ(Format(7205, 3), "2시간 5초");
    EXPECT_EQ(Format(61, 1), "2분");
    EXPECT_EQ(Format(-5), "0초");
    // Gives the time down to the next whole unit: 12.25 is 0.25 above 12 seconds, and 130 is 10
    // above two minutes.
    EXPECT_FLOAT_EQ(NextPeriod(12.25), 0.25f);
    EXPECT_EQ(Format(30, 2, "min"), "1분");
    EXPECT_FLOAT_EQ(NextPeriod(130), 10);
    EXPECT_EQ(ColonFormat(59), "00:59");
    EXPECT_EQ(ColonFormat(90000), "25:00:00");
}

struct Wound {
    int Hp = 7;
    float Ratio = 0.26f;
    std::optional<std::string> Cause;
    std::vector<Gettext> Parts{"arm"};
    FIELDS(Hp, Ratio, Cause, Parts)
};

TEST(ObjectReferenceText, QuotesTheMembersOfItsParent) {
    // The absent Cause writes nothing, an unknown name just loses its braces, and stray braces
    // stay while the {Hp} among them is filled.
    const std::pair<std::string, std::string> cases[] = {{"HP {Hp}, {Ratio:0.0}{Cause} {Parts[0]}", "HP 7, 0.3 arm"},
                                                         {"{Missing} left", "Missing left"},
                                                         {"a} {a{Hp} {}", "a} {a7 {}"}};
    for (const auto& [raw, filled] : cases) {
        ObjectReferenceText text(raw);
        EXPECT_EQ(text.ToString(), raw);
        text.SetParent(FormatValue::OfRecord(Wound()));
        EXPECT_EQ(text.ToString(), filled);
    }
}

} // namespace
} // namespace Tarvish
