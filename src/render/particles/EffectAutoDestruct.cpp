/*
 * Counts the time since enabling and sets the sprites' scale and alpha from it, until the effect
 * is deactivated or destroyed.
 */
#include "render/particles/EffectAutoDestruct.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace Tarvish {

DEFINE_COMPONENT(EffectAutoDestruct, _seconds, _scale, _alpha);

void EffectAutoDestruct::OnEnable() {
    // A replayed effect must start from zero again, and showing it at once replaces the scale and
    // alpha that its last run ended with.
    _elapsed = 0;
    Show();
}

void EffectAutoDestruct::OnUpdate() {
    _elapsed += Time::Delta();
    if (_elapsed < _seconds)
        Show();
    else if (KeepsForReplay)
        GetNode()->SetActive(false);
    else
        GetNode()->Destroy();
}

void EffectAutoDestruct::Show() const {
    const float ratio = InverseLerp(0, _seconds, _elapsed);
    for (SpriteRenderer* sprite : GetNode()->GetAllInChildren<SpriteRenderer>()) {
        sprite->GetNode()->SetLocalScale(Vector3(_scale.Evaluate(ratio)));
        sprite->Tint.a = _alpha.Evaluate(ratio);
    }
}

} // namespace Tarvish
