/*
 * Darkens the two ends of the chart and lets clouds drift over the right one. Set gives the widths
 * of both bands; OnUpdate ages and creates clouds, and OnFill turns bands and clouds into
 * geometry. The bands are built from the border and centre pieces that ChartBorder hands out, and
 * kept in a cache until the widths or the widget's size change. Clouds are drawn anew at each
 * fill, from their creation time.
 */
#include "ui/screens/map/sailing/WorldRoutesViewerShadow.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "ui/screens/map/sailing/ChartBorder.h"
#include "ui/screens/map/sailing/RoutesViewerBackground.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(WorldRoutesViewerShadow, _shadowColor, _cloudColor, _cloudDensity, _cloudMakeDelay, _cloudMinXSpeed,
                 _cloudMaxXSpeed, _cloudMinYSpeed, _cloudMaxYSpeed, _cloudMinScale, _cloudMaxScale, _cloudMinAlpha,
                 _cloudMaxAlpha, _cloudMinFadeIn, _cloudMaxFadeIn, _cloudMinFadeOut, _cloudMaxFadeOut,
                 _cloudMinDuration, _cloudMaxDuration);

using Sprites::Rotate;
using Sheet = RoutesViewerBackground;

namespace {

Color Blend(Color from, Color to, float ratio) {
    return Lerp(from, to, Clamp01(ratio));
}

} // namespace

// Widths are measured inwards from the left and right edges; 0 or less switches a band off. The
// dirty flag makes the next fill rebuild the cache.
void WorldRoutesViewerShadow::Set(float left, float right) {
    _leftShadow = left;
    _rightShadow = right;
    _isDirtyBackground = true;
    MarkAsChanged();
}

// Makes the next update start a fresh set of clouds rather than go on with those from before the
// pause.
void WorldRoutesViewerShadow::OnEnable() {
    CustomFillSprite::OnEnable();
    _isInitClouds = false;
}

void WorldRoutesViewerShadow::OnStart() {
    CustomFillSprite::OnStart();
    _cloudSprites.clear();
    // Names without a sprite are left out. If none is found, ProcessClouds makes no clouds.
    for (const std::string_view name : CloudSprites)
        if (const auto* sprite = Sheet::FindSprite(name)) _cloudSprites.push_back(sprite);
    _borderSize = static_cast<int>(Sheet::SpriteSize(Sheet::FindSprite(Sheet::SideSpriteSet[0])).y);
}

void WorldRoutesViewerShadow::OnUpdate() {
    if (_rightShadow > 0) return ProcessClouds();
    // Without a right band the clouds are dropped once. Later updates stop here and do not ask for
    // a redraw.
    if (_clouds.empty()) return;
    _clouds.clear();
    _isInitClouds = false;
    MarkAsChanged();
}

void WorldRoutesViewerShadow::ProcessClouds() {
    if (_cloudSprites.empty()) return;
    const auto now = static_cast<float>(Time::Now());
    // The count follows the whole widget, not just the band: a density of 0.00001 at 3000 by 850
    // gives 25.5, rounded up to 26.
    const auto target = static_cast<std::size_t>(std::ceil(_cloudDensity * Width() * Height()));
    if (!std::exchange(_isInitClouds, true)) {
        _clouds.clear();
        for (std::size_t index = 0; index < target; ++index) MakeCloud(now);
        // The first picture shows clouds at every stage of their lives.
        for (CloudStruct& cloud : _clouds) cloud.CreatedAt -= Random::Value() * 0.9f * cloud.Duration;
    } else {
        std::erase_if(_clouds, [now](const CloudStruct& cloud) { return now > cloud.CreatedAt + cloud.Duration; });
        // After the first set, at most one cloud is added per update, and not before the delay has
        // passed, so expired clouds are replaced gradually.
        if (_clouds.size() < target && now - _lastCloudCreatedAt > _cloudMakeDelay) MakeCloud(now);
    }
    MarkAsChanged();
}

// Expects a non-empty sprite list, which ProcessClouds checks.
void WorldRoutesViewerShadow::MakeCloud(float now) {
    CloudStruct cloud;
    cloud.Sprite = _cloudSprites[Random::Range(0, static_cast<int>(_cloudSprites.size()))];
    const Vector2 size = Sheet::SpriteSize(cloud.Sprite);
    const auto corners = LocalCorners();
    const float right = corners[2].x;
    // The range starts one unscaled sprite width inside the band. With the right edge at 2000, a
    // band of 600 and a sprite 100 wide, x lies between 1500 and 2000.
    cloud.Position = {Random::Range(right - _rightShadow + size.x, right), Random::Range(corners[0].y, corners[2].y)};
    cloud.Vector = {Random::Range(_cloudMinXSpeed, _cloudMaxXSpeed), Random::Range(_cloudMinYSpeed, _cloudMaxYSpeed)};
    cloud.Size = size * Random::Range(_cloudMinScale, _cloudMaxScale);
    cloud.Alpha = Random::Range(_cloudMinAlpha, _cloudMaxAlpha);
    cloud.FadeIn = Random::Range(_cloudMinFadeIn, _cloudMaxFadeIn);
    cloud.FadeOut = Random::Range(_cloudMinFadeOut, _cloudMaxFadeOut);
    cloud.Duration = Random::Range(_cloudMinDuration, _cloudMaxDuration);
    cloud.CreatedAt = _lastCloudCreatedAt = now;
    _clouds.push_back(cloud);
}

void WorldRoutesViewerShadow::OnFill(UIGeometry::Arguments& arguments) {
    const int offset = arguments.VertexCount();
    const Point2 size(Width(), Height());
    if (size != _widgetSize) {
        _widgetSize = size;
        _isDirtyBackground = true;
    }
    // The rectangle is refreshed before DrawBackground, whose cached pieces are cut against it.
    // Clouds follow, so they lie on top of the bands.
    const auto corners = LocalCorners();
    _widgetRect = Rect::FromCorners(Vector2(corners[0]), Vector2(corners[2]));
    DrawBackground(arguments);
    DrawClouds(arguments);
    FinishFill(offset, arguments);
}

void WorldRoutesViewerShadow::DrawBackground(UIGeometry::Arguments& arguments) {
    if (std::exchange(_isDirtyBackground, false)) {
        // Restarting the generator from the same seed keeps the random choice of side pieces
        // steady from one rebuild to the next.
        _random.emplace(_randomSeed);
        _cache.Clear();
        const auto darkened = [this](std::string_view name, Vector2 position, Vector2 size, Rotate rotation) {
            DrawBackgroundSprite(_cache, name, position, size, rotation);
        };
        const auto border = static_cast<float>(_borderSize);
        ChartBorder::DrawCorner(_widgetRect, border, darkened);
        ChartBorder::DrawSide(_widgetRect, border, *_random, darkened);
        ChartBorder::DrawCenter(_widgetRect, border, darkened);
    }
    arguments.Verts.insert(arguments.Verts.end(), _cache.Verts.begin(), _cache.Verts.end());
    arguments.Uvs.insert(arguments.Uvs.end(), _cache.Uvs.begin(), _cache.Uvs.end());
    // The cache keeps the shadow's own colours; the fade of the chart applies at every fill.
    for (Color colour : _cache.Cols) arguments.Cols.push_back(colour.WithAlpha(colour.a * FinalAlpha()));
}

// Cuts a border or centre piece to the band it touches and colours its ends. With the left edge at
// 0 and a left band of 400, a piece at 300 that is 200 wide is cut to 300..400; its colour runs
// from three quarters faded to clear. A piece is cut for one band, with the left tested first.
void WorldRoutesViewerShadow::DrawBackgroundSprite(UIGeometry::Arguments& arguments, std::string_view name,
                                                   Vector2 position, Vector2 size, Rotate rotation) {
    const UISpriteData* sprite = Sheet::FindSprite(name);
    const float x = position.x, w = size.x, h = size.y;
    if (!sprite || w <= 0 || h <= 0) return;
    const float xMin = _widgetRect.X, xMax = _widgetRect.XMax();
    const float left = _leftShadow, right = _rightShadow;
    const Color clear = GetColor().WithAlpha(0);
    float x0 = 0, x1 = 0;
    Color c0, c1;
    if (left > 0 && x < xMin + left) {
        x0 = x, x1 = std::min(x + w, xMin + left);
        c0 = Blend(_shadowColor, clear, (x0 - xMin) / left);
        c1 = Blend(_shadowColor, clear, (x1 - xMin) / left);
    } else if (right > 0 && x + w > xMax - right) {
        // Mirrors the left case: the colour is full at the right edge and clear where the band
        // begins.
        x0 = std::max(x, xMax - right), x1 = x + w;
        c0 = Blend(_shadowColor, clear, (xMax - x0) / right);
        c1 = Blend(_shadowColor, clear, (xMax - x1) / right);
    } else {
        return;
    }
    const float g = x1 - x0;
    if (g <= 0) return;
    // The cut as fractions of the piece: m is the part skipped at its left, c the part kept. In
    // the example above they are 0 and 0.5.
    const float m = (x0 - x) / w, c = g / w;
    DrawParam param{.Sprite = sprite, .Position = {x0, position.y}};
    int leftEnd = 0;
    // Turned sprites need the cut in their own axes: a quarter turn swaps width and height, and a
    // half turn mirrors the range to 1 - m - c. The pivots keep the bottom-left corner of the
    // turned piece at Position, and leftEnd names the first of the two vertices that end up on the
    // left.
    switch (rotation) {
    case Rotate::Nothing:
        param.Size = {g, h}, param.Rect = {m, 0, c, 1}, param.Pivot = {0, 0}, param.Angle = 0, leftEnd = 0;
        break;
    case Rotate::Radial90:
        param.Size = {h, g}, param.Rect = {0, 1 - m - c, 1, c}, param.Pivot = {0, 1}, param.Angle = 90, leftEnd = 1;
        break;
    case Rotate::Radial180:
        param.Size = {g, h}, param.Rect = {1 - m - c, 0, c, 1}, param.Pivot = {1, 1}, param.Angle = 180, leftEnd = 2;
        break;
    case Rotate::Radial270:
        param.Size = {h, g}, param.Rect = {0, m, 1, c}, param.Pivot = {1, 0}, param.Angle = 270, leftEnd = 3;
        break;
    }
    const std::size_t before = arguments.Cols.size();
    DrawSprite(arguments, param);
    // Recolouring relies on four new vertices; with another count the colours stay as drawn.
    if (arguments.Cols.size() != before + 4) return;
    // The two corners at the piece's left end take the colour there, the other two that of its right end.
    for (int corner = 0; corner < 4; ++corner) {
        const bool atLeft = corner == leftEnd || corner == (leftEnd + 1) % 4;
        arguments.Cols[before + corner] = atLeft ? c0 : c1;
    }
}

void WorldRoutesViewerShadow::DrawClouds(UIGeometry::Arguments& arguments) {
    const auto now = static_cast<float>(Time::Now());
    for (const CloudStruct& cloud : _clouds) {
        const float age = now - cloud.CreatedAt;
        // Fades in and out over the ends of the cloud's life. With a duration of 10, a fade-in of
        // 2 and a fade-out of 3, the factor is 0.5 at age 1 and again at 8.5. Where the two
        // overlap, the smaller wins.
        float fade = cloud.FadeIn > 0 && age < cloud.FadeIn ? age / cloud.FadeIn : 1;
        if (age > cloud.Duration - cloud.FadeOut)
            fade = std::min(fade, cloud.FadeOut > 0 ? (cloud.Duration - age) / cloud.FadeOut : 1.f);
        const float opacity = cloud.Alpha * fade;
        if (opacity <= 0) continue;
        // The position follows from age, so clouds created with an earlier start time have already
        // drifted.
        DrawSprite(arguments, {.Sprite = cloud.Sprite,
                               .Position = cloud.Position + cloud.Vector * age,
                               .Size = cloud.Size,
                               .Color = _cloudColor.WithAlpha(_cloudColor.a * opacity * FinalAlpha())});
    }
}

} // namespace Tarvish
