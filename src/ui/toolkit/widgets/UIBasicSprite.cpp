/*
 * Turns a widget's settings and the texture rectangle of its picture into coloured quads in the
 * widget's local space. Fill leads the way: CalcFitArea shapes the area and cuts the texture
 * rectangles to match, MakeQuads lays out one tile in a unit square, and a repeated picture has
 * that tile copied across the square. Only then are the points mapped to the area, so slicing,
 * filling and tiling know nothing of flips and turns. Fill stores the cut outer rectangle before
 * the other steps, because GetTileSize and MakeQuads read it from there.
 */
#include "ui/toolkit/widgets/UIBasicSprite.h"

#include "engine/math/Scalar.h"
#include "engine/render/Texture.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/ToolkitMath.h"

namespace Tarvish {
namespace {

using Sprites::Fit;
using Sprites::Flip;
using SpriteType = Sprites::Type;

// In interface units. A tile smaller than this on either axis is not repeated, which bounds the
// number of quads and keeps a tile size of zero out of the tiling.
constexpr float SmallestTile = 2;
constexpr float SmallestRadialStep = 0.005f;

bool FlipsAxis(Flip flip, int axis) {
    return flip == Flip::Both || flip == (axis == 0 ? Flip::Horizontally : Flip::Vertically);
}
// Sides come in the order left, bottom, right, top, so the first two belong to the minimum corner
// and the last two to the maximum.
Vector2 NearSides(const Vector4& sides) {
    return {sides.x, sides.y};
}
Vector2 FarSides(const Vector4& sides) {
    return {sides.z, sides.w};
}

} // namespace

DEFINE_COMPONENT(UIBasicSprite, _type, _fillDirection, _fillAmount, _invert, _flip, _rotate, _tile, _applyGradient,
                 _gradientTop, _gradientBottom, _fit, _fitAspectRatio, Keyed("centerType", _parts.Center),
                 Keyed("leftType", _parts.Left), Keyed("rightType", _parts.Right), Keyed("bottomType", _parts.Bottom),
                 Keyed("topType", _parts.Top));

SpriteType UIBasicSprite::GetSpriteType() const {
    if (_type != SpriteType::Automatic) return _type;
    return HasBorder() ? SpriteType::Sliced : SpriteType::Simple;
}

void UIBasicSprite::SetFillAmount(float amount) {
    amount = std::isnan(amount) ? 0 : Clamp01(amount);
    const float step = _fillDirection == Sprites::FillDirection::Horizontal ? 1 / GetWidth()
                       : _fillDirection == Sprites::FillDirection::Vertical ? 1 / GetHeight()
                                                                            : SmallestRadialStep;
    if (amount == 0 || amount == 1 || std::abs(amount - _fillAmount) > step) Assign(_fillAmount, amount);
}

// The final alpha goes in before the premultiplying, which has to work with the alpha that is
// really drawn.
Color UIBasicSprite::DrawingColor() const {
    const Color color = GetColor().WithAlpha(FinalAlpha());
    return PremultipliedAlpha() ? TesselTools::ApplyPMA(color) : color;
}

// A sprite that is sliced only because its picture has a border may be smaller than that: the border shrinks.
int UIBasicSprite::MinLength(int axis) const {
    if (_type != SpriteType::Sliced && _type != SpriteType::Advanced) return SmallestSize;
    const auto both = [&](const Vector4& sides) {
        return ToolkitMath::RoundEven((sides[axis] + sides[axis + 2]) * PixelSize());
    };
    // Border and padding are rounded separately and then added; the sum is never allowed below
    // SmallestSize.
    return std::max(SmallestSize, ToolkitMath::RaiseToEven(both(Border()) + both(Padding())));
}

bool UIBasicSprite::IsTiled() const {
    return (_tile.On || _type == SpriteType::Tiled) && _type != SpriteType::Filled;
}

// Zero without a texture, which CalcFitArea takes as a picture that has no shape to keep.
Vector2 UIBasicSprite::TextureSize() const {
    const auto texture = GetMainTexture();
    return texture ? Vector2(texture->Width(), texture->Height()) : Vector2(0);
}

Box2 UIBasicSprite::PaddedArea(Vector2 pictureSize) const {
    Box2 area = LocalBox();
    const bool sliced = HasBorder() && (GetSpriteType() == SpriteType::Sliced || _type == SpriteType::Advanced);
    if (Vector4 padding = Padding(); padding != Vector4(0) && !IsTiled()) {
        // Sliced pictures keep their margins at a fixed size, while others stretch them with the
        // picture: 10 texels of a picture 100 wide become 20 units in a widget 200 wide. In that
        // second case `pictureSize` must not be zero.
        const Vector2 scale = sliced ? Vector2(PixelSize()) : area.Size() / pictureSize;
        // The margins change sides with the picture, as Fill mirrors it only after this area is
        // settled.
        for (const int axis : {0, 1})
            if (FlipsAxis(_flip, axis)) std::swap(padding[axis], padding[axis + 2]);
        area = {area.Min + NearSides(padding) * scale, area.Max - FarSides(padding) * scale};
    }
    // The draw region leaves the borders whole.
    const Vector2 borders = glm::min((NearSides(Border()) + FarSides(Border())) * PixelSize(), area.Size());
    // The region's first two numbers place the near edges and its last two the far ones. With an
    // area from 0 to 100, borders of 20 in all and a region from 0 to 0.5, the result runs from 0
    // to 60; a region from 0 to 0 still leaves 20.
    const Vector4 region = GetDrawRegion();
    return {glm::mix(area.Min, area.Max - borders, NearSides(region)),
            glm::mix(area.Min + borders, area.Max, FarSides(region))};
}

void UIBasicSprite::TakePictureSize(Vector2 pictureSize) {
    const SpriteType type = GetSpriteType();
    if (type == SpriteType::Tiled || (HasBorder() && type != SpriteType::Simple && type != SpriteType::Filled)) return;
    const Vector2 size = pictureSize * PixelSize();
    SetWidth(ToolkitMath::RaiseToEven(ToolkitMath::RoundEven(size.x)));
    SetHeight(ToolkitMath::RaiseToEven(ToolkitMath::RoundEven(size.y)));
}

void UIBasicSprite::CalcFitArea(Box2& area, Box2& outer, Box2& inner) const {
    const Box2 box = LocalBox();
    // A picture trimmed of its clear margins is fitted whole, margins included, and its visible part drawn where it
    // lies in the whole, as the area lies in the widget.
    const bool trimmed = Padding() != Vector4(0) && !IsTiled() && box.Size().x > 0 && box.Size().y > 0;
    // Where the area lies in the widget, as fractions: 10 to 90 in a widget from 0 to 100 gives
    // 0.1 to 0.9.
    const Box2 within = trimmed ? Box2{(area.Min - box.Min) / box.Size(), (area.Max - box.Min) / box.Size()}
                                : Box2{Vector2(0), Vector2(1)};
    // The size of the picture with its margins: 80 visible texels that take up 0.8 of the widget
    // make 100. The size is taken as absolute because a texture rectangle may run backwards.
    const Vector2 picture = TextureSize() * glm::abs(outer.Size()) / glm::max(within.Size(), ToolkitMath::Threshold);
    Box2 whole = trimmed ? box : area;
    if (_fit == Fit::None || picture.x * picture.y == 0 || whole.Size().y <= 0 || area.Size().y <= 0) return;
    const float aspect = _fitAspectRatio != 0 ? _fitAspectRatio : picture.x / picture.y;
    const float areaAspect = whole.Size().x / whole.Size().y;
    if (std::abs(aspect - areaAspect) < ToolkitMath::Threshold) return;

    // A square picture in a widget of 200 by 100 is narrower. FitInside then cuts the width to
    // 100, and FitOutside raises the height to 200.
    const bool narrower = aspect <= areaAspect;
    const bool changesWidth =
        _fit == Fit::FitVertically || (_fit == Fit::FitInside && narrower) || (_fit == Fit::FitOutside && !narrower);
    const int axis = changesWidth ? 0 : 1;
    const float extent = changesWidth ? whole.Size().y * aspect : whole.Size().x / aspect;
    const float pivot = PivotOffset()[axis];
    // The pivot's point stays where it is, and the new extent spreads to both sides of it in the
    // pivot's proportion.
    whole.Min[axis] = whole.At(PivotOffset())[axis] - extent * pivot;
    whole.Max[axis] = whole.Min[axis] + extent;
    area = whole.Part(within);

    // What sticks out of the widget is cut off the picture.
    const Box2 kept{glm::max(area.Min, box.Min), glm::min(area.Max, box.Max)};
    // With a height of 200 centred on a widget of 100, the middle half is kept, from 0.25 to 0.75.
    // If nothing is left inside the widget, the area gets no positive size and Fill draws nothing.
    const Box2 fractions{(kept.Min - area.Min) / area.Size(), (kept.Max - area.Min) / area.Size()};
    outer = outer.Part(fractions);
    inner = inner.Part(fractions);
    area = kept;
}

// The type Tiled ignores the sizes in the tile option. Those sizes are texels, as PixelSize scales
// them too.
Vector2 UIBasicSprite::GetTileSize(Vector2 areaSize) const {
    if (!IsTiled()) return areaSize;
    Vector2 size = TextureSize() * glm::abs(_outerUv.Size());
    if (_type != SpriteType::Tiled && _tile.Width >= 1) size.x = static_cast<float>(_tile.Width);
    if (_type != SpriteType::Tiled && _tile.Height >= 1) size.y = static_cast<float>(_tile.Height);
    return size * PixelSize();
}

SpriteQuads::Quads UIBasicSprite::MakeQuads(const Box2& inner, Vector2 tileSize) const {
    SpriteQuads::Quads quads;
    const SpriteType type = GetSpriteType();
    if (type == SpriteType::Filled) {
        SpriteQuads::AddFilled(quads, _outerUv, _fillDirection, _fillAmount, _invert);
    } else if (HasBorder() && (type == SpriteType::Sliced || type == SpriteType::Advanced)) {
        // Borders as fractions of one tile: 20 units on a tile of 100 give 0.2.
        const Vector2 near = NearSides(Border()) * PixelSize() / tileSize;
        const Vector2 far = FarSides(Border()) * PixelSize() / tileSize;
        // Borders that do not fit shrink alike on both axes, which keeps round corners round.
        const float excess = std::max({1.f, near.x + far.x, near.y + far.y});
        SpriteQuads::Parts parts = _parts;
        // Of the part settings, Sliced heeds only an invisible centre; the sides keep their
        // defaults.
        if (type == SpriteType::Sliced)
            parts = {.Center = _parts.Center == Sprites::AdvancedType::Invisible ? _parts.Center
                                                                                 : Sprites::AdvancedType::Sliced};
        // The centre's own size as a fraction of the tile. The floor of one unit keeps the step
        // above zero when there is no texture or no centre.
        const Vector2 step = glm::max(inner.Size() * TextureSize() * PixelSize(), 1.f) / tileSize;
        SpriteQuads::AddSliced(quads, {near / excess, 1.f - far / excess}, _outerUv, inner, parts, step);
    } else {
        // Also the way for Tiled, and for Sliced or Advanced without a border.
        SpriteQuads::AddSimple(quads, _outerUv);
    }
    return quads;
}

void UIBasicSprite::Fill(UIGeometry::Arguments& arguments, Box2 outer, Box2 inner) {
    Box2 area = DrawingDimensions();
    CalcFitArea(area, outer, inner);
    // Set before the early return as well, so DrawingUVs tells of this fill even when no quad
    // comes out.
    _outerUv = outer;
    if (area.Size().x <= 0 || area.Size().y <= 0) return;

    // The value of the enumerator is the number of quarter turns, 0 to 3, so the order in
    // Sprites::Rotate matters here.
    const auto turns = static_cast<std::size_t>(_rotate);
    // An odd number of quarter turns swaps width and height. The same swap serves sizes here and
    // points below.
    const auto unturned = [turns](Vector2 vector) { return turns % 2 == 1 ? Vector2(vector.y, vector.x) : vector; };
    const Vector2 areaSize = unturned(area.Size());
    Vector2 tileSize = GetTileSize(areaSize);
    const bool repeats = IsTiled() && tileSize.x >= SmallestTile && tileSize.y >= SmallestTile;
    if (!repeats) tileSize = areaSize;
    SpriteQuads::Quads quads = MakeQuads(inner, tileSize);
    // The step is a fraction of the area: tiles of 50 in an area of 200 repeat every 0.25.
    if (repeats) quads = SpriteQuads::Tile(quads, tileSize / areaSize);

    // Swapped ends mirror the positions and leave the texture coordinates alone. This must follow
    // the size calculations, since it makes the area's size negative.
    for (const int axis : {0, 1})
        if (FlipsAxis(_flip, axis)) std::swap(area.Min[axis], area.Max[axis]);
    const auto corners = area.Corners();
    // The box runs from the corner where the picture's first corner lands to the one opposite, so
    // its ends may be in reverse order.
    const Box2 target{corners[turns], corners[(turns + 2) % 4]};
    const Color color = DrawingColor();
    for (const SpriteQuads::Quad& quad : quads) {
        arguments.Uvs.insert(arguments.Uvs.end(), quad.Uvs.begin(), quad.Uvs.end());
        for (const Vector2& point : quad.Positions) {
            arguments.Verts.emplace_back(target.At(unturned(point)), 0);
            // The height is taken in the unit square, before flip and turn, so the gradient moves
            // with the picture. A vertex at 0.25 gets a quarter of the top colour.
            arguments.Cols.push_back(_applyGradient ? color * Lerp(_gradientBottom, _gradientTop, point.y) : color);
        }
    }
}

} // namespace Tarvish
