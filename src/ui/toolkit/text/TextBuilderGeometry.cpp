// Glyph quads, bars, inline objects, the caret and the selection of a laid-out text.
#include "ui/toolkit/text/TextBuilder.h"

#include "engine/math/Scalar.h"
#include "ui/toolkit/ToolkitMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace Tarvish {
namespace {

// Bold draws the same glyph four times, each shifted by a quarter of a unit in one direction, so
// it takes four times the vertices.
const std::array BoldOffset{Vector2(-0.25f, 0), Vector2(0.25f, 0), Vector2(0, -0.25f), Vector2(0, 0.25f)};
const std::array NoOffset{Vector2(0)};
constexpr float ItalicShear = 0.1f;
constexpr float SuperscriptRise = 0.25f;
constexpr float CaretHalfWidth = 1;

// Writes the quads of single characters.
class GlyphPrinter {
public:
    // Keeps references only: the builder and the buffers must outlive the printer.
    GlyphPrinter(const TextBuilder& builder, const TextBuilder::Buffers& buffers) : _builder(builder), _out(buffers) {}

    void Print(const TextToken& token, const TextOption& run, const Color& color, Vector2 pen) const {
        const TextEffects& effects = run.Effects;
        const bool small = effects.Sub || effects.Sup;
        if (auto glyph = _builder.GetGlyph(token.Character, run.FontSize)) {
            const float rise = effects.Sup ? RunHeight(run) * SuperscriptRise : 0;
            const float shrink = small ? TextBuilder::SizeShrinkage : 1;
            // Shrinks towards the baseline first and lifts afterwards, so the rise itself isn't
            // shrunk. At size 20 a superscript rises by 5 units; a subscript stays on the baseline
            // and is just smaller.
            glyph->Min = glyph->Min * shrink + Vector2(0, rise);
            glyph->Max = glyph->Max * shrink + Vector2(0, rise);
            // Snaps only this copy of the pen. The caller's pen keeps its fraction, so rounding
            // doesn't add up along a line. The shear moves the top right and the bottom left: a
            // glyph 10 high leans by 1 unit each way.
            AddQuad(*glyph, Snap(pen), effects.Italic ? ItalicShear * (glyph->Max.y - glyph->Min.y) : 0, run, color);
        }
    }

    /// An underline or a strike through, from the pen over that width.
    void PrintBar(const TextOption& run, const Color& color, Vector2 pen, float width) const {
        // A run with both effects gets the strike through alone.
        const bool strike = run.Effects.Strikethrough;
        // Takes the builder's font size, not the run's, so bars keep one thickness and height
        // across runs of different sizes.
        auto bar = _builder.GetGlyph(strike ? U'-' : U'_', _builder.FontSize);
        if (!bar) return;
        const float shrink = strike ? TextBuilder::SizeShrinkage : 1;
        const Vector2 origin = Snap(pen);
        // Gives back what snapping took: with the pen at 10.3 and the origin at 10, the bar starts
        // 0.3 to the right. It thus covers exactly the given width.
        bar->Min = {pen.x - origin.x, bar->Min.y * shrink};
        bar->Max = {bar->Min.x + width, bar->Max.y * shrink};
        // Samples one column in the middle of the glyph, so that stretching the bar to any length
        // doesn't smear the glyph's ends.
        bar->UvMin.x = bar->UvMax.x = (bar->UvMin.x + bar->UvMax.x) / 2;
        AddQuad(*bar, origin, 0, run, color);
    }

private:
    void AddQuad(const GlyphInfo& glyph, Vector2 origin, float shear, const TextOption& run, const Color& color) const {
        const Color upper = Shade(color, glyph.Max.y, run);
        const Color lower = Shade(color, glyph.Min.y, run);
        for (const Vector2& offset : run.Effects.Bold ? std::span<const Vector2>(BoldOffset) : NoOffset) {
            const Vector2 min = origin + offset + glyph.Min;
            const Vector2 max = origin + offset + glyph.Max;
            // Corners run top left, bottom left, bottom right, top right. Texture coordinates and
            // colours below follow the same order, and each quad adds four entries to all three
            // buffers, which keeps their indices in step.
            _out.Verts.insert(_out.Verts.end(), {{min.x + shear, max.y, 0},
                                                 {min.x - shear, min.y, 0},
                                                 {max.x - shear, min.y, 0},
                                                 {max.x + shear, max.y, 0}});
            _out.Uvs.insert(_out.Uvs.end(),
                            {{glyph.UvMin.x, glyph.UvMax.y}, glyph.UvMin, {glyph.UvMax.x, glyph.UvMin.y}, glyph.UvMax});
            _out.Cols.insert(_out.Cols.end(), {upper, lower, lower, upper});
        }
    }

    // The gradient runs from the bottom of the run's line to its top.
    Color Shade(const Color& color, float aboveBaseline, const TextOption& run) const {
        if (!_builder.Gradient) return color;
        // With the baseline at 0.3 and a point 10 above it in a run 20 high, this gives 0.3 + 0.5
        // = 0.8 of the way to the top colour. The clamp covers glyphs that stick out of the line.
        const float height = std::clamp(_builder.Baseline() + aboveBaseline / RunHeight(run), 0.f, 1.f);
        return color * Lerp(_builder.GradientBottom, _builder.GradientTop, height);
    }

    float RunHeight(const TextOption& run) const { return static_cast<float>(run.FontSize) * _builder.FontScale; }
    Vector2 Snap(Vector2 point) const { return ToolkitMath::SnapToPixel(point, _builder.PixelDensity); }

    const TextBuilder& _builder;
    const TextBuilder::Buffers& _out;
};

// A place at which the caret can stand: the bottom of its line, and the line's height.
struct CaretStop {
    int Caret = 0;
    Vector2 Position{};
    float Height = 0;
    bool StartsLine = false;
};

// Walks the tokens as Build does, and its spacing and advances must match Build's, or the caret
// would stand beside the glyphs. A line token yields the stop at the line's start; other tokens
// yield the stop after themselves.
std::vector<CaretStop> CaretStops(const TextBuilder& builder, int width, const TextTokens& tokens) {
    std::vector<CaretStop> stops;
    Vector2 pen{};
    float height = 0;
    for (const TextToken& token : tokens.Tokens) {
        if (token.Type == TokenType::Line) {
            if (pen.y < 0) pen.y -= builder.SpacingY * builder.FontScale;
            height = token.Size.y;
            pen = {(static_cast<float>(width) - token.Size.x) * builder.Alignment, pen.y - height};
        } else {
            pen.x += builder.SpacingX * builder.FontScale + token.Size.x;
        }
        stops.push_back({token.Caret, pen, height, token.Type == TokenType::Line});
    }
    return stops;
}

void AddRectangle(std::vector<Vector3>& corners, const CaretStop& stop, float left, float right) {
    const float bottom = stop.Position.y;
    const float top = bottom + stop.Height;
    corners.insert(corners.end(), {{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}});
}

// Adds one rectangle per line, from the first to the last stop within the range, both ends
// included. A line with a single such stop gets none, so an empty selection draws nothing.
void AddSelection(std::vector<Vector3>& corners, std::span<const CaretStop> stops, int from, int to) {
    const CaretStop* first = nullptr;
    const CaretStop* last = nullptr;
    const auto closeLine = [&] {
        if (first && first != last) AddRectangle(corners, *first, first->Position.x, last->Position.x);
        first = last = nullptr;
    };
    for (const CaretStop& stop : stops) {
        // Closes the old line before looking at the new stop; otherwise a rectangle would span two
        // lines.
        if (stop.StartsLine) closeLine();
        if (stop.Caret < from || stop.Caret > to) continue;
        if (!first) first = &stop;
        last = &stop;
    }
    // No further line token follows the last line, so it is closed here.
    closeLine();
}

// The bar under, or through, the characters of one word of one run: drawn once, from its first character to its
// last, so that it runs on under the letter spacing; a space gets no bar, so a phrase is underlined word by word.
class BarRun {
public:
    explicit BarRun(const GlyphPrinter& printer) : _printer(printer) {}

    void Add(const TextToken& token, const TextOption& run, const Color& color, Vector2 pen) {
        if (!run.Effects.Underline && !run.Effects.Strikethrough) return End();
        if (!_open) {
            _open = true;
            // Kept as a copy, because Build has already moved on to the next run when it ends the
            // bar.
            _run = run;
            _color = color;
            _start = pen;
        }
        // Leaves out the letter spacing after this character, so the bar doesn't run past the end
        // of a word.
        _end = pen.x + token.Size.x;
    }
    void End() {
        // Clears the flag while testing it, so ending a bar twice draws it once.
        if (std::exchange(_open, false)) _printer.PrintBar(_run, _color, _start, _end - _start.x);
    }

private:
    const GlyphPrinter& _printer;
    bool _open = false;
    TextOption _run;
    Color _color;
    Vector2 _start{};
    float _end = 0;
};

} // namespace

// Moves the pen through the tokens, downwards from y = 0 into negative values. Without buffers
// nothing is drawn, but the inline objects still get their places.
void TextBuilder::Build(const TextTokens& tokens, const Color& color, float width, const Buffers* buffers) const {
    if (!tokens.IsValid()) return;
    auto nextRun = tokens.Options.begin();
    TextOption run = *nextRun;
    Vector2 pen{};
    float referenceLine = 0;
    float baseline = 0;

    std::optional<GlyphPrinter> printer;
    std::optional<BarRun> bar;
    // The bar refers to the printer, which is therefore declared first and destroyed last.
    if (buffers) bar.emplace(printer.emplace(*this, *buffers));
    for (int index = 0; index < tokens.Count(); ++index) {
        // Switches runs before the token is handled, so a line break already uses the alignment of
        // the run that starts at it.
        if (nextRun != tokens.Options.end() && nextRun->Index == index) {
            run = *nextRun++;
            if (bar) bar->End();
        }
        const TextToken& token = tokens[index];
        if (bar && token.Type != TokenType::Character) bar->End();
        if (token.Type == TokenType::Line) {
            // A negative offset puts the reference line above the line's bottom. At height 30 and
            // offset -6 it lies 24 below the top; with a baseline of 0.25 the letters then stand 6
            // above it.
            const float aboveReference = token.Size.y + std::min(token.Offset, 0.f);
            if (pen.y < 0) pen.y -= SpacingY * FontScale;
            referenceLine = pen.y - aboveReference;
            baseline = referenceLine + aboveReference * _baseline;
            pen = {(width - token.Size.x) * run.Alignment, pen.y - token.Size.y};
            continue;
        }

        Color tinted = run.Effects.IgnoreColor ? run.Color : run.Color * color;
        if (token.Type == TokenType::Link && token.Link) {
            // An inline widget is a child of the label, whose alpha it takes anyway.
            tinted.a = run.Color.a;
            // Offsets of inline objects count from the reference line, those of characters from
            // the baseline.
            token.Link->Set({pen.x, referenceLine + token.Offset}, token.Size, tinted);
        } else if (token.Type == TokenType::Character && printer) {
            // The label's alpha applies even where its colour is ignored, so such text still fades
            // with the label.
            tinted.a = run.Color.a * color.a;
            printer->Print(token, run, tinted, {pen.x, baseline + token.Offset});
            bar->Add(token, run, tinted, {pen.x, baseline + token.Offset});
        }
        pen.x += SpacingX * FontScale + token.Size.x;
    }
    if (bar) bar->End();
}

void TextBuilder::PrintCaretAndSelection(int width, const TextTokens& tokens, int start, int end,
                                         std::vector<Vector3>* caret, std::vector<Vector3>* highlight) const {
    std::vector<CaretStop> stops = CaretStops(*this, width, tokens);
    // Without tokens the caret still needs a place: one line of the plain font size, aligned like
    // the text.
    if (stops.empty()) {
        const float height = static_cast<float>(FontSize) * FontScale;
        stops.push_back({.Position = {static_cast<float>(width) * Alignment, -height}, .Height = height});
    }
    // `end` is where the caret stands and may lie before `start`, so the two are sorted for the
    // selection.
    if (highlight) AddSelection(*highlight, stops, std::min(start, end), std::max(start, end));
    if (!caret) return;
    // Not every position has a stop, for example one inside a tag; the caret then takes the next
    // stop, or the last one when none follows.
    const auto found = std::ranges::find_if(stops, [end](const CaretStop& stop) { return stop.Caret >= end; });
    const CaretStop& stop = found == stops.end() ? stops.back() : *found;
    AddRectangle(*caret, stop, stop.Position.x - CaretHalfWidth, stop.Position.x + CaretHalfWidth);
}

void TextBuilder::PrintApproximateCharacterPositions(int width, const TextTokens& tokens, std::vector<Vector3>& points,
                                                     std::vector<int>& indices) const {
    for (const CaretStop& stop : CaretStops(*this, width, tokens)) {
        // Uses the middle of the line's height, so that a search by vertical distance picks the
        // line around the pointer and not the one whose bottom is nearest.
        points.emplace_back(stop.Position.x, stop.Position.y + stop.Height / 2, 0);
        indices.push_back(stop.Caret);
    }
}

} // namespace Tarvish
