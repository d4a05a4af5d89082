/*
 * Draws the white sea shapes and their surf as sprite quads computed from the widget's current
 * rectangle. Each class looks up its sprites once in OnStart, after the base class has started,
 * and keeps the pointers for OnFill. Every OnFill notes the vertex count before adding quads and
 * hands it to FinishFill at the end, even when nothing was drawn. Neighbouring quads share their
 * edge coordinates, so moving a corner of one means moving the matching corner of the other.
 */
#include "ui/screens/map/sailing/WaveSprites.h"

#include "ui/screens/map/sailing/RoutesViewerBackground.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(StableRoutesWaveSprite);
DEFINE_COMPONENT(ExpertStableAreaWaveSprite, _lean, _leanMargin);
DEFINE_COMPONENT(UnstableRoutesWaveSprite, _lean);

namespace {

const UISpriteData* Find(std::string_view name) {
    return RoutesViewerBackground::FindSprite(name);
}

float SpriteWidth(const UISpriteData* sprite) {
    return RoutesViewerBackground::SpriteSize(sprite).x;
}

// Opposite corners are enough for the rectangle: 0 is the bottom left and 2 the top right, with y
// growing upwards.
Rect WidgetRect(const UIWidget& widget) {
    const auto corners = widget.LocalCorners();
    return Rect::FromCorners(Vector2(corners[0]), Vector2(corners[2]));
}

float Tangent(float degrees) {
    return std::tan(glm::radians(degrees));
}

} // namespace

// ---- The fixed shape ----

Vector3 StableRoutesWaveSprite::GetPosition(const Rect& rect, Vector2 fraction) {
    // Fractions run from (0, 0) at the minimum corner to (1, 1) at the maximum: in a 400 by 200
    // rectangle at the origin, (0.35, 0.73) lands at (140, 146).
    return {rect.Min() + rect.Size() * fraction, 0};
}

void StableRoutesWaveSprite::OnStart() {
    CustomFillSprite::OnStart();
    _white = Find(WhiteSprite);
    _wave0 = Find(WaveSpriteSet[0]);
    _wave1 = Find(WaveSpriteSet[1]);
}

void StableRoutesWaveSprite::DrawWave(UIGeometry::Arguments& arguments, const UISpriteData* sprite, const Rect& rect,
                                      const std::array<Vector2, 4>& fractions, const Tarvish::Rect& crop) {
    std::array<Vector2, 4> corners;
    for (std::size_t index = 0; index < 4; ++index) corners[index] = Vector2(GetPosition(rect, fractions[index]));
    DrawSprite(arguments, sprite, corners, Colors::White, crop);
}

void StableRoutesWaveSprite::OnFill(UIGeometry::Arguments& arguments) {
    const int offset = arguments.VertexCount();
    const Rect r = WidgetRect(*this);
    // Crops are fractions of the sprite, given as x, y, width and height. The last one starts at
    // 0.3 and spans 0.7, so it reaches exactly to 1.
    const Rect whole{0, 0, 1, 1}, upper{0, 0, 1, 0.28f}, lower{0, 0.3f, 1, 0.7f};
    // Listing the right-hand corners first mirrors the sprite, so the same surf serves both the
    // left and the right side.
    DrawWave(arguments, _wave1, r, {{{0.35f, 0.73f}, {0.35f, 0.93f}, {0.2f, 0.93f}, {0.2f, 0.73f}}}, upper);
    DrawWave(arguments, _wave0, r, {{{0.33f, 0.93f}, {0.62f, 0.93f}, {0.62f, 1}, {0.33f, 1}}}, whole);
    DrawWave(arguments, _wave1, r, {{{0.6f, 0.73f}, {0.6f, 0.93f}, {0.785f, 0.93f}, {0.785f, 0.73f}}}, upper);
    DrawWave(arguments, _wave1, r, {{{0.75f, 0.73f}, {0.75f, 0.1f}, {1, 0.1f}, {1, 0.73f}}}, lower);
    DrawWave(arguments, _wave0, r, {{{0.4f, 0.1f}, {0.76f, 0.1f}, {0.76f, 0}, {0.4f, 0}}}, whole);
    DrawWave(arguments, _wave1, r, {{{0.4f, 0.1f}, {0.3f, 0.73f}, {0, 0.73f}, {0.1f, 0.1f}}}, lower);
    DrawWave(arguments, _white, r, {{{0.35f, 0.73f}, {0.35f, 0.93f}, {0.6f, 0.93f}, {0.6f, 0.73f}}}, whole);
    // The slanted left edge, from (0.4, 0.1) to (0.3, 0.73), is the same one the surf quad on that
    // side uses, which closes the seam between them.
    DrawWave(arguments, _white, r, {{{0.4f, 0.1f}, {0.3f, 0.73f}, {0.75f, 0.73f}, {0.75f, 0.1f}}}, whole);
    FinishFill(offset, arguments);
}

// ---- The leaning band ----

void ExpertStableAreaWaveSprite::OnStart() {
    CustomFillSprite::OnStart();
    _wave1 = Find(WaveSprite1);
    _wave2 = Find(WaveSprite2);
    _whiteSprite = Find(WhiteSprite);
}

void ExpertStableAreaWaveSprite::OnFill(UIGeometry::Arguments& arguments) {
    const int offset = arguments.VertexCount();
    if (_wave1 && _wave2) {
        const Rect r = WidgetRect(*this);
        const float w1 = SpriteWidth(_wave1), t = Tangent(_lean), h = r.Height;
        // Size of one surf strip covering half the height: its sprite width plus the sideways
        // shift of the lean. With a lean of 20 degrees, height 200 and width 40, that is 40 +
        // 0.364 * 100 = 76.4 by 100.
        const Vector2 s(w1 + t * h / 2, h / 2);
        const auto upright = [&](Vector2 b, const UISpriteData* sprite) {
            DrawSprite(arguments, sprite, {b, b + Vector2(s.x - w1, s.y), b + s, b + Vector2(w1, 0)}, Colors::White);
        };
        // The same slanted quad as upright with its corners listed from the opposite one, which
        // turns the picture by 180 degrees so that the surf faces left.
        const auto turned = [&](Vector2 b, const UISpriteData* sprite) {
            DrawSprite(arguments, sprite, {b + s, b + Vector2(w1, 0), b, b + Vector2(s.x - w1, s.y)}, Colors::White);
        };
        turned({r.X, r.Y}, _wave2);
        turned({r.X + _leanMargin, r.Y + s.y}, _wave1);
        upright(r.Max() - s, _wave2);
        upright(Vector2(r.XMax() - _leanMargin, r.YMax() - s.y) - s, _wave1);
        // Has the same slope as the surf strips, so the white halves meet them along the whole
        // slanted edge. The lower half starts at w1 and ends where the lower right strip begins.
        const Vector2 rise(t * s.y, s.y);
        const auto fill = [&](Vector2 bottomLeft, Vector2 bottomRight) {
            DrawSprite(arguments, _whiteSprite, {bottomLeft, bottomLeft + rise, bottomRight + rise, bottomRight},
                       Colors::White);
        };
        fill({r.X + w1, r.Y}, Vector2(r.XMax() - _leanMargin, r.YMax() - s.y) - s);
        fill({r.X + _leanMargin + w1, r.Y + s.y}, r.Max() - s);
    }
    FinishFill(offset, arguments);
}

// ---- The leaning edge ----

void UnstableRoutesWaveSprite::OnStart() {
    CustomFillSprite::OnStart();
    _waveSprite = Find(WaveSprite);
    _whiteSprite = Find(WhiteSprite);
}

// Sprite width plus the shift of the lean over the full height: width 40, height 100 and 20
// degrees give about 76.4.
float UnstableRoutesWaveSprite::MinimumWidth() const {
    return _waveSprite ? SpriteWidth(_waveSprite) + Height() * Tangent(_lean) : 0;
}

void UnstableRoutesWaveSprite::OnFill(UIGeometry::Arguments& arguments) {
    const int offset = arguments.VertexCount();
    const float a = MinimumWidth();
    // The sprite is tested as well because the minimum is 0 without it, and any width would then
    // pass.
    if (_waveSprite && Width() >= a) {
        const Rect r = WidgetRect(*this);
        const float ww = SpriteWidth(_waveSprite);
        // Keeps the strip's lower left corner from falling left of the widget. At exactly the
        // minimum width the white field's bottom edge shrinks to a point.
        const float xR = std::max(r.XMax(), r.X + a);
        // The corners begin at the top left, not the bottom left, so the picture is flipped top to
        // bottom while the strip still leans right.
        DrawSprite(arguments, _waveSprite,
                   {Vector2(xR - ww, r.YMax()), Vector2(xR - a, r.Y), Vector2(xR - a + ww, r.Y), Vector2(xR, r.YMax())},
                   Colors::White);
        DrawSprite(arguments, _whiteSprite,
                   {Vector2(r.X, r.Y), Vector2(r.X, r.YMax()), Vector2(xR - ww, r.YMax()), Vector2(xR - a, r.Y)},
                   Colors::White);
    }
    FinishFill(offset, arguments);
}

} // namespace Tarvish
