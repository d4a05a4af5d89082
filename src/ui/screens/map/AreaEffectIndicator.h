// A coloured circle around a map marker, kept while the player stands within its valid radius: the world map rings
// the warpholes it offers with it, and mission alerts their targets.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class MapIndicator;
class UISprite;

class AreaEffectIndicator : public Component {
    COMPONENT(AreaEffectIndicator, Component)

public:
    bool FixedScale = false;
    Ref<MapIndicator> Indicator;

    void Show();
    void Hide();
    /// Radius in map units; the valid radius in tiles, 0 or less for everywhere.
    void Set(MapIndicator& indicator, float radius, float validRadius, bool fixedScale);
    void SetColor(const Color& color);
    /// Whether the circle stays for a player at that fractional tile.
    bool Check(Vector2 playerTile) const;

private:
    void OnStart() override;

    Link<UISprite> _effectSprite;
    float _radius = 0;
    float _validRadius = 0;
    float _fadeInSeconds = 0.25f;
};

} // namespace Tarvish
