/*
 * Plays two delayed particle effects for as long as the widget is enabled. The first update starts
 * the routine, and disabling stops it, ends its particles and resets the flag, so that the next
 * update after enabling starts over.
 */
#include "ui/screens/pets/PetMilestoneCelebrationWidget.h"

#include "render/particles/ParticleManager.h"

namespace Tarvish {

DEFINE_COMPONENT(PetMilestoneCelebrationWidget, _startParticle, _loopParticle, _startParticlePositions,
                 _loopParticlePositions, _startParticleDelay, _loopParticleDelay);

void PetMilestoneCelebrationWidget::OnUpdate() {
    if (!_isParticleActivated) ShowParticles();
}

void PetMilestoneCelebrationWidget::OnDisable() {
    Component::OnDisable();
    HideParticles();
}

void PetMilestoneCelebrationWidget::ShowParticles() {
    _isParticleActivated = true;
    _binder.Stop();
    _binder = StartRoutine(Burst());
}

void PetMilestoneCelebrationWidget::HideParticles() {
    _isParticleActivated = false;
    // The routine is stopped before the list is emptied, so it cannot emit a particle that nobody
    // would stop.
    _binder.Stop();
    for (const int id : _particles) ParticleManager::Stop(id, true);
    _particles.clear();
}

Routine PetMilestoneCelebrationWidget::Burst() {
    if (_startParticleDelay > 0) co_await Seconds(_startParticleDelay);
    Emit(_startParticle, _startParticlePositions);
    // Counted from the first effect: delays of 0.5 and 1 start the second at 1.5 seconds.
    if (_loopParticleDelay > 0) co_await Seconds(_loopParticleDelay);
    Emit(_loopParticle, _loopParticlePositions);
}

void PetMilestoneCelebrationWidget::Emit(const ParticleType& particle, const std::vector<Link<Node>>& anchors) {
    for (const auto& anchor : anchors) {
        const int id = ParticleManager::EmitFollow(particle, anchor.Get());
        if (id != ParticleManager::InvalidId) _particles.push_back(id);
    }
}

} // namespace Tarvish
