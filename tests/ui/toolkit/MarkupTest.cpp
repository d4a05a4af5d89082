/*
 * Feeds tag strings to the bracket markup parser and to the style table that turns angle-bracket
 * tags into that markup, and compares the resulting state or text. Two smaller tests cover a
 * resource that cannot be found and the short captions of keys.
 */
#include "support/engine/Sandbox.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabelStyleTable.h"

namespace Tarvish::Testing {
namespace {

TesselText::StyleState StateAfter(std::string_view tags) {
    TesselText::StyleState state;
    std::size_t index = 0;
    // Each call moves index past one tag; the check below the loop shows that no tag was refused.
    while (TesselText::ParseSymbol(tags, index, false, state)) {
    }
    EXPECT_EQ(index, tags.size()) << tags;
    return state;
}

TEST(Markup, TagsNestAndNeverPopTheirBase) {
    EXPECT_EQ(StateAfter("[b][b][/b]").Bold, 1);
    EXPECT_EQ(StateAfter("[u][/u][/u][u]").Underline, 1);
    EXPECT_EQ(StateAfter("[-][-]").Colors.size(), 1u);
    EXPECT_EQ(StateAfter("[/align][align=0.5][url=x][/url]").Alignments, (std::vector{0.f, 0.5f}));
    // A colour of six digits has no alpha of its own and takes the 80 of the colour beneath it.
    EXPECT_EQ(TesselText::EncodeColor32(StateAfter("[00000080][ff0000]").Colors.back()), "FF000080");
}

TEST(Markup, SizesAreWorkedOutAndBounded) {
    // Each case starts from size 20 with an empty stack. Results are held between 1 and 256, even
    // where the plain sum would overflow an int. A division by zero, a nan, a word, an unclosed
    // tag and a closing tag with nothing to close are refused.
    const std::pair<const char*, std::optional<int>> cases[]{
        {"[size=*1.5]", 30}, {"[size=/2]", 10},     {"[size=-4]", 16},           {"[size=+4]", 24}, {"[size=7]", 7},
        {"[size=/0]", {}},   {"[size=big]", {}},    {"[size=*nan]", {}},         {"[/size]", {}},   {"[size=12", {}},
        {"[size=-99]", 1},   {"[size=*1e30]", 256}, {"[size=+2147483647]", 256},
    };
    for (const auto& [tag, expected] : cases) {
        std::vector<int> stack;
        std::size_t index = 0;
        int size = 20;
        const bool parsed = TesselText::ParseSize(stack, tag, index, size);
        EXPECT_EQ(parsed ? std::optional(size) : std::nullopt, expected) << tag;
    }
}

TEST(Markup, StrippingLeavesNoTagBehind) {
    // Taking [b] out of "[ff[b]0000]" leaves "[ff0000]", a tag again, which has to go as well.
    // Malformed tags stay as text, an icon tag is kept, and an unclosed url is cut off to the end.
    const std::pair<const char*, const char*> cases[]{
        {"[b]a[/b] [size=9]b[/size]", "a b"},
        {"[word] [12345G] [align=x]", "[word] [12345G] [align=x]"},
        {"[ff[b]0000]red", "red"},
        {"[icon=x]a[url=http://b", "[icon=x]a"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(TesselText::StripSymbols(text), plain);
}

TEST(StyleTags, BecomeBracketMarkup) {
    const UILabelStyleTable table{
        .Styles = {
            {.Tag = "b2", .Bold = true, .Color = {1, 0, 0, 1}},
            {.Tag = "it", .Italic = true},
            {.Tag = "t", .ReplaceType = ReplaceType::Format, .Replace = "({0})", .SpriteLabelReplace = "[p?{0}]"},
            {.Tag = "mobile_coin", .ReplaceType = ReplaceType::Replace, .Replace = "$"},
            {.Tag = "twice", .ReplaceType = ReplaceType::Format, .Replace = "{0}/{0}"}}};
    // A nested style repeats what it inherits, so "it" inside "b2" opens bold, italic and colour,
    // and closing "b2" closes "it" first. A tag still open at the end is closed there, and "coin"
    // finds the entry "mobile_coin". Unknown tags stay, while a colour of unknown name vanishes. A
    // {0} within the content is not filled in again.
    const std::pair<const char*, const char*> cases[]{
        {"<b2>x</b2>", "[b][FF0000]x[/b][-]"},
        {"<b2><it>x</b2>y", "[b][FF0000][b][i][FF0000]x[/b][/i][-][/b][-]y"},
        {"<t>a<coin/></t><t>b", "(a$)(b)"},
        {"</it> <no> 1 <3", "</it> <no> 1 <3"},
        {"[c=ui_red]x[c=nosuch]y[c=UITransparentForestGreen]", "[9E0B0F]xy[2BB23DC3]"},
        {"[c=]", "[c=]"},
        {"<twice>a{0}</twice>", "a{0}/a{0}"},
    };
    for (const auto& [text, markup] : cases) EXPECT_EQ(table.ReplaceStyle(text, false), markup);
    // The second argument chooses SpriteLabelReplace over Replace.
    EXPECT_EQ(table.ReplaceStyle("<t>{0}</t>", true), "[p?{0}]");
    EXPECT_EQ(table.StripStyle("<b2>a</b2><coin/> <3 <no>"), "a <3 <no>");
}

struct Unshipped : ResourceSingleton<Unshipped> {
    static constexpr auto ResourcePath = "no/such";
    int Value = 0;
    FIELDS(Value)
};

TEST(ResourceSingleton, ReportsAWrongPathOnce) {
    EXPECT_FALSE(Unshipped::Instance());
    // The failure is remembered: this call gives null again but adds no second message.
    EXPECT_FALSE(Unshipped::Instance());
    EXPECT_EQ(TakeErrors(), "Unshipped: Wrong Resource Path - no/such\n");
}

TEST(KeyCaptions, AreShort) {
    using enum KeyCode;
    for (const auto& [key, caption] : {std::pair{None, ""},
                                       {LeftArrow, "LT"},
                                       {Q, "Q"},
                                       {Alpha7, "7"},
                                       {Backslash, "\\"},
                                       {Keypad3, "K3"},
                                       {F12, "F12"},
                                       {Mouse1, "M1"},
                                       {Print, ""}})
        EXPECT_EQ(TesselTools::KeyToCaption(key), caption);
}

} // namespace
} // namespace Tarvish::Testing
