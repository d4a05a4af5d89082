// A highlight over a button or a reward: a pulsing plate, a band of light that sweeps across, and a pulsing frame.
#pragma once

#include "engine/math/Curve.h"
#include "ui/framework/effects/highlights/EffectWidget.h"
#include "ui/framework/skin/SpriteData.h"
#include "ui/toolkit/widgets/SpriteAtlas.h"

#include <optional>

namespace Tarvish {

/// All three sprites must lie in one atlas. Without the band's, nothing is drawn.
class Emphasis : public EffectWidget {
    COMPONENT(Emphasis, EffectWidget)

public:
    struct Layer {
        SpriteData Look{.Color = Colors::White};
        /// The share of the cycle in which the layer runs through; 0 is all of it.
        float DurationRatio = 0;
        /// The next two are not for the band. Without keys the layer is transparent.
        Curve Alpha;
        /// Left, bottom, right, top: how far it reaches beyond the widget.
        Vector4 Overhang;

        FIELDS(Look, DurationRatio, Alpha, Overhang)
    };

    std::shared_ptr<Texture> GetMainTexture() const override;

private:
    struct Resolved {
        std::shared_ptr<SpriteAtlas> Atlas;
        const UISpriteData* Background = nullptr;
        const UISpriteData* Glitter = nullptr;
        const UISpriteData* Border = nullptr;
    };

    const Resolved& Sprites() const;
    void Sample(float ratio, UIGeometry::Arguments& arguments) override;
    void DrawGlitter(float ratio, UIGeometry::Arguments& arguments) const;
    void DrawBorder(float ratio, UIGeometry::Arguments& arguments) const;
    Box2 AreaOf(const Layer& layer) const;
    Color ColorOf(const Layer& layer, float alpha) const;

    Layer _background;
    Layer _glitter;
    Layer _border;
    mutable std::optional<Resolved> _sprites;
};

} // namespace Tarvish
