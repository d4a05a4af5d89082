/*
 * Draws up to three layers into one widget: a background, a strip of glitter sweeping across, and
 * a hollow border. Sprites looks the sprites up once and caches them, and all layers share the
 * glitter's atlas as their texture. Sample turns the cycle's ratio into one for each layer and
 * draws them from back to front.
 */
#include "ui/framework/effects/highlights/Emphasis.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/math/Scalar.h"
#include "ui/toolkit/widgets/UISpriteManager.h"

namespace Tarvish {
namespace {

float RatioOf(const Emphasis::Layer& layer, float cycleRatio) {
    // A layer with a DurationRatio of 0.5 is done halfway through the cycle and then holds its
    // end; with 0 it takes the whole cycle.
    return layer.DurationRatio > 0 ? Clamp01(cycleRatio / layer.DurationRatio) : cycleRatio;
}

/// The corners where the four lines of a nine-slice grid cross its diagonal.
std::array<Vector2, 4> GridLines(const Box2& outer, const Vector4& border) {
    // The border's x and y are its left and bottom widths, z and w its right and top ones.
    return {outer.Min, outer.Min + Vector2(border.x, border.y), outer.Max - Vector2(border.z, border.w), outer.Max};
}

Box2 Cell(const std::array<Vector2, 4>& lines, int column, int row) {
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

} // namespace

DEFINE_COMPONENT(Emphasis, _background, _glitter, _border);

const Emphasis::Resolved& Emphasis::Sprites() const {
    // A failed lookup is cached too, so it is not repeated.
    if (_sprites) return *_sprites;
    UISpriteManager* manager = UISpriteManager::Instance();
    const auto glitter = manager ? manager->TryGet(_glitter.Look.Sprite) : std::nullopt;
    // Without the glitter there is no atlas, so neither of the other layers is drawn.
    if (!glitter) return _sprites.emplace(Resolved{});
    // The three layers are drawn from the glitter's texture: a sprite of another atlas would show whatever lies at its
    // place in this one.
    const auto sameAtlas = [&](const std::string& name) -> const UISpriteData* {
        const auto found = manager->TryGet(name);
        if (!found) return nullptr;
        if (found->Atlas != glitter->Atlas) {
            Log::Error(Concat("The emphasis sprite ", name, " is not in the atlas of ", _glitter.Look.Sprite));
            return nullptr;
        }
        return found->Data;
    };
    return _sprites.emplace(
        Resolved{glitter->Atlas, sameAtlas(_background.Look.Sprite), glitter->Data, sameAtlas(_border.Look.Sprite)});
}

std::shared_ptr<Texture> Emphasis::GetMainTexture() const {
    return Sprites().Atlas ? Sprites().Atlas->Texture : nullptr;
}

Box2 Emphasis::AreaOf(const Layer& layer) const {
    const Box2 box = LocalBox();
    // Overhang grows the box outwards: x and y at the left and bottom, z and w at the right and
    // top.
    return {box.Min - Vector2(layer.Overhang.x, layer.Overhang.y),
            box.Max + Vector2(layer.Overhang.z, layer.Overhang.w)};
}

Color Emphasis::ColorOf(const Layer& layer, float alpha) const {
    // The layer's alpha is multiplied by the widget's final alpha, so the effect fades along with
    // the widget.
    return GetColor().WithAlpha(FinalAlpha() * alpha) * layer.Look.Color;
}

void Emphasis::Sample(float ratio, UIGeometry::Arguments& arguments) {
    const Resolved& sprites = Sprites();
    if (sprites.Background) {
        const float alpha = _background.Alpha.Evaluate(RatioOf(_background, ratio));
        arguments.AddQuad(AreaOf(_background), sprites.Atlas->UvOf(*sprites.Background), ColorOf(_background, alpha));
    }
    if (sprites.Glitter) DrawGlitter(RatioOf(_glitter, ratio), arguments);
    if (sprites.Border) DrawBorder(RatioOf(_border, ratio), arguments);
}

void Emphasis::DrawGlitter(float ratio, UIGeometry::Arguments& arguments) const {
    const Resolved& sprites = Sprites();
    const Box2 box = LocalBox();
    // From the sprite's pixels to the widget's units.
    const float width = static_cast<float>(sprites.Glitter->Width) * sprites.Atlas->PixelSize;
    // Starts just outside the left edge and ends just outside the right one, so the strip is out
    // of sight at both ends of the sweep.
    const float left = std::lerp(box.Min.x - width, box.Max.x, ratio);
    const Box2 shown{{std::max(left, box.Min.x), box.Min.y}, {std::min(left + width, box.Max.x), box.Max.y}};
    if (shown.Size().x <= 0) return;
    // Cuts the texture to the visible part instead of squeezing it. In a box from 0 to 200 with a
    // strip 100 wide, a ratio of 0.1 puts left at -70: 0 to 30 is shown, with the last 0.3 of the
    // sprite.
    const Box2 kept{{(shown.Min.x - left) / width, 0}, {(shown.Max.x - left) / width, 1}};
    arguments.AddQuad(shown, sprites.Atlas->UvOf(*sprites.Glitter).Part(kept), ColorOf(_glitter, 1));
}

void Emphasis::DrawBorder(float ratio, UIGeometry::Arguments& arguments) const {
    const Resolved& sprites = Sprites();
    // Negative widths would push the inner grid lines outside the outer ones.
    const Vector4 border = glm::max(sprites.Border->BorderVector(), 0.f);
    const Box2 uv = sprites.Atlas->UvOf(*sprites.Border);
    // The size of one sprite pixel in texture coordinates, so that the same border cuts both grids
    // at matching places.
    const Vector2 texel = uv.Size() / Vector2(sprites.Border->Width, sprites.Border->Height);
    const auto positions = GridLines(AreaOf(_border), border * sprites.Atlas->PixelSize);
    const auto uvs = GridLines(uv, border * Vector4(texel, texel));
    const Color color = ColorOf(_border, _border.Alpha.Evaluate(ratio));
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row)
            if (column != 1 || row != 1) arguments.AddQuad(Cell(positions, column, row), Cell(uvs, column, row), color);
    }
}

} // namespace Tarvish
