/*
 * Takes over the ApngTexture on its own node: enabling this disables that component, so its clock
 * stops, and each update here sets the frame directly.
 */
#include "audio/media/LenticularViewer.h"

#include "audio/media/ApngTexture.h"
#include "render/camera/AccelerationChecker.h"
#include "render/camera/MainCamera.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(LenticularViewer);

void LenticularViewer::Enable(ApngTexture& texture, bool enable) {
    Node& node = *texture.GetNode();
    if (enable) {
        node.GetOrAdd<LenticularViewer>()->SetEnabled(true);
    } else if (auto* viewer = node.Get<LenticularViewer>()) {
        viewer->SetEnabled(false);
    }
}

float LenticularViewer::FramePosition(float screenX, float tilt) {
    // Only the fraction counts, so the frames repeat. At 80 units and tilt 0 this is 0.25 + 1.5 =
    // 1.75, giving 0.75, which is frame 3 of 4.
    const float t = screenX / FramesSweep + (tilt + 1) * 0.5f * TiltSweeps;
    return t - std::floor(t);
}

void LenticularViewer::OnEnable() {
    Component::OnEnable();
    _apngTexture = GetNode()->Get<ApngTexture>();
    // The picture no longer plays by the clock.
    if (_apngTexture) _apngTexture->SetEnabled(false);
}

void LenticularViewer::OnUpdate() {
    if (!_apngTexture || _apngTexture->FrameLength() <= 1) return;
    const float x = MainCamera::WorldToTesselPos(GetNode()->Position()).x;
    // Without the checker the device counts as level.
    const float tilt = AccelerationChecker::HasInstance() ? AccelerationChecker::Acceleration().x : 0;
    _apngTexture->SetFrame(FramePosition(x, tilt) * static_cast<float>(_apngTexture->FrameLength()));
}

} // namespace Tarvish
