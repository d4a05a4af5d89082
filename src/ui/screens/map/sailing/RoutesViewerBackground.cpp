/*
 * Paints a sea chart sheet as layers of atlas quads, back to front, on each fill. OnFill reseeds
 * the generator, measures the rectangles and grid size, then hands over to the subclass, which
 * passes its layer switches and its own highlight routine to DrawLayers. Border and paper pieces
 * are cut at the row boundaries and tinted per band; the other layers use plain colours. The
 * layers share one generator, so the number and order of draws taken from it decide how the whole
 * sheet looks.
 */
#include "ui/screens/map/sailing/RoutesViewerBackground.h"

#include "engine/math/Scalar.h"
#include "ui/framework/effects/InheritedAlpha.h"
#include "ui/screens/map/sailing/ChartBorder.h"
#include "ui/toolkit/widgets/UISpriteManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tarvish {

DEFINE_COMPONENT(RoutesViewerBackground, _rowColors, _compasOffset, _waveDensity, _waveMinScale, _waveMaxScale,
                 _waveColor, _scatterDensity, _scatterMinScale, _scatterMaxScale);
DEFINE_COMPONENT(WorldRoutesBackground, _onCorner, _onSide, _onCenter, _onWave, _onScatter, _onCompass, _onGrids,
                 _onHighlight, _onGrunge, _hilightSize, _hilightRatio);
DEFINE_COMPONENT(UnstableRoutesBackground, _onCorner, _onSide, _onCenter, _onWave, _onScatter, _onCompass, _onGrids,
                 _onHighlight, _onGrunge, _gridCount);

using Sprites::Rotate;

namespace {

constexpr Color GridColor{0, 0, 0, 30.f / 255};
// Equals InnerPadding minus Padding, 30 - 8, so grid lines drawn past the inner rectangle end
// exactly on the edge of the outer one. Change the three together.
constexpr float GridOverhang = 22;
constexpr float HighlightAlpha = 0.4f;

std::uint32_t NextIdentity() {
    // Widgets are made in the same order on every run, so their numbers and so their sheets repeat.
    static std::uint32_t count = 0;
    // The count goes up before use, so the first widget gets the hash plus 7919 and the second the
    // hash plus 15838. Unsigned arithmetic wraps, which does no harm to a seed. Constructing
    // another sheet earlier shifts the seeds of those made after it.
    return ChartRandom::Hash("chart") + 7919 * ++count;
}

} // namespace

RoutesViewerBackground::RoutesViewerBackground() : _identity(NextIdentity()) {}

Vector2 RoutesViewerBackground::SpriteSize(const UISpriteData* sprite) {
    return sprite ? Vector2(sprite->FullSize()) : Vector2();
}

const UISpriteData* RoutesViewerBackground::FindSprite(std::string_view name) {
    auto* manager = UISpriteManager::Instance();
    return manager ? manager->GetSprite(name) : nullptr;
}

void RoutesViewerBackground::OnStart() {
    CustomFillSprite::OnStart();
    // The border is as thick as the first side sprite is tall, paddings included. If that sprite
    // is not found the thickness is 0.
    _borderSize = static_cast<int>(SpriteSize(FindSprite(SideSpriteSet[0])).y);
}

Color RoutesViewerBackground::Faded(Color color) const {
    color.a *= FinalAlpha();
    return color;
}

// The vertex count is taken before anything is written, so FinishFill knows where this widget's
// vertices begin. The generator must be seeded before any layer runs, because the layers
// dereference the optional. Without row colours the sheet stays blank, since there is no band to
// tint with.
void RoutesViewerBackground::OnFill(UIGeometry::Arguments& arguments) {
    const int offset = arguments.VertexCount();
    _random.emplace(_identity);
    CalcRect();
    if (!_rowColors.empty()) OnFillBackground(arguments);
    FinishFill(offset, arguments);
}

// The grid size comes last because both subclasses compute it from InnerRect. A 1000 by 600 widget
// gives an outer rectangle of 984 by 584 and an inner one of 940 by 540.
void RoutesViewerBackground::CalcRect() {
    const auto corners = LocalCorners();
    WidgetRect = Rect::FromCorners(Vector2(corners[0]), Vector2(corners[2]));
    OutterRect = {WidgetRect.X + Padding, WidgetRect.Y + Padding, WidgetRect.Width - 2 * Padding,
                  WidgetRect.Height - 2 * Padding};
    InnerRect = {WidgetRect.X + InnerPadding, WidgetRect.Y + InnerPadding, WidgetRect.Width - 2 * InnerPadding,
                 WidgetRect.Height - 2 * InnerPadding};
    GridSize = GetGridSize();
}

// Cuts the piece into one horizontal strip per band it touches, and draws each strip with the
// matching part of the sprite. With InnerRect.Y at -150, a grid size of 100 and three bands, a
// piece from y -180 to 20 touches bands 0 and 1: a strip of 130 with f 0 and g 0.65, then one of
// 70 with f 0.65 and g 0.35.
void RoutesViewerBackground::DrawBackgroundSprite(UIGeometry::Arguments& arguments, std::string_view name,
                                                  Vector2 position, Vector2 size, Rotate rotation) {
    const UISpriteData* sprite = FindSprite(name);
    const int bands = static_cast<int>(_rowColors.size());
    const float x = position.x, y = position.y, w = size.x, h = size.y;
    if (!sprite || w == 0 || h == 0 || bands == 0 || GridSize <= 0) return;
    // Clamping gives the border, which lies outside the inner rectangle, the tint of the nearest
    // band. In the example above, floor(-0.3) is -1 and becomes band 0.
    const int first = std::clamp(static_cast<int>(std::floor((y - InnerRect.Y) / GridSize)), 0, bands - 1);
    const int last = std::clamp(static_cast<int>(std::floor((y + h - InnerRect.Y) / GridSize)), 0, bands - 1);
    constexpr float Infinite = std::numeric_limits<float>::infinity();
    for (int band = first; band <= last; ++band) {
        // The first and last bands have no outer limit, so the parts of a piece beyond the inner
        // rectangle are still drawn.
        const float bottom = band == 0 ? -Infinite : InnerRect.Y + band * GridSize;
        const float top = band == bands - 1 ? Infinite : InnerRect.Y + (band + 1) * GridSize;
        const float b = std::max(bottom, y), d = std::min(top, y + h) - b;
        // A piece whose top lies exactly on a boundary also counts the band above it, where its
        // strip has no height.
        if (d <= 0) continue;
        const float f = (b - y) / h, g = d / h;
        DrawParam param{.Sprite = sprite, .Position = {x, b}, .Color = Faded(_rowColors[band])};
        // Position is the strip's lower left corner on the sheet, so each case takes as pivot the
        // sprite corner that lands there after the turn. For quarter turns the strip's height runs
        // along the sprite's width, hence the swapped size and the cut along x. At 180 and 270 the
        // sprite runs backwards, so the cut is measured from its far end: f 0.65 and g 0.35 start
        // at 0.
        switch (rotation) {
        case Rotate::Nothing:
            param.Size = {w, d}, param.Rect = {0, f, 1, g}, param.Pivot = {0, 0}, param.Angle = 0;
            break;
        case Rotate::Radial90:
            param.Size = {d, w}, param.Rect = {f, 0, g, 1}, param.Pivot = {0, 1}, param.Angle = 90;
            break;
        case Rotate::Radial180:
            param.Size = {w, d}, param.Rect = {0, 1 - f - g, 1, g}, param.Pivot = {1, 1}, param.Angle = 180;
            break;
        case Rotate::Radial270:
            param.Size = {d, w}, param.Rect = {1 - f - g, 0, g, 1}, param.Pivot = {1, 0}, param.Angle = 270;
            break;
        }
        DrawSprite(arguments, param);
    }
}

// The returned function holds a reference to the arguments, so it must not outlive the fill that
// made it.
ChartBorder::DrawPiece RoutesViewerBackground::Tinted(UIGeometry::Arguments& arguments) {
    return [this, &arguments](std::string_view name, Vector2 position, Vector2 size, Sprites::Rotate rotation) {
        DrawBackgroundSprite(arguments, name, position, size, rotation);
    };
}

void RoutesViewerBackground::DrawCorner(UIGeometry::Arguments& arguments) {
    ChartBorder::DrawCorner(WidgetRect, static_cast<float>(_borderSize), Tinted(arguments));
}

void RoutesViewerBackground::DrawSide(UIGeometry::Arguments& arguments) {
    ChartBorder::DrawSide(WidgetRect, static_cast<float>(_borderSize), *_random, Tinted(arguments));
}

void RoutesViewerBackground::DrawCenter(UIGeometry::Arguments& arguments) {
    ChartBorder::DrawCenter(WidgetRect, static_cast<float>(_borderSize), Tinted(arguments));
}

// Density is marks per unit of area of the outer rectangle, while positions fall within the inner
// one. The total is shared equally among the sprites and the remainder dropped: 11 marks over 5
// sprites gives 2 of each, 10 in all.
void RoutesViewerBackground::DrawMarks(UIGeometry::Arguments& arguments, std::span<const std::string_view> set,
                                       float density, float minScale, float maxScale, Color color, bool turned) {
    const auto total = static_cast<int>(std::ceil(OutterRect.Width * OutterRect.Height * density));
    const int count = total / static_cast<int>(set.size());
    for (const std::string_view name : set) {
        const UISpriteData* sprite = FindSprite(name);
        for (int index = 0; index < count; ++index) {
            const float r1 = _random->FractionF(), r2 = _random->FractionF(), r3 = _random->FractionF();
            // An angle is drawn from the generator just for turned marks, so changing that flag
            // for a layer also alters every random choice after it.
            const float angle = turned ? static_cast<float>(_random->Whole(360)) : 0;
            DrawSprite(arguments,
                       {.Sprite = sprite,
                        .Position = {InnerRect.X + InnerRect.Width * r1, InnerRect.Y + InnerRect.Height * r2},
                        .Size = SpriteSize(sprite) * (minScale + r3 * (maxScale - minScale)),
                        .Color = Faded(color),
                        .Angle = angle});
        }
    }
}

void RoutesViewerBackground::DrawWave(UIGeometry::Arguments& arguments) {
    DrawMarks(arguments, WaveSpriteSet, _waveDensity, _waveMinScale, _waveMaxScale, _waveColor, false);
}

void RoutesViewerBackground::DrawScatter(UIGeometry::Arguments& arguments) {
    DrawMarks(arguments, ScatterSpriteSet, _scatterDensity, _scatterMinScale, _scatterMaxScale, Colors::White, true);
}

// Hangs from the top left corner of the inner rectangle, moved by the offset. It takes nothing
// from the generator, so switching the compass leaves the other layers as they were.
void RoutesViewerBackground::DrawCompass(UIGeometry::Arguments& arguments) {
    const UISpriteData* compass = FindSprite(MapCompass);
    if (!compass) return;
    DrawSprite(arguments, {.Sprite = compass,
                           .Position = Vector2(InnerRect.X, InnerRect.YMax()) + _compasOffset,
                           .Size = SpriteSize(compass),
                           .Color = Faded(Colors::White),
                           .Pivot = {0, 1}});
}

void RoutesViewerBackground::DrawGrids(UIGeometry::Arguments& arguments) {
    const UISpriteData* white = FindSprite(WhiteSprite);
    // A grid size of zero would keep the loops below from ever advancing.
    if (!white || GridSize <= 0) return;
    const Vector2 offset = GridOffset();
    for (float y = offset.y; y < InnerRect.Height - 1; y += GridSize) {
        // A line on the inner rectangle's own edge is left out; the loop's limit does the same at
        // the far side.
        if (y <= 0) continue;
        DrawSprite(arguments, {.Sprite = white,
                               .Position = {InnerRect.X - GridOverhang, InnerRect.Y + y},
                               .Size = {InnerRect.Width + 2 * GridOverhang, 1},
                               .Color = Faded(GridColor),
                               .Pivot = {0, 0}});
    }
    for (float x = offset.x; x < InnerRect.Width - 1; x += GridSize) {
        if (x <= 0) continue;
        DrawSprite(arguments, {.Sprite = white,
                               .Position = {InnerRect.X + x, InnerRect.Y - GridOverhang},
                               .Size = {1, InnerRect.Height + 2 * GridOverhang},
                               .Color = Faded(GridColor),
                               .Pivot = {0, 0}});
    }
}

// Four copies of one sprite meet at the position, mirrored by the signs of their sizes and
// alternating white and black, with an ink blot on top where they meet.
void RoutesViewerBackground::DrawHighlight(UIGeometry::Arguments& arguments, Vector2 position, Vector2 size) {
    const UISpriteData* highlight = FindSprite(MapHighlight);
    // Limits the signed size so that the quarter's far corner stays within the outer rectangle. A
    // leftward size of -150 from a point 122 right of the edge becomes -122.
    const auto clamped = [&](Vector2 s) {
        return Vector2(std::clamp(s.x, OutterRect.X - position.x, OutterRect.XMax() - position.x),
                       std::clamp(s.y, OutterRect.Y - position.y, OutterRect.YMax() - position.y));
    };
    const std::pair<Vector2, Color> quarters[] = {{{size.x, size.y}, Colors::White},
                                                  {{size.x, -size.y}, Colors::Black},
                                                  {{-size.x, -size.y}, Colors::White},
                                                  {{-size.x, size.y}, Colors::Black}};
    for (const auto& [quarter, colour] : quarters) {
        DrawSprite(arguments, {.Sprite = highlight,
                               .Position = position,
                               .Size = clamped(quarter),
                               .Color = Faded(colour.WithAlpha(HighlightAlpha)),
                               .Pivot = {0, 0}});
    }
    const UISpriteData* blot = FindSprite(MapCrossBlotSet[_random->Whole(1)]);
    if (blot)
        DrawSprite(arguments,
                   {.Sprite = blot, .Position = position, .Size = SpriteSize(blot), .Color = Faded(Colors::White)});
}

// Stains the four corners first, then the bottom and top edges between them, then the middle.
// Corner pieces keep their sprite's width but stretch to half the sheet's height, so two of them
// fill each side.
void RoutesViewerBackground::DrawGrunge(UIGeometry::Arguments& arguments) {
    const Rect o = OutterRect;
    Rect m = o;
    float mMin = m.X, mMax = m.XMax();
    const auto corner = [&](Vector2 position, float signX, float signY, bool left) {
        const UISpriteData* sprite = FindSprite(GrungeBigSet[_random->Whole(2)]);
        if (!sprite) return;
        const float w = SpriteSize(sprite).x, h = o.Height / 2;
        DrawSprite(arguments, {.Sprite = sprite,
                               .Position = position,
                               .Size = {signX * w, signY * h},
                               .Color = Faded(Colors::White),
                               .Pivot = {0, 0}});
        // The middle area narrows to the widest piece drawn on each side, since the two corners of
        // a side may pick sprites of different widths.
        if (left)
            mMin = std::max(mMin, o.X + w);
        else
            mMax = std::min(mMax, o.XMax() - w);
    };
    corner({o.X, o.Y}, 1, 1, true);
    corner({o.X, o.YMax()}, 1, -1, true);
    corner({o.XMax(), o.YMax()}, -1, -1, false);
    corner({o.XMax(), o.Y}, -1, 1, false);
    m.X = mMin;
    m.Width = mMax - mMin;
    // On a narrow sheet the corner pieces can meet, which leaves no room for further stains.
    if (m.Width <= 0) return;

    for (const bool top : {false, true}) {
        const float y = top ? m.YMax() : m.Y;
        // Each edge starts after a random gap below 100 and leaves another after every stain. The
        // row ends at the first sprite picked that no longer fits, even if the other would.
        float e = _random->FractionF() * 100;
        while (true) {
            const UISpriteData* sprite = FindSprite(GrungeSmallSet[_random->Whole(2)]);
            if (!sprite) break;
            const Vector2 s = SpriteSize(sprite);
            if (e + s.x > m.Width) break;
            // A flipped stain starts from its right end with a negative width, so it covers the
            // same span and the advance of e holds for both.
            const bool flip = _random->Whole(2) == 1;
            DrawSprite(arguments, {.Sprite = sprite,
                                   .Position = {m.X + e + (flip ? s.x : 0), y},
                                   .Size = {flip ? -s.x : s.x, top ? -s.y : s.y},
                                   .Color = Faded(Colors::White),
                                   .Pivot = {0, 0}});
            e += s.x + _random->FractionF() * 100;
        }
    }

    const UISpriteData* middle = FindSprite(CenterGrunge);
    if (!middle) return;
    const Vector2 s = SpriteSize(middle);
    if (s.x <= 0 || s.y <= 0) return;
    // Enough stains to cover the middle once by area, rounded up: 600 by 300 with a 200 by 100
    // sprite gives 9. Random places and scales from 0.7 to 1.1 make them overlap and leave gaps.
    const auto count = static_cast<int>(std::ceil(m.Width * m.Height / (s.x * s.y)));
    for (int index = 0; index < count; ++index) {
        const float r1 = _random->FractionF(), r2 = _random->FractionF(), r3 = _random->FractionF(),
                    r4 = _random->FractionF();
        DrawSprite(arguments, {.Sprite = middle,
                               .Position = {m.X + m.Width * r1, m.Y + m.Height * r2},
                               .Size = s * (0.7f + 0.4f * r3),
                               .Color = Faded(Colors::White),
                               .Angle = 360 * r4});
    }
}

// Later layers cover earlier ones. Corner, centre, compass and grids use no random numbers;
// switching any of the others changes the random choices of the layers after it.
void RoutesViewerBackground::DrawLayers(UIGeometry::Arguments& arguments, const Layers& on,
                                        const std::function<void(UIGeometry::Arguments&)>& highlights) {
    if (on.Corner) DrawCorner(arguments);
    if (on.Side) DrawSide(arguments);
    if (on.Center) DrawCenter(arguments);
    if (on.Wave) DrawWave(arguments);
    if (on.Scatter) DrawScatter(arguments);
    if (on.Compass) DrawCompass(arguments);
    if (on.Grids) DrawGrids(arguments);
    if (highlights) highlights(arguments);
    if (on.Grunge) DrawGrunge(arguments);
}

// ---- The world chart's sheet ----

float WorldRoutesBackground::GetGridSize() {
    // Dividing the inner height by the number of row colours makes the tinted bands fill it
    // exactly, with the grid lines on their boundaries.
    return _rowColors.empty() ? 0 : InnerRect.Height / static_cast<float>(_rowColors.size());
}

void WorldRoutesBackground::OnFillBackground(UIGeometry::Arguments& arguments) {
    // The switches are matched to Layers by position and all are bool, so a swapped pair would
    // compile unnoticed.
    DrawLayers(arguments, {_onCorner, _onSide, _onCenter, _onWave, _onScatter, _onCompass, _onGrids, _onGrunge},
               _onHighlight ? [this](UIGeometry::Arguments& quads) {
                   if (GridSize <= 0) return;
                   // Size and ratio count as at least 1. With a grid size of 50, a size of 2 and a
                   // ratio of 1.5, centres stand every 100 along the middle and each highlight
                   // reaches 150 to either side, so neighbours overlap.
                   const float step = GridSize * std::max(1.f, _hilightSize);
                   const Vector2 size(step * std::max(1.f, _hilightRatio), OutterRect.Height / 2);
                   for (float c = step; c <= InnerRect.Width; c += step)
                       DrawHighlight(quads, {InnerRect.X + c, OutterRect.Y + OutterRect.Height / 2}, size);
               } : std::function<void(UIGeometry::Arguments&)>());
}

// ---- An archipelago chart's sheet ----

void UnstableRoutesBackground::SetCompass(bool on) {
    // Asks for a new fill just when the value really changes.
    if (std::exchange(_onCompass, on) != on) MarkAsChanged();
}

// Also sets the grid offset, which DrawGrids reads later in the same fill. The cell size follows
// the grid count and not the row colours, so with fewer colours than cells the last colour covers
// the rest.
float UnstableRoutesBackground::GetGridSize() {
    const float g = InnerRect.Height / std::max(1.f, _gridCount);
    if (g <= 0) return 0;
    // The remainder of half the size puts one line through the middle: a width of 520 with cells
    // of 50 gives 10, and five cells further is 260.
    _gridOffset = {std::fmod(InnerRect.Width / 2, g), std::fmod(InnerRect.Height / 2, g)};
    return g;
}

// One highlight centred on the sheet, each quarter reaching to a corner of the outer rectangle.
void UnstableRoutesBackground::OnFillBackground(UIGeometry::Arguments& arguments) {
    DrawLayers(
        arguments, {_onCorner, _onSide, _onCenter, _onWave, _onScatter, _onCompass, _onGrids, _onGrunge},
        _onHighlight
            ? [this](
                  UIGeometry::Arguments& quads) { DrawHighlight(quads, OutterRect.Center(), OutterRect.Size() / 2.f); }
            : std::function<void(UIGeometry::Arguments&)>());
}

} // namespace Tarvish
