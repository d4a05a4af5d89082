/*
 * Shows a particle effect for a catapult impact and takes it away when its time is up. ShowCircle
 * emits the effect and records its id, particle and end time; Stop, Move and OnUpdate then work on
 * that list. The component is enabled while the list has entries and turns itself off once
 * OnUpdate finds it empty.
 */
#include "ui/screens/combat/alerts/CatapultAlerts.h"

#include "render/particles/ParticleManager.h"

namespace Tarvish {

DEFINE_COMPONENT(CatapultAlerts, _shortParticle, _longParticle, _shortParticleBaseSize, _longParticleBaseSize);

int CatapultAlerts::ShowCircle(Vector3 position, float radius, double, double, double showAt, double hideAt) {
    // The choice rests on the visible span: 3 seconds takes the long effect, exactly 2 the short
    // one.
    const bool isLong = hideAt - showAt > LongWarning;
    const float baseSize = isLong ? _longParticleBaseSize : _shortParticleBaseSize;
    // The base size is the radius the effect covers unscaled, so a radius of 250 over a base of
    // 100 gives a scale of 2.5. A base of 0 or less leaves the scale at 1 and avoids the division.
    const float scale = baseSize > 0 ? radius / baseSize : 1;
    const int particle = ParticleManager::DoEmit({.Path = (isLong ? _longParticle : _shortParticle).Path,
                                                  .Position = position,
                                                  .Scale = Vector3(scale),
                                                  .ComeForwardToCamera = false,
                                                  .GroundDecal = false,
                                                  .Reusable = true,
                                                  .Limit = true});
    const int id = AreaOfEffectVisualizer::GetNextId();
    _particleDeactiveAt.push_back({.Id = id, .HideAt = hideAt, .ParticleId = particle});
    SetEnabled(true);
    return id;
}

void CatapultAlerts::Stop(int id, float delay) {
    for (auto entry = _particleDeactiveAt.rbegin(); entry != _particleDeactiveAt.rend(); ++entry) {
        if (entry->Id != id) continue;
        if (delay > 0) {
            // A delay can bring the end forward but not push it back; OnUpdate then removes the
            // entry.
            entry->HideAt = std::min(AreaOfEffectVisualizer::Now() + delay, entry->HideAt);
        } else {
            ParticleManager::Stop(entry->ParticleId, true);
            // The base of a reverse iterator lies one past its element, so stepping once more
            // gives the forward iterator to this same entry. Erasing invalidates the loop's
            // iterator, hence the return below.
            _particleDeactiveAt.erase(std::next(entry).base());
        }
        return;
    }
}

void CatapultAlerts::Move(int id, Vector3 position) {
    for (const AlartSturct& entry : _particleDeactiveAt) {
        if (entry.Id != id || !ParticleManager::HasInstance()) continue;
        if (Node* particle = ParticleManager::Instance()->GetParticleIfLoaded(entry.ParticleId))
            particle->SetPosition(position);
    }
}

void CatapultAlerts::OnUpdate() {
    const double now = AreaOfEffectVisualizer::Now();
    // Runs from the back so that erasing an entry moves only those already visited.
    for (int i = static_cast<int>(_particleDeactiveAt.size()) - 1; i >= 0; --i) {
        if (_particleDeactiveAt[i].HideAt >= now) continue;
        ParticleManager::Stop(_particleDeactiveAt[i].ParticleId, true);
        _particleDeactiveAt.erase(_particleDeactiveAt.begin() + i);
    }
    if (_particleDeactiveAt.empty()) SetEnabled(false);
}

} // namespace Tarvish
