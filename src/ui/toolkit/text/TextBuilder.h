// The text layout engine: tokenises marked-up text, breaks it into lines, and makes its glyph quads and caret.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Enum.h"
#include "ui/toolkit/text/TextTokens.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Tarvish {

class Font;

ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic);

/// A glyph's box, measured from the pen and the baseline in interface units, and its place in the font's texture.
struct GlyphInfo {
    Vector2 Min{};
    Vector2 Max{};
    Vector2 UvMin{};
    Vector2 UvMax{};
    float Advance = 0;
};

/// A builder is a plain value: fill in its settings, use it and let it go.
class TextBuilder {
public:
    using TextTokens = Tarvish::TextTokens;
    /// Offered every position before the bracket tags are. When it consumes text it moves the byte index past it, may
    /// append tokens, and returns true.
    using TextParseDelegate = std::function<bool(std::string_view, std::size_t&, const TextBuilder&, TextTokens&)>;

    enum class Case { Unchanged, Upper, Lower };

    /// Where Build appends its quads.
    struct Buffers {
        std::vector<Vector3>& Verts;
        std::vector<Vector2>& Uvs;
        std::vector<Color>& Cols;
    };

    static constexpr int Unlimit = 1'000'000;
    /// Scale of subscript and superscript.
    static constexpr float SizeShrinkage = 0.75f;
    /// In a language that separates its words by spaces, a text shrinks rather than splits a word.
    static inline bool WrapBySeperatorOnly = false;

    std::shared_ptr<Tarvish::Font> Font;
    int FontSize = 16;
    /// 1 while parsing and laying out; the size that ProcessText chose, divided by FontSize, while building.
    float FontScale = 1;
    /// Screen pixels to an interface unit. Glyphs are rendered and placed on that grid, which keeps them crisp.
    float PixelDensity = 1;
    Tarvish::FontStyle FontStyle = FontStyle::Normal;
    /// Applies to the characters shown and never to tags.
    Case LetterCase = Case::Unchanged;
    /// 0 left, 0.5 centre, 1 right.
    float Alignment = 0;
    int Width = Unlimit;
    int Height = Unlimit;
    int MaxLines = 0;
    bool Gradient = false;
    Color GradientBottom = Colors::White;
    Color GradientTop = Colors::White;
    /// Bracket tags and the parse hook are interpreted.
    bool Encoding = false;
    float SpacingX = 0;
    float SpacingY = 0;
    bool Premultiply = false;

    /// Works out the baseline; call it once the font and its size are set.
    void Update();
    float Baseline() const { return _baseline; }
    /// The glyph at `size` times FontScale.
    std::optional<GlyphInfo> GetGlyph(char32_t character, int size) const;

    void ParseText(std::string_view text, TextTokens& result, const TextParseDelegate& parser = {}) const;

    /// Lays the tokens out, shrinking the font down to `minSize` until they fit. Returns the font size used.
    int ProcessText(const TextTokens& tokens, TextTokens& result, Vector2& printedSize, int minSize, bool useEllipsis,
                    bool wrapAlways) const;
    /// One attempt at one scale; `full` marks the last one. True when everything fitted.
    bool ProcessText(const TextTokens& tokens, TextTokens& result, bool full, float scale, int maxLineCount,
                     bool useEllipsis, bool wrapAlways) const;
    /// Scales and measures laid-out tokens in place; returns their printed size.
    Vector2 ProcessedText(TextTokens& tokens, float scale) const;

    /// Places the inline objects of laid-out tokens and, given buffers, appends their glyphs and bars. The text hangs
    /// from its top-left corner at the origin.
    void Build(const TextTokens& tokens, const Color& color, float width, const Buffers* buffers = nullptr) const;
    /// Appends the caret's rectangle (at `end`) and those of the selection; positions count code points.
    void PrintCaretAndSelection(int width, const TextTokens& tokens, int start, int end, std::vector<Vector3>* caret,
                                std::vector<Vector3>* highlight) const;
    /// Appends one point for every place at which the caret can stand, and that place.
    void PrintApproximateCharacterPositions(int width, const TextTokens& tokens, std::vector<Vector3>& points,
                                            std::vector<int>& indices) const;
    /// How many leading code points must go for the rest of a plain text to fit the width.
    int CalculateOffsetToFit(std::string_view text) const;
    std::string_view GetEndOfLineThatFits(std::string_view text) const;

private:
    /// Height of the baseline within a line, as a fraction of it.
    float _baseline = 0;
};

} // namespace Tarvish
