/*
 * Caches the particle when the widget is set up and emits it on the widget's node at each Play; an
 * empty name means no particle.
 */
#include "ui/screens/hud/exp/PlayerLevelUpRewardWidget.h"

#include "render/particles/ParticleManager.h"

namespace Tarvish {

DEFINE_COMPONENT(PlayerLevelUpRewardWidget, _particle, _particleOffset);

void PlayerLevelUpRewardWidget::OnInit() {
    TweenerRewardWidget::OnInit();
    if (!_particle.empty()) ParticleManager::Cache(_particle);
}

void PlayerLevelUpRewardWidget::Play() {
    TweenerRewardWidget::Play();
    if (!_particle.empty()) ParticleManager::EmitFollow(_particle, GetNode(), _particleOffset);
}

} // namespace Tarvish
