#include "render/shadows/ShadowBounds.h"

#include "engine/render/Mesh.h"

#include <algorithm>

namespace Tarvish {

Vector3 ShadowBounds::GetExpandTarget(const Mesh& mesh, Quaternion rotation) const {
    constexpr float RoundingSlack = 0.01f; // A quarter turn may come back from its quaternion as 89.99999 degrees.
    const auto info = std::ranges::find(Infos, mesh.Name, &MeshExpandTargets::MeshName);
    const auto quarter = static_cast<size_t>((ToEuler(rotation).y + RoundingSlack) / 90) % 4;
    return info != Infos.end() && quarter < info->ExpandTargets.size() ? info->ExpandTargets[quarter] : Vector3();
}

} // namespace Tarvish
