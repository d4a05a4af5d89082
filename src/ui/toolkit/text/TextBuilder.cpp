// Glyph queries and tokenising. Line breaking is in TextBuilderLayout.cpp, quads in TextBuilderGeometry.cpp.
#include "ui/toolkit/text/TextBuilder.h"

#include "core/text/Utf8.h"
#include "engine/text/Font.h"
#include "ui/toolkit/ToolkitMath.h"
#include "ui/toolkit/text/TesselText.h"

#include <algorithm>

namespace Tarvish {
namespace {

constexpr float SpacesInTab = 4;
// Advances in sixty-fourths add up exactly.
constexpr float AdvanceSteps = 64;
// Larger text is drawn from stretched glyphs of this size, so that it cannot flood the font's texture.
constexpr int LargestRenderedSize = 160;

char32_t ChangeCase(char32_t character, TextBuilder::Case letterCase) {
    if (letterCase == TextBuilder::Case::Unchanged) return character;
    return letterCase == TextBuilder::Case::Upper ? Utf8::ToUpper(character) : Utf8::ToLower(character);
}

TextOption RunOf(const TesselText::StyleState& style, int size) {
    Color color = style.Colors.back();
    // Writing i + 2 on the left avoids size() - 2, which would wrap around for a list of one
    // colour.
    for (std::size_t i = 0; i + 2 < style.Colors.size(); ++i) color.a *= style.Colors[i].a;
    return {.FontSize = size,
            .Alignment = style.Alignments.back(),
            .Color = color,
            .Effects = {.Bold = style.Bold > 0,
                        .Italic = style.Italic > 0,
                        .Underline = style.Underline > 0,
                        .Strikethrough = style.Strike > 0,
                        .Sub = style.Position == TesselText::Script::Sub,
                        .Sup = style.Position == TesselText::Script::Sup,
                        .IgnoreColor = style.IgnoreColor > 0}};
}

// Appends the token of one character, measured in the run added last, so `result` must already
// hold an option. Control characters other than the tab are dropped, and so are characters without
// a glyph, unless they are spaces: those stay, with no width.
void AddCharacter(const TextBuilder& builder, char32_t character, TextTokens& result) {
    const bool isTab = character == U'\t';
    character = isTab ? U' ' : ChangeCase(character, builder.LetterCase);
    // The word joiner only keeps an escaped bracket from opening a tag; it takes no room.
    if (character < U' ' || character == U'\u2060') return;

    const TextOption& run = result.LastOption();
    const auto glyph = builder.GetGlyph(character, run.FontSize);
    const bool isSpace = TesselText::IsSpace(character);
    if (!glyph && !isSpace) return;

    float advance = glyph ? glyph->Advance : 0;
    // The same factor by which the glyph is shrunk when drawn; the two must agree or the letters
    // would drift apart.
    if (run.Effects.Sub || run.Effects.Sup) advance *= TextBuilder::SizeShrinkage;
    if (isTab) advance *= SpacesInTab;
    result.Add(TextToken{.Type = isSpace ? TokenType::Space : TokenType::Character,
                         .Size = {advance, run.FontSize},
                         .Character = isSpace ? U'\0' : character});
}

} // namespace

// Finds the baseline from a sample glyph. With size 20 and a glyph from -4 to 12, the spare 4
// units are split in two, the top of the line is 14 above the baseline, and the result is 1 - 14 /
// 20 = 0.3. The early return also prevents a division by zero.
void TextBuilder::Update() {
    _baseline = 0;
    if (FontSize < 1 || FontScale <= 0) return;
    auto probe = GetGlyph(U')', FontSize);
    if (!probe || probe->Max.y == 0) probe = GetGlyph(U'A', FontSize);
    if (!probe) return;
    // Centres the probe in a line as high as the font size.
    const float size = static_cast<float>(FontSize) * FontScale;
    _baseline = 1 - (probe->Max.y + (size - (probe->Max.y - probe->Min.y)) * 0.5f) / size;
}

std::optional<GlyphInfo> TextBuilder::GetGlyph(char32_t character, int size) const {
    if (!Font || size < 1) return std::nullopt;
    const float wanted = static_cast<float>(size) * FontScale;
    const int pixels = std::max(1, ToolkitMath::RoundHalfUp(wanted * PixelDensity));
    const int rendered = std::min(pixels, LargestRenderedSize);
    const FontGlyph* glyph = Font->GetGlyph(character, rendered);
    if (!glyph) return std::nullopt;

    // Converts rendered pixels to interface units. Size 100 at density 2 wants 200 pixels but
    // renders 160, so a unit is 200 / 160 / 2 = 0.625, and a box 160 pixels high comes out 100
    // high.
    const float unit = static_cast<float>(pixels) / static_cast<float>(rendered) / PixelDensity;
    // Uses the exact size, not the rounded pixel count, so widths follow the requested size even
    // where glyph boxes snap to whole pixels.
    const float advance = glyph->Advance * wanted / static_cast<float>(rendered);
    return GlyphInfo{.Min = Vector2(glyph->MinX, glyph->MinY) * unit,
                     .Max = Vector2(glyph->MaxX, glyph->MaxY) * unit,
                     .UvMin = glyph->Uv.Min(),
                     .UvMax = glyph->Uv.Max(),
                     .Advance = std::round(advance * AdvanceSteps) / AdvanceSteps};
}

// Takes one step per round: a line break, something the hook consumes, a tag, or a single
// character. A tag adds no token but a new run holding the whole style in force. A bracket that no
// parser accepts has left the index alone and becomes an ordinary character.
void TextBuilder::ParseText(std::string_view text, TextTokens& result, const TextParseDelegate& parser) const {
    result.Clear();
    if (text.empty()) {
        result.Add(TextOption{});
        return;
    }

    TesselText::StyleState style{.Alignments = {Alignment}};
    style.Bold = FontStyle == FontStyle::Bold || FontStyle == FontStyle::BoldAndItalic;
    style.Italic = FontStyle == FontStyle::Italic || FontStyle == FontStyle::BoldAndItalic;
    std::vector<int> sizeStack;
    int size = FontSize;
    result.Add(RunOf(style, size));

    int lineCount = 1;
    int caret = 0;
    for (std::size_t index = 0; index < text.size();) {
        const std::size_t start = index;
        const int firstNewToken = result.Count();
        if (text[index] == '\n') {
            // Counting starts at 1, so MaxLines 0 never matches and means no limit. With 2, the
            // second line break ends the parsing.
            if (lineCount++ == MaxLines) return;
            result.Add(TextToken{.Type = TokenType::Line, .Size = {0, size}});
            ++index;
        } else if (Encoding && parser && parser(text, index, *this, result)) {
            // Guarantees progress even if the hook reports success without moving the index, and
            // keeps the index inside the text.
            index = std::clamp(index, start + 1, text.size());
        } else if (Encoding && (TesselText::ParseSymbol(text, index, Premultiply, style) ||
                                TesselText::ParseSize(sizeStack, text, index, size))) {
            result.Add(RunOf(style, size));
        } else {
            AddCharacter(*this, Utf8::Next(text, index), result);
        }
        // Carets count the source text, tags included, and a token holds the position after
        // itself: in "[b]a" the letter gets 4.
        caret += static_cast<int>(Utf8::Length(text.substr(start, index - start)));
        for (int token = firstNewToken; token < result.Count(); ++token) result[token].Caret = caret;
    }
}

// Walks back from the end until the width is used up. At width 25, with four characters of 10 and
// no spacing, 15 and 5 remain, then -5 at the second character, so 2 must go. Characters without a
// glyph cost nothing.
int TextBuilder::CalculateOffsetToFit(std::string_view text) const {
    if (Width < 1) return 0;
    const std::u32string characters = Utf8::Decode(text);
    auto remaining = static_cast<float>(Width);
    for (std::size_t kept = characters.size(); kept > 0; --kept) {
        if (const auto glyph = GetGlyph(characters[kept - 1], FontSize))
            remaining -= SpacingX * FontScale + glyph->Advance;
        if (remaining < 0) return static_cast<int>(kept);
    }
    return 0;
}

std::string_view TextBuilder::GetEndOfLineThatFits(std::string_view text) const {
    std::size_t index = 0;
    // Steps by code point, so the cut can't split a multi-byte character. The result is a view
    // into the caller's text.
    for (int dropped = CalculateOffsetToFit(text); dropped > 0; --dropped) Utf8::Next(text, index);
    return text.substr(index);
}

} // namespace Tarvish
