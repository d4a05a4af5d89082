/*
 * Plays a timed burst by replacing the sprite's own vertices with scaled, fading copies of them.
 * Play rewinds the ratio and enables the component, OnUpdate counts down the delay and then
 * advances the ratio, and OnFill turns that ratio into geometry. At 1 the component disables
 * itself.
 */
#include "ui/screens/playguide/PointTargetMakeEffect.h"

#include "engine/base/Time.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PointTargetMakeEffect, _duraiton, _effectCount, _effectPeriod, _fromScale);

void PointTargetMakeEffect::Play(float delay) {
    _delay = delay;
    _animationRatio = 0;
    SetEnabled(true);
}

void PointTargetMakeEffect::OnDisable() {
    // An interrupted run counts as finished: enabling without Play just disables again at the next
    // update.
    _animationRatio = 1;
    UISprite::OnDisable();
}

void PointTargetMakeEffect::OnUpdate() {
    if (_animationRatio >= 1) {
        SetEnabled(false);
        return;
    }
    if (_delay > 0) {
        _delay -= Time::Delta();
        return;
    }
    MarkAsChanged();
    // The floor keeps a zero duration from dividing by zero.
    _animationRatio = std::min(1.0f, _animationRatio + Time::Delta() / std::max(_duraiton, 1e-3f));
}

void PointTargetMakeEffect::OnFill(UIGeometry::Arguments& arguments) {
    const int offset = arguments.VertexCount();
    UISprite::OnFill(arguments);
    if (_delay > 0 || _animationRatio >= 1 || _effectCount <= 0 || _effectPeriod <= 0) return;
    const int end = arguments.VertexCount();
    const Vector3 centre = LocalCenter();
    for (int copy = 0; copy < _effectCount; ++copy) {
        // With 6 copies and a period of 0.2, copy 3 runs from 0.4 to 0.6.
        const float start = static_cast<float>(copy) * (1 - _effectPeriod) / static_cast<float>(_effectCount);
        const float u = (_animationRatio - start) / _effectPeriod;
        if (u < 0 || u >= 1) continue;
        const float eased = 1 - (1 - u) * (1 - u);
        const float scale = _fromScale + (1 - _fromScale) * eased;
        // Peaks where eased is 0.5; at u = 0.5, eased is 0.75, scale 0.875 and fade 0.75.
        const float fade = 1 - std::pow(2 * std::abs(eased - 0.5f), 2.0f);
        for (int vertex = offset; vertex < end; ++vertex) {
            arguments.Verts.push_back(centre + (arguments.Verts[vertex] - centre) * scale);
            arguments.Uvs.push_back(arguments.Uvs[vertex]);
            Color color = arguments.Cols[vertex];
            color.a *= fade;
            arguments.Cols.push_back(color);
        }
    }
    // Only the copies are drawn.
    arguments.Verts.erase(arguments.Verts.begin() + offset, arguments.Verts.begin() + end);
    // The three arrays drop the same range to stay aligned.
    arguments.Uvs.erase(arguments.Uvs.begin() + offset, arguments.Uvs.begin() + end);
    arguments.Cols.erase(arguments.Cols.begin() + offset, arguments.Cols.begin() + end);
}

} // namespace Tarvish
