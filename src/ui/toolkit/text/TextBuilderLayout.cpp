// Line breaking, shrinking, the ellipsis and measuring.
#include "ui/toolkit/text/TextBuilder.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {
namespace {

// Sums of scaled advances are inexact; a label sized to its own text must still hold it.
constexpr float WidthTolerance = 0.01f;
// A space of this kind is an ordinary character to the breaker, so no line ends at it.
constexpr char32_t NoBreakSpace = U'\u00A0';

// One attempt to break tokens into lines at one scale.
class LineBreaker {
public:
    LineBreaker(const TextBuilder& builder, const TextTokens& tokens, TextTokens& result, float scale, bool full)
        : _builder(builder), _tokens(tokens), _result(result), _scale(builder.FontScale * scale),
          _spacing(Vector2(builder.SpacingX, builder.SpacingY) * _scale), _full(full) {}

    // Walks and emits one line per round. The result is true only when all tokens were used up;
    // after a failure the emitted lines stay in _result, where AddEllipsis can still cut them.
    bool Run(int maxLineCount, bool wrapAlways) {
        int start = 0;
        int previousEnd = 0;
        for (int lineNumber = 1;; ++lineNumber) {
            const Line line = Walk(start, previousEnd);
            // Spacing goes only between lines: two lines of 20 with a spacing of 4 make 44. A line
            // that makes the sum too high is not emitted.
            _totalHeight += line.Top - line.Bottom + (_totalHeight > 0 ? _spacing.y : 0);
            if (_totalHeight > static_cast<float>(_builder.Height)) return false;

            const bool consumed = line.Cursor >= _tokens.Count();
            // A first token wider than the label would hold the loop on the same spot forever.
            const bool stuck = line.Restart <= line.Break && line.Cursor <= start && line.Break <= start;
            const bool done = consumed || stuck || lineNumber == maxLineCount;
            // The last line takes all that fits, an earlier one ends at its break. A Break at or
            // before start means that none was found, so a six-letter word with room for four is
            // cut at Cursor.
            int end = done ? line.Cursor : line.Break;
            const bool splitsWord = end <= start && line.Overflowed;
            if (end <= start) end = line.Cursor;
            Emit(start, end);

            if (done) return consumed;
            if (splitsWord && TextBuilder::WrapBySeperatorOnly && !wrapAlways) return false;
            previousEnd = end;
            // Restart lies one past Break at a space, so the space belongs to neither line: "ab
            // cd" gives tokens 0 to 1, then 3 to 4. After a picture it can lie before the end.
            start = std::max(line.Restart, end);
        }
    }

    // Counts as if the last line were full. With dots 4 wide, a spacing of 1 and scale 1, 14 units
    // are needed; letters 8 wide free 9 each, so two go: 14, 5, -4.
    void AddEllipsis() {
        if (_result.Tokens.empty() || _tokens.Options.empty()) return;
        const int size = _tokens.LastOption().FontSize;
        const auto dot = _builder.GetGlyph(U'.', size);
        if (!dot) return;
        float needed = 2 * _spacing.x + 3 * _scale * dot->Advance;
        if (needed >= static_cast<float>(_builder.Width)) return;

        int kept = _result.Count();
        // Characters without width free no room, and a negative spacing needs none: the dots may then take the
        // place of the whole line, or follow it.
        while (needed > 0 && kept > 0) {
            const TextToken& token = _result[--kept];
            // The whole line frees too little room. Only kept has changed so far, so the result
            // stays as it was.
            if (token.Type == TokenType::Line) return;
            needed -= _spacing.x + token.Size.x * _scale;
        }
        // The size stays unscaled, because ProcessedText scales the result later. The caret is
        // that of the first token dropped, or of the last token if none was.
        const TextToken dotToken{.Type = TokenType::Character,
                                 .Size = {dot->Advance, size},
                                 .Character = U'.',
                                 .Caret = _result[std::min(kept, _result.Count() - 1)].Caret};
        _result.Tokens.resize(static_cast<std::size_t>(kept));
        _result.Tokens.insert(_result.Tokens.end(), 3, dotToken);
    }

private:
    struct Line {
        // The first token that the walk did not take.
        int Cursor = 0;
        // Where the line may end, and where the next one starts then.
        int Break = 0;
        int Restart = 0;
        float Width = 0;
        float Top = 0;
        float Bottom = 0;
        bool Overflowed = false;
    };

    Line Walk(int start, int previousEnd) const {
        Line line{.Cursor = start, .Break = previousEnd, .Restart = start};
        while (line.Cursor < _tokens.Count() && !EndsBefore(line) && Take(line)) ++line.Cursor;
        return line;
    }

    // Forced breaks: a line feed, and a token that stands alone.
    bool EndsBefore(Line& line) const {
        const TextToken& token = _tokens[line.Cursor];
        const int next = line.Cursor + 1;
        if (token.Type == TokenType::Line) {
            line.Break = line.Cursor;
            line.Restart = next;
            return true;
        }
        // A single token ends the line before itself or, when it comes first, after itself. Before
        // a line feed or the end it is taken normally, since a break here would add an empty line.
        if (!token.IsSingle) return false;
        if (line.Width > 0)
            line.Break = line.Cursor;
        else if (next < _tokens.Count() && _tokens[next].Type != TokenType::Line)
            line.Break = next;
        else
            return false;
        return true;
    }

    bool Take(Line& line) const {
        const TextToken& token = _tokens[line.Cursor];
        // Noted before the width check, so that a space which no longer fits still offers a break.
        // A hyphen stays on its line: in "ab-cd" both values become 3.
        if (token.IsLineSeperator()) {
            line.Restart = line.Cursor + 1;
            line.Break = token.Type == TokenType::Space ? line.Cursor : line.Restart;
        }
        const Vector2 size = token.Size * _scale;
        const float offset = token.Offset * _scale;
        if (line.Width + size.x > static_cast<float>(_builder.Width) + WidthTolerance) {
            line.Overflowed = true;
            // In the last attempt a line with no room below it is filled to the edge, even within
            // a word. With height 40, lines of 20 and no spacing, the second line finds 60 and
            // does so.
            const float withNextLine = _totalHeight + (line.Top - line.Bottom) + _spacing.y + size.y - offset;
            if (_full && std::nearbyint(withNextLine) > static_cast<float>(_builder.Height)) line.Break = line.Cursor;
            return false;
        }
        line.Top = std::max(line.Top, offset + size.y);
        line.Bottom = std::min(line.Bottom, offset);
        if (size.x > 0) line.Width += (line.Width > 0 ? _spacing.x : 0) + size.x;
        if (token.Type == TokenType::Link && !HeldToNext(line.Cursor)) line.Break = line.Cursor + 1;
        return true;
    }

    // A line may break after a picture, unless a space at which no line breaks joins it to what follows: a price's
    // icon stays with its amount.
    bool HeldToNext(int index) const {
        return index + 1 < _tokens.Count() && _tokens[index + 1].Type == TokenType::Character &&
               _tokens[index + 1].Character == NoBreakSpace;
    }

    void Emit(int start, int end) {
        // Runs go in before the line token, so that the line start has their style too. This also
        // catches up on runs that began at a dropped space.
        EmitOptionsUpTo(start);
        _result.Add(TextToken{.Type = TokenType::Line, .Caret = start > 0 ? _tokens[start - 1].Caret : 0});
        for (int index = start; index < end; ++index) {
            EmitOptionsUpTo(index);
            _result.Add(_tokens[index]);
        }
    }

    // _nextOption only moves forward, so a run is copied once at most; this needs runs sorted by
    // Index.
    void EmitOptionsUpTo(int index) {
        for (; _nextOption < _tokens.Options.size() && _tokens.Options[_nextOption].Index <= index; ++_nextOption)
            _result.Add(_tokens.Options[_nextOption]);
    }

    const TextBuilder& _builder;
    const TextTokens& _tokens;
    TextTokens& _result;
    // Must be declared before _spacing, whose initialiser reads it.
    float _scale;
    Vector2 _spacing;
    bool _full;
    float _totalHeight = 0;
    std::size_t _nextOption = 0;
};

} // namespace

// Tries one size after another, down from FontSize, until all fits or the minimum is reached, and
// returns the size used. From 20 to 16 the scales are 1, 0.95, 0.9, 0.85 and 0.8. The result must
// not be the source itself, which Clear would empty.
int TextBuilder::ProcessText(const TextTokens& tokens, TextTokens& result, Vector2& printedSize, int minSize,
                             bool useEllipsis, bool wrapAlways) const {
    result.Clear();
    printedSize = {0, static_cast<float>(FontSize) * FontScale};
    // A FontSize below 1 has to stop here, since the scale is divided by it.
    if (tokens.Tokens.empty() || Width < 1 || Height < 1 || FontSize < 1) return FontSize;

    const int lineLimit = MaxLines < 1 ? Unlimit : MaxLines;
    for (int size = FontSize;; --size) {
        const float scale = static_cast<float>(size) / static_cast<float>(FontSize);
        result.Clear();
        if (ProcessText(tokens, result, size == minSize, scale, lineLimit, useEllipsis, wrapAlways) ||
            size <= std::max(minSize, 1)) {
            printedSize = ProcessedText(result, scale * FontScale);
            return size;
        }
    }
}

bool TextBuilder::ProcessText(const TextTokens& tokens, TextTokens& result, bool full, float scale, int maxLineCount,
                              bool useEllipsis, bool wrapAlways) const {
    LineBreaker breaker(*this, tokens, result, scale, full);
    const bool fits = breaker.Run(maxLineCount, wrapAlways);
    if (!fits && full && useEllipsis) breaker.AddEllipsis();
    return fits;
}

// Scales the tokens in place, so a second call would scale them twice. Each line has to open with
// a Line token, as Emit writes it, which receives the line's measures.
Vector2 TextBuilder::ProcessedText(TextTokens& tokens, float scale) const {
    Vector2 printed{};
    for (int index = 0; index < tokens.Count();) {
        TextToken& line = tokens[index++];
        float width = 0;
        float top = 0;
        float bottom = 0;
        for (; index < tokens.Count() && tokens[index].Type != TokenType::Line; ++index) {
            TextToken& token = tokens[index];
            token.Size *= scale;
            token.Offset *= scale;
            if (token.Size.x > 0) width += SpacingX * scale + token.Size.x;
            top = std::max(top, token.Offset + token.Size.y);
            bottom = std::min(bottom, token.Offset);
        }
        // An empty line takes the height of the last run's font: 20 at scale 0.8 gives 16.
        const int emptySize = tokens.Options.empty() ? FontSize : tokens.LastOption().FontSize;
        line.Size = {width, top > bottom ? top - bottom : static_cast<float>(emptySize) * scale};
        line.Offset = bottom;
        printed.x = std::max(printed.x, width);
        printed.y += line.Size.y + (printed.y > 0 ? SpacingY * scale : 0);
    }
    if (printed.y <= 0) printed.y = static_cast<float>(FontSize) * scale;
    return printed;
}

} // namespace Tarvish
