/*
 * Swings a set of bones about their rest pose for a fixed time after Test is called. OnStart
 * records the rest rotations, and each late update samples a strength curve by the elapsed share
 * of the duration. Calling Test during a vibration starts it over.
 */
#include "actors/model/props/InstrumentModelController.h"

#include "actors/model/BoneFlinchingController.h"
#include "engine/base/Time.h"
#include "engine/render/renderers/Renderer.h"

namespace Tarvish {

DEFINE_COMPONENT(InstrumentModelController, _vibrationBones, _vibrationDisplacement, _boneFlinchingDuration);

void InstrumentModelController::Test() {
    _boneFlinchBeginTime = Time::Now();
}

void InstrumentModelController::OnStart() {
    _renderer = GetNode()->GetInChildren<Renderer>();
    // Kept in the order of the bones, since the update pairs the two lists by index.
    for (const auto& bone : _vibrationBones) _vibrationBonesInitRot.push_back(bone->LocalRotation());
}

void InstrumentModelController::OnLateUpdate() {
    // Time runs on while the model is out of sight, so a vibration may be over before it is seen.
    if (!_boneFlinchBeginTime || !_renderer || !_renderer->IsVisible()) return;
    const auto elapsed = static_cast<float>(Time::Now() - *_boneFlinchBeginTime);
    if (elapsed >= _boneFlinchingDuration) {
        _boneFlinchBeginTime.reset();
        return;
    }
    const float strength = BoneFlinchingController::SampleFlinching(elapsed / _boneFlinchingDuration);
    const Quaternion swing = FromEuler(glm::degrees(_vibrationDisplacement) * strength);
    for (std::size_t index = 0; index < _vibrationBones.size(); ++index) {
        // Built from the rest rotation and not the current one, or the swings would add up frame
        // by frame.
        _vibrationBones[index]->SetLocalRotation(_vibrationBonesInitRot[index] * swing);
    }
}

} // namespace Tarvish
