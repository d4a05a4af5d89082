/*
 * Checks text from markup to quads. The layout cases work on a bare TextBuilder: ParseText turns a
 * string into tokens, ProcessText breaks and shrinks them into lines, and Build places or draws
 * the result. The label cases go through whole widgets, adding sizing, escaping, localisation and
 * countdowns. A font whose letters are half as wide as the font size keeps the expected numbers
 * simple. The locale and the word-wrap switch are static state, so the tests that change them
 * restore them before they end.
 */
#include "core/session/Host.h"
#include "core/text/LocalizeSystem.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/InterfaceFonts.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

// At this size every Latin character of the monospaced font is 10 wide.
TextBuilder Monospaced(int width, int height = TextBuilder::Unlimit) {
    TextBuilder builder;
    builder.Font = InterfaceFonts::Get("mono");
    builder.FontSize = 20;
    builder.Width = width;
    builder.Height = height;
    // With Encoding on, tags such as [b] are read as markup and leave no characters in the result;
    // with it off they would be laid out as text.
    builder.Encoding = true;
    builder.Update();
    return builder;
}

// Holds the outcome of parsing and line breaking: the broken lines, the printed area, and the font
// size that was settled on.
struct LaidOut {
    TextTokens Lines;
    Vector2 Printed;
    int Size;

    // The default minimum equals the font size of 20, so the text can shrink only in tests that
    // pass a lower one.
    LaidOut(const TextBuilder& builder, std::string_view text, int minSize = 20,
            const TextBuilder::TextParseDelegate& hook = {}) {
        // The hook takes part in the parsing only. By the time the lines are broken, an inline
        // object is a token with a size like the others.
        TextTokens tokens;
        builder.ParseText(text, tokens, hook);
        Size = builder.ProcessText(tokens, Lines, Printed, minSize, true, false);
    }
};

TEST(TextLayout, BreaksLines) {
    // Text, width and expected lines; in the raw text each line starts with a newline, the first
    // one too. A space at a break is dropped, while a hyphen stays on its line, even 5 past the
    // edge as in "abcd-" at 45. A word too long for a line is split, and where not even one letter
    // fits a single empty line is left. A no-break space keeps both sides together.
    const std::tuple<const char*, int, const char*> cases[]{
        {"a b", 15, "\na\nb"},
        {"well-known", 70, "\nwell-\nknown"},
        {"abcd-e", 45, "\nabcd-\ne"},
        {"abcdefg", 30, "\nabc\ndef\ng"},
        {"\n\n", 50, "\n\n\n"},
        {"[b]a[/b] b", 30, "\na b"},
        {"바람이 분다", 70, "\n바람이\n분다"},
        {"a\tb", 55, "\na\nb"},
        {"abc", 5, "\n"},
        {"ab c\u00A0d", 45, "\nab\nc\u00A0d"},
    };
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(LaidOut(Monospaced(width), text).Lines.ToRawText(), lines) << text;
    // Empty text still takes up the height of one line.
    EXPECT_EQ(LaidOut(Monospaced(100), "").Printed, Vector2(0, 20));
    // The width is that of the widest line, 20 against 15 for the larger c, and the heights add up
    // to 20 + 30.
    EXPECT_EQ(LaidOut(Monospaced(100), "ab\n[size=30]c").Printed, Vector2(20, 50));
}

TEST(TextLayout, ShrinksAndThenEndsInDots) {
    // Ten letters in a width of 80 leave 8 for each, which is reached at size 16.
    EXPECT_EQ(LaidOut(Monospaced(80, 20), "abcdefghij", 12).Size, 16);
    // At the minimum size of 12 a letter is 6 wide, so ten fit in 60. Three of those places go to
    // the dots, which leaves seven letters.
    const LaidOut cut(Monospaced(60, 12), "abcdefghijklmnop", 12);
    EXPECT_EQ(cut.Size, 12);
    EXPECT_EQ(cut.Lines.ToRawText(), "\nabcdefg...");

    TextBuilder twoLines = Monospaced(100);
    // The limit on lines simply drops the third one; no dots are added here.
    twoLines.MaxLines = 2;
    EXPECT_EQ(LaidOut(twoLines, "a\nb\nc").Lines.ToRawText(), "\na\nb");

    // The switch is static and affects every builder, so it has to be turned off again below. With
    // it on, the ten-letter word may not be split, and fitting it into 50 takes 5 per letter,
    // which is size 10.
    TextBuilder::WrapBySeperatorOnly = true;
    EXPECT_EQ(LaidOut(Monospaced(50), "a abcdefghij", 2).Size, 10) << "rather than split the word";
    TextBuilder::WrapBySeperatorOnly = false;
}

TEST(TextLayout, ReservesAndPlacesInlineObjects) {
    // Stands in for an inline object and records the lower left corner it is given. The tokens
    // keep a plain pointer to it, so it has to live until Build has run.
    struct Receiver : ITextRectLayout {
        std::vector<Vector2> Places;
        void Set(Vector2 leftBottom, Vector2, const Color&) override { Places.push_back(leftBottom); }
    } receiver;
    const auto hook = [&](std::string_view text, std::size_t& index, const TextBuilder&, TextTokens& tokens) {
        // Returning false leaves the character to the normal parsing.
        if (text[index] != '#' && text[index] != '=') return false;
        tokens.Add(
            TextToken{.Type = TokenType::Link, .Size = {30, 40}, .IsSingle = text[index++] == '=', .Link = &receiver});
        return true;
    };
    const TextBuilder builder = Monospaced(200);
    const LaidOut text(builder, "ab#c=d", 20, hook);
    // Even without buffers to draw into, Build tells the inline objects where they belong.
    builder.Build(text.Lines, Colors::White, 200);
    // Inline objects appear as spaces in the raw text. The first follows "ab" at 20 on a line that
    // it makes 40 high, so its foot is at -40; the second starts the next line at 0, with its foot
    // at -80.
    EXPECT_EQ(text.Lines.ToRawText(), "\nab c\n \nd");
    EXPECT_EQ(receiver.Places, (std::vector<Vector2>{{20, -40}, {0, -80}}));

    // A line breaks after a picture, but not where a space at which no line breaks holds it to what follows: a price.
    const TextBuilder narrow = Monospaced(75);
    // "ab c" and the picture take 40 + 30 = 70 of 75, so only the number moves to the next line.
    // In the case after it the number is tied to the picture and the picture to the c, so the
    // three move together.
    EXPECT_EQ(LaidOut(narrow, "ab c#12", 20, hook).Lines.ToRawText(), "\nab c \n12");
    EXPECT_EQ(LaidOut(narrow, "ab c#\u00A012", 20, hook).Lines.ToRawText(), "\nab\nc \u00A012");
}

TEST(TextLayout, DrawsEffectsAsExtraQuads) {
    // A space draws nothing, and a bold letter is drawn as four quads.
    for (const auto& [text, quads] : {std::pair{"a b", 2}, {"[b]a", 4}, {"[u][s]a b", 4}, {"", 0}}) {
        UIGeometry geometry;
        const TextBuilder builder = Monospaced(100);
        const TextBuilder::Buffers buffers{geometry.Verts, geometry.Uvs, geometry.Cols};
        builder.Build(LaidOut(builder, text).Lines, Colors::White, 100, &buffers);
        EXPECT_EQ(geometry.VertexCount(), quads * 4) << text;
    }
}

// An underlined phrase, a link, has one bar under each word, from its first letter to its last over the letter
// spacing, on each line it runs onto; the spaces between and around its words stay bare.
TEST(TextLayout, UnderlinesAPhraseInOneBarAWord) {
    // Each bar is given by its left and right edges. With a width of 25 the second word starts a
    // new line, so both bars run from 0 to 20.
    const struct {
        const char* Text;
        int Width;
        std::vector<std::pair<float, float>> Bars;
    } cases[] = {
        {"[u]ab cd[/u]", 100, {{0, 20}, {30, 50}}},
        {"x [u]ab cd[/u] y", 100, {{20, 40}, {50, 70}}},
        {"[u]ab cd[/u]", 25, {{0, 20}, {0, 20}}},
        {"[u]ab[/u] [u]cd[/u]", 100, {{0, 20}, {30, 50}}},
    };
    for (const auto& [text, width, bars] : cases) {
        UIGeometry geometry;
        const TextBuilder builder = Monospaced(width);
        const TextBuilder::Buffers buffers{geometry.Verts, geometry.Uvs, geometry.Cols};
        const LaidOut laid(builder, text);
        builder.Build(laid.Lines, Colors::White, static_cast<float>(width), &buffers);
        // The bars are the quads wider than one letter, or those that follow a line's letters.
        std::vector<std::pair<float, float>> found;
        const int letters = static_cast<int>(std::ranges::count_if(
            laid.Lines.Tokens, [](const TextToken& token) { return token.Type == TokenType::Character; }));
        const std::size_t quads = geometry.Verts.size() / 4;
        // Spaces have neither a quad nor a Character token, so what exceeds the number of letters
        // must be bars.
        EXPECT_EQ(quads, static_cast<std::size_t>(letters) + bars.size()) << text;
        for (std::size_t quad = 0; quad < quads; ++quad) {
            const Vector3& left = geometry.Verts[quad * 4 + 1];
            const Vector3& right = geometry.Verts[quad * 4 + 2];
            // A bar takes all its colour from a single column of the texture, so its left and
            // right texture coordinates are equal; those of a letter differ.
            const bool isBar = geometry.Uvs[quad * 4].x == geometry.Uvs[quad * 4 + 2].x;
            if (isBar) found.emplace_back(left.x, right.x);
        }
        EXPECT_EQ(found, bars) << text;
    }
}

TEST(TextLayout, TheCaretCountsCharactersAcrossDroppedSpacesAndSplitWords) {
    const TextBuilder builder = Monospaced(30);
    const LaidOut text(builder, "abcde fg");
    // At a width of 30 the lines are "abc", "de" and "fg". Position 4 is after the d, at 10 on the
    // second line, and 6 is before the f, as the dropped space still counts. The caret starts 1 to
    // the left of its position, hence 9 and -1, and its foot is at the bottom of the line.
    for (const auto& [position, corner] :
         {std::pair{0, Vector3(-1, -20, 0)}, {4, {9, -40, 0}}, {6, {-1, -60, 0}}, {8, {19, -60, 0}}}) {
        std::vector<Vector3> caret;
        builder.PrintCaretAndSelection(30, text.Lines, position, position, &caret, nullptr);
        EXPECT_EQ(caret.at(0), corner) << position;
    }
    std::vector<Vector3> highlight;
    // The ends may come in either order. From 1 to 4 the selection covers "bc" and "d", one quad
    // on each of two lines, so 8 vertices.
    builder.PrintCaretAndSelection(30, text.Lines, 4, 1, nullptr, &highlight);
    EXPECT_EQ(highlight.size(), 8u);
    EXPECT_EQ(builder.GetEndOfLineThatFits("가나ab"), "ab");
    // "abc" fills the 30 exactly, so nothing has to be scrolled out of sight.
    EXPECT_EQ(builder.CalculateOffsetToFit("abc"), 0);
}

UILabel& MakeLabel(std::string_view node, std::string_view label) {
    return *MakeInterface("<Node " + std::string(node) + R"(><UILabel font="mono" )" + std::string(label) + "/></Node>")
                ->Get<UILabel>();
}

TEST(Label, FitsWhatItIsNotGivenToItsText) {
    // Node settings, label settings, resulting size and font size for nine characters of 10.
    // Broken in two, the text is 2 * 20 high with 6 between the lines. A box of 72 leaves 8 per
    // character and so forces size 16, unless clamp-content keeps it at 20. With overflow-width
    // the label takes the 40 it really prints, not the 50 allowed.
    const std::tuple<const char*, const char*, Vector2, int> cases[]{
        {"", "", {90, 20}, 20},
        {R"(size="50 auto")", "", {50, 46}, 20},
        {R"(size="auto 48")", "", {90, 48}, 20},
        {R"(size="72 20")", "", {72, 20}, 16},
        {R"(size="72 20")", R"(overflow="clamp-content")", {72, 20}, 20},
        {"", R"(overflow-width="50")", {40, 46}, 20},
    };
    for (const auto& [node, fields, size, fontSize] : cases) {
        UILabel& label = MakeLabel(node, fields);
        label.SetText("abcd efgh");
        EXPECT_EQ(label.GetSize(), size) << node << fields;
        EXPECT_EQ(label.FinalFontSize(), fontSize) << node << fields;
    }
}

TEST(Label, ANarrowBoxEndsInDotsOnlyWhereThereIsRoom) {
    for (const int width : {0, 1, 2, 3, 4, 8}) {
        UILabel& label = *MakeInterface(R"(<Node size="300 auto"><UILabel/></Node>)")->Get<UILabel>();
        label.SetWidth(width);
        // The byte \xff is never valid in UTF-8, and sizes of 0 and 1 leave letters with next to
        // no width. With boxes this narrow the dots must not pile up, so the result may exceed the
        // parsed tokens by four at most.
        for (const char* text : {"\xff[size=0]", "[size=1]\xff", "abc", "[size=1]a b c d e"}) {
            label.SetText(text);
            RunFrames();
            EXPECT_LE(label.ProcessedTokens().Count(), label.Tokens().Count() + 4) << width << " " << text;
        }
    }
}

TEST(Label, ChangesCaseAndStyleWithoutBreakingTags) {
    UILabel& label = MakeLabel("", R"(modifier="to-uppercase" raw-text="[b]é[/b]&lt;em>x&lt;/em>")");
    EXPECT_EQ(label.Tokens().ToRawText(), "ÉX");
    label.SetFontStyle(FontStyle::Italic);
    // The <em> has been closed by the end of the text, so the italics found there come from the
    // label's own style.
    EXPECT_TRUE(label.Tokens().LastOption().Effects.Italic);
    label.SetSupportEncoding(false);
    // With the markup switched off the tags are ordinary text, so they show and are put into
    // capitals as well.
    EXPECT_EQ(label.Tokens().ToRawText(), "[B]É[/B]<EM>X</EM>");
}

TEST(Label, ShowsAnEscapedTextExactlyAsTyped) {
    for (const std::string_view typed : {"[b] Hana [/b]", "[b]Hana[/b]<em>x</em>", "[ff0000]red[-] [size=90]", "a<b"}) {
        UILabel& label = MakeLabel(R"(size="auto 20")", "");
        label.SetText(EscapeMarkup(typed));
        EXPECT_EQ(label.Tokens().ToRawText(), typed);
        EXPECT_FALSE(label.Tokens().LastOption().Effects.Bold) << typed;
        // The escaped text with markup on must print at the same size as the typed text with
        // markup off, so escaping may add nothing visible.
        const Vector2 escaped = label.PrintedSize();
        label.SetSupportEncoding(false);
        label.SetText(std::string(typed));
        EXPECT_EQ(label.PrintedSize(), escaped) << typed;
    }
}

TEST(Label, AnOutlineLiesBehindTheGlyphs) {
    UILabel& label = MakeLabel("", R"(raw-text="a" effect="outline-shadow" color="#ff0000")");
    // Four quads for the effect and one for the letter. Later quads are drawn over earlier ones,
    // so the letter has to come last, from vertex 16 on.
    ASSERT_EQ(label.Geometry.VertexCount(), 20);
    EXPECT_EQ(label.Geometry.Verts[0] - label.Geometry.Verts[16], Vector3(2, -2, 0));
    EXPECT_EQ(label.Geometry.Cols[15], Colors::Black);
    EXPECT_EQ(label.Geometry.Cols[16], (Color{1, 0, 0, 1}));
}

TEST(Label, FollowsTheLocaleOnlyWithWhatItsTemplateWrote) {
    LocalizeSystem::SetLocale("ko_KR");
    UILabel& label = MakeLabel("", R"(text="{sec}초")");
    // The first item has no locale and is disabled; the second names several, in mixed case. It
    // must still match en_US and set the width to 70.
    MakeInterface(R"(<Node name="Logo"><UISprite sprite="white"/><UILocalizeWidget><dataList><Item disabled="true"/>
        <Item locale="fr_FR en_us" sprite="panel" width="70"/></dataList></UILocalizeWidget></Node>)");
    LocalizeSystem::SetLocale("en_US");
    TesselTools::AnnounceLocale("en_US");
    EXPECT_EQ(Named<UIWidget>("Logo").Width(), 70);
    EXPECT_EQ(label.GetText().find("초"), std::string::npos);
    // Text set from code stays as it is, even when it equals the template's text, and a clone
    // keeps it too.
    label.SetText("{sec}초");
    EXPECT_EQ(label.GetNode()->Clone()->Get<UILabel>()->GetText(), "{sec}초");
    // The locale and the wrapping switch outlive this test, so both are put back for the tests
    // that follow.
    LocalizeSystem::Unload();
    TextBuilder::WrapBySeperatorOnly = false;
}

// A widget that a language changed, or hid, looks again as its template made it when the language changes back.
TEST(Label, ALocalizedWidgetGoesBackToItsTemplateInTheLanguageItWasMadeFor) {
    LocalizeSystem::SetLocale("ko_KR");
    MakeInterface(R"(<Node name="Logo" size="40 30"><UISprite sprite="white"/><UILocalizeWidget><dataList>
        <Item disabled="true"/><Item locale="en_US" sprite="panel" width="70"/></dataList></UILocalizeWidget></Node>)");
    auto& logo = Named<UISprite>("Logo");
    // The widget is made under ko_KR, which no item names, so that language means the template's
    // look. de_DE matches nothing either, but there the first item applies and hides the widget.
    // The order checks the way back both from a changed look and from a hidden one.
    for (const char* locale : {"en_US", "ko_KR", "de_DE", "ko_KR"}) {
        SCOPED_TRACE(locale);
        LocalizeSystem::SetLocale(locale);
        TesselTools::AnnounceLocale(locale);
        const bool english = std::string_view(locale) == "en_US";
        EXPECT_EQ(logo.GetSpriteName(), english ? "panel" : "white");
        EXPECT_EQ(logo.Width(), english ? 70 : 40);
        EXPECT_EQ(logo.GetNode()->IsActiveSelf(), std::string_view(locale) != "de_DE");
    }
    LocalizeSystem::Unload();
    TextBuilder::WrapBySeperatorOnly = false;
}

TEST(Label, ACountdownRefreshesItselfUntilItEndsOrIsReplaced) {
    UILabel& label = MakeLabel("", "");
    // Of 61.41 seconds the full 61 are shown; after 2.1 more, 59.31 remain and 59 is shown.
    label.SetText(SyncString::RemainTimeColon(Host::Current().ServerTime() + 61.41, "over"));
    EXPECT_EQ(label.GetText(), "01:01");
    RunFor(2.1);
    EXPECT_EQ(label.GetText(), "00:59");
    // The replacement reads the same as the countdown did, so only the passing of time shows that
    // the old countdown no longer writes to the label.
    label.SetText("00:59");
    RunFor(2);
    EXPECT_EQ(label.GetText(), "00:59");
    label.SetText(SyncString::RemainTime(Host::Current().ServerTime() + 1.5, "over"));
    RunFor(1.6);
    EXPECT_EQ(label.GetText(), "over");
}

} // namespace
} // namespace Tarvish::Testing
