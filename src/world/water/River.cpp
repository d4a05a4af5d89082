/*
 * Moves the river's two flow phases on each frame and hands them to the material with a blend
 * weight. Speed and phase length come from the chosen set; an unknown type keeps the earlier ones.
 */
#include "world/water/River.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "world/terrain/TerrainMeta.h"

namespace Tarvish {

DEFINE_COMPONENT(River, _riverSets);

River* River::FindRiver() {
    return FindSurface<River>();
}

const std::string& River::IslandType() const {
    return TerrainMeta::RiverType;
}

void River::SetMaterialType(const std::string& type) {
    if (const RiverSet* set = ChooseSet(_riverSets, &RiverSet::RiverType, type)) {
        _speed = set->Speed;
        _phaseLength = set->PhaseLength;
    }
}

void River::Animate(Material& material) {
    static const PropertyId FlowMapOffset = "_FlowMapOffset", EyePos = "_EyePosRiver", LightDir = "_LightDir";
    AdvancePhases();
    const float half = _phaseLength / 2;
    // The weight is 1 where the first phase wraps and 0 where the second does. With a length of
    // 0.5, a first phase of 0.3 gives 0.05 / 0.25 = 0.2. The length must not be zero.
    material.SetVector(FlowMapOffset, Vector3(_delta1, _delta2, std::abs(half - std::abs(_delta1)) / half));
    if (const std::optional<Vector3> eye = EyePosition()) {
        material.SetVector(EyePos, *eye);
        material.SetVector(LightDir, LightDirection());
    }
}

void River::AdvancePhases() {
    const float sign = _speed > 0 ? 1 : -1;
    float& leading = _speed > 0 ? _delta1 : _delta2;
    float& following = _speed > 0 ? _delta2 : _delta1;
    leading += Time::Delta() * _speed;
    // Restarting at 0 keeps the leading phase within one length after however long a frame, so the
    // following one needs at most one subtraction: 0.3 + 0.25 = 0.55 becomes 0.05.
    if (std::abs(leading) > _phaseLength) leading = 0;
    following = leading + sign * _phaseLength / 2;
    if (following * sign > _phaseLength) following -= sign * _phaseLength;
}

} // namespace Tarvish
