/*
 * Ties a circle sprite to a map marker, fades it in, and answers whether a player's tile still
 * lies within reach of that marker. Set stores the marker and both radii, Show and Hide switch the
 * nodes, and Check reads only what Set stored, so its answer does not depend on whether the circle
 * is showing.
 */
#include "ui/screens/map/AreaEffectIndicator.h"

#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/map/MapIndicator.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <glm/geometric.hpp>

namespace Tarvish {

DEFINE_COMPONENT(AreaEffectIndicator, _effectSprite, _fadeInSeconds);

void AreaEffectIndicator::OnStart() {
    // A circle shows only through Show.
    if (auto* widget = GetNode()->Get<UIWidget>(); widget && !GetNode()->Get<TweenAlpha>()) widget->SetAlpha(0);
}

void AreaEffectIndicator::Show() {
    GetNode()->SetActive(true);
    _effectSprite->GetNode()->SetActive(true);
    // Starting from zero makes a repeated Show fade in again instead of leaving the circle as it
    // was.
    if (auto* widget = GetNode()->Get<UIWidget>()) widget->SetAlpha(0);
    TweenAlpha::Begin(GetNode(), _fadeInSeconds, 1);
}

void AreaEffectIndicator::Hide() {
    _effectSprite->GetNode()->SetActive(false);
    GetNode()->SetActive(false);
}

void AreaEffectIndicator::Set(MapIndicator& indicator, float radius, float validRadius, bool fixedScale) {
    Indicator = &indicator;
    _radius = radius;
    _validRadius = validRadius;
    FixedScale = fixedScale;
    const int side = static_cast<int>(2 * radius);
    if (auto* widget = GetNode()->Get<UIWidget>()) widget->SetDimensions(side, side);
    UIUtility::ResizeToSquare(*_effectSprite, side);
}

void AreaEffectIndicator::SetColor(const Color& color) {
    _effectSprite->SetColor(color);
}

bool AreaEffectIndicator::Check(Vector2 playerTile) const {
    const MapIndicator* indicator = Indicator.Get();
    if (!indicator || !indicator->IsValid()) return false;
    if (_validRadius <= 0) return true;
    const Vector2 d = playerTile - indicator->GetTile();
    // Squared lengths spare a root, and the edge counts as inside: with a valid radius of 5, an
    // offset of (3, 4) gives 25 <= 25.
    return glm::dot(d, d) <= _validRadius * _validRadius;
}

} // namespace Tarvish
