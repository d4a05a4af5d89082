// A text as the layout engine sees it: characters, spaces, line starts and inline objects, with their style runs.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace Tarvish {

/// Receives the place that the layout has reserved for an inline object.
class ITextRectLayout {
public:
    virtual ~ITextRectLayout() = default;
    /// `leftBottom` is measured from the text's top-left corner; add the label's font offset for its local space.
    virtual void Set(Vector2 leftBottom, Vector2 size, const Color& color) = 0;
};

enum class TokenType { Line, Character, Space, Link };

struct TextToken {
    TokenType Type = TokenType::Line;
    Vector2 Size{};
    /// Height of the token's bottom above the line's reference line; for a measured line, its lowest offset.
    float Offset = 0;
    /// The token stands on a line of its own.
    bool IsSingle = false;
    char32_t Character = 0;
    /// Lives in the label that made the token, which parses again before it drops one.
    ITextRectLayout* Link = nullptr;
    /// The caret position, in code points of the source text, at the token's right edge.
    int Caret = 0;

    bool IsLineSeperator() const { return Type == TokenType::Space || Character == U'-'; }
};

struct TextEffects {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    bool Sub = false;
    bool Sup = false;
    bool IgnoreColor = false;
};

/// A style run: in force from the token at `Index` until the next run.
struct TextOption {
    int Index = 0;
    int FontSize = 0;
    float Alignment = 0;
    Tarvish::Color Color{0, 0, 0, 0};
    TextEffects Effects;
};

struct TextTokens {
    std::vector<TextToken> Tokens;
    std::vector<TextOption> Options;

    TextToken& operator[](int index) { return Tokens[static_cast<std::size_t>(index)]; }
    const TextToken& operator[](int index) const { return Tokens[static_cast<std::size_t>(index)]; }
    int Count() const { return static_cast<int>(Tokens.size()); }
    bool IsEmpty() const { return Tokens.empty() && Options.empty(); }
    bool IsValid() const { return !Tokens.empty() && !Options.empty(); }
    const TextOption& LastOption() const { return Options.back(); }

    void Clear();
    void Add(const TextToken& token) { Tokens.push_back(token); }
    /// Starts a run at the next token, replacing one that would be empty.
    void Add(TextOption option);
    /// Line tokens read as line feeds, inline objects as spaces.
    std::string ToRawText() const;
};

} // namespace Tarvish
