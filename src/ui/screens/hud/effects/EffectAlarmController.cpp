/*
 * Looks up the entry for an effect type and plays its particle, camera zoom and camera shake. The
 * three parts are independent, each with its own off value in the entry.
 */
#include "ui/screens/hud/effects/EffectAlarmController.h"

#include "actors/ObjectManager.h"
#include "actors/player/PlayerBehavior.h"
#include "render/camera/CameraController.h"
#include "render/camera/CameraShaker.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(EffectAlarmController, _effectList);

// If a type is listed twice, the first entry wins.
const EffectAlarmController::Effect* EffectAlarmController::Find(EffectType type) const {
    const auto found = std::ranges::find(_effectList, type, &Effect::Type);
    return found == _effectList.end() ? nullptr : &*found;
}

void EffectAlarmController::Play(EffectType type) const {
    if (const PlayerBehavior* player = PlayerBehavior::LocalPlayer()) Play(player->EntityId, type);
}

// The id only places the particle; zoom and shake act on this client's camera whichever id is
// passed.
void EffectAlarmController::Play(const std::string& entityId, EffectType type) const {
    const Effect* effect = Find(type);
    if (!effect) return;
    if (!effect->Particle.empty())
        ObjectManager::PlayParticle(entityId, effect->Particle, effect->ParticleBone, effect->ParticleFollow);
    // A wanted zoom of 1.44 is passed as 1.2. The second step returns the ratio to 1 after the
    // first is done.
    if (effect->ZoomInDuration > 0 && CameraController::HasInstance()) {
        // The controller's ratio scales the zoom by its square.
        CameraController::Instance()
            ->Delay(effect->ZoomInDelay)
            .ZoomRatio(std::sqrt(effect->ZoomInRatio), effect->ZoomInDuration)
            .Next()
            .ZoomRatio(1, effect->ZoomRestoreDuration);
    }
    if (effect->ShakeDuration > 0 && CameraShaker::HasInstance()) {
        CameraShaker::Instance()->Shake(effect->ShakePower, effect->ShakePower, 0.0f, effect->ShakeDuration,
                                        effect->ShakeDumpRatio, effect->ShakeDelay);
    }
}

} // namespace Tarvish
